#!/usr/bin/python3
"""Generates the sample content, or a contact sheet of some of its pictures. See README.md."""

import argparse
import os
import sys
from pathlib import Path

from generator.output import AssetRoot
from generator.registry import ContentError
from generator.sources import Sources
from generator.store import Store

CONTENT = Path(__file__).resolve().parent
BUILD = CONTENT.parent / "build"


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, default=BUILD / "content", help="the asset root to fill")
    parser.add_argument("--show", nargs="+", metavar="PATTERN", help="pictures, sheets or modules to look at")
    parser.add_argument("--to", type=Path, default=BUILD / "contact.png", help="where --show writes")
    parser.add_argument("--zoom", type=float, default=1.0, help="magnification for --show")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    sources = Sources(CONTENT)
    store = Store(Path(os.environ.get("WREN_CONTENT_CACHE") or BUILD / "content-cache"))

    # The imports below are late so that a run with nothing to do does not pay for them.
    if arguments.show:
        from generator import contact, pipeline

        contact.write(pipeline.make_products(sources, store), store, arguments.show, arguments.zoom, arguments.to)
        return
    with AssetRoot(arguments.output) as root:
        if not root.is_current(sources.stamp):
            from generator import pipeline

            files = pipeline.link(pipeline.make_products(sources, store), sources, store)
            written, removed = root.update(files, store, sources.stamp)
            print(f"Sample content: {len(files)} files, {written} written, {removed} removed")


if __name__ == "__main__":
    os.environ["OPENBLAS_NUM_THREADS"] = "1"  # The jobs already use every core.
    try:
        main()
    except ContentError as error:
        sys.exit(f"content: error: {error}")
