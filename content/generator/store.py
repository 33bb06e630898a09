"""The cache: results filed under the hash of what they were made from. Several checkouts may share one."""

import hashlib
import json
import os


def digest_of(data):
    return hashlib.sha256(data if isinstance(data, bytes) else json.dumps(data).encode()).hexdigest()[:32]


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


class Store:
    def __init__(self, folder):
        self._folder = folder

    def put(self, data):
        """Keeps the bytes and returns the digest that finds them."""
        digest = digest_of(data)
        if not self._blob(digest).exists():
            write_atomically(self._blob(digest), data)
        return digest

    def get(self, digest):
        return self._blob(digest).read_bytes()

    def remember(self, key, value):
        write_atomically(self._folder / "results" / key, json.dumps(value).encode())

    def recall(self, key):
        """The value remembered under the key, or None."""
        try:
            return json.loads((self._folder / "results" / key).read_bytes())
        except (FileNotFoundError, ValueError):
            return None

    def _blob(self, digest):
        return self._folder / "blobs" / digest[:2] / digest
