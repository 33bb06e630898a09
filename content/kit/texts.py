"""Declares English texts. All of them end up in one language file."""

from generator.registry import TEXT, Product, add_job

LINE_BREAK = "\\"


def texts(group, **entries):
    """texts("Various", ID_TXT_FREE="Free") gives the id "Various.ID_TXT_FREE". A newline breaks the line."""
    products = [
        Product(TEXT, f"{group}.{key}", {"text": text.replace("\n", LINE_BREAK)}) for key, text in entries.items()
    ]
    add_job(lambda: products)
