"""Declares any file that is not a picture or a sound."""

import io
import json
import plistlib
import zipfile

from generator.registry import FILE, Product, add_job


def file(path, args=()):
    """Decorates a function that returns the bytes or the text of the file at `path` under the asset root."""

    def declare(make):
        files(lambda: {path: make(*args)})
        return make

    return declare


def files(make):
    """Decorates a function that returns several files at once, as a map from path to bytes or text."""
    add_job(lambda: [Product(FILE, path, data=_as_bytes(content)) for path, content in make().items()])
    return make


def as_json(value):
    return json.dumps(value, indent=2, ensure_ascii=False) + "\n"


def as_plist(value):
    return plistlib.dumps(value, sort_keys=False)


def as_zip(entries):
    """An archive of a map from name to bytes or text, the same on every run."""
    stream = io.BytesIO()
    with zipfile.ZipFile(stream, "w") as archive:
        for name, content in entries.items():
            archive.writestr(zipfile.ZipInfo(name), _as_bytes(content), zipfile.ZIP_DEFLATED)
    return stream.getvalue()


def _as_bytes(content):
    return content.encode() if isinstance(content, str) else content
