"""The asset root: writes the files that changed and removes those that nothing makes any more."""

import fcntl
import json
import os

from generator.registry import ContentError
from generator.store import write_atomically


class AssetRoot:
    """A context manager; it holds a lock, because the build presets share one asset root."""

    def __init__(self, folder):
        self._folder = folder
        self._ledger_path = folder.with_name(folder.name + ".json")

    def __enter__(self):
        self._folder.mkdir(parents=True, exist_ok=True)
        self._lock = os.open(self._folder, os.O_RDONLY)
        fcntl.flock(self._lock, fcntl.LOCK_EX)
        if not self._ledger_path.exists():
            if any(self._folder.iterdir()):
                raise ContentError(f"{self._folder} holds files that were not generated; empty it first")
            self._write_ledger("", {})
        self._ledger = json.loads(self._ledger_path.read_bytes())
        return self

    def __exit__(self, *_):
        os.close(self._lock)

    def is_current(self, stamp):
        return self._ledger["stamp"] == stamp and all(
            self._holds(path, entry["digest"]) for path, entry in self._ledger["files"].items()
        )

    def update(self, files, store, stamp):
        """Makes the folder hold exactly `files` (path to digest). Returns how many were written and removed."""
        changed = [path for path, digest in files.items() if not self._holds(path, digest)]
        removed = self._remove_all_but(files)
        for path in changed:
            write_atomically(self._folder / path, store.get(files[path]))
        self._write_ledger(stamp, {path: self._entry(path, digest) for path, digest in files.items()})
        return len(changed), removed

    def _holds(self, path, digest):
        try:
            return self._ledger["files"].get(path) == self._entry(path, digest)
        except OSError:
            return False

    def _entry(self, path, digest):
        return {"digest": digest, "modified": (self._folder / path).stat().st_mtime_ns}

    def _write_ledger(self, stamp, files):
        write_atomically(self._ledger_path, json.dumps({"stamp": stamp, "files": files}).encode())

    def _remove_all_but(self, files):
        removed = 0
        for path in sorted(self._folder.rglob("*"), reverse=True):
            if path.is_dir():
                if not any(path.iterdir()):
                    path.rmdir()
            elif path.relative_to(self._folder).as_posix() not in files:
                path.unlink()
                removed += 1
        return removed
