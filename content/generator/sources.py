"""Finds the content's modules and works out what each one depends on."""

import ast
import functools

from generator.store import digest_of

MACHINERY = ("generator", "kit", "tests")


class Sources:
    def __init__(self, root):
        self._root = root
        files = sorted(path for path in root.glob("*/**/*") if path.is_file() and "__pycache__" not in path.parts)
        self._python = {self._module_name(path): path for path in files if path.suffix == ".py"}
        self._data = [path for path in files if path.suffix != ".py"]
        #: Changes whenever a source is touched, added or removed.
        self.stamp = digest_of([(str(path), path.stat().st_mtime_ns, path.stat().st_size) for path in files])
        #: The dotted names of the modules that may declare content.
        self.modules = [name for name in self._python if name.split(".")[0] not in MACHINERY]

    def fingerprint(self, module, store):
        """A hash of the module, of all that it imports from this tree, and of the data files beside those."""
        reached, pending = set(), [module]
        while pending:
            name = pending.pop()
            if name in self._python and name not in reached:
                reached.add(name)
                pending += [name.rpartition(".")[0], *self._imports(name, store)]
        paths = {self._python[name] for name in reached}
        folders = {path.parent for path in paths}
        paths.update(path for path in self._data if not folders.isdisjoint(path.parents))
        return digest_of([module, sorted((str(path.relative_to(self._root)), _hash(path)) for path in paths)])

    def _module_name(self, path):
        return ".".join(path.relative_to(self._root).with_suffix("").parts).removesuffix(".__init__")

    @functools.cache
    def _imports(self, module, store):
        path = self._python[module]
        package = path.parent.relative_to(self._root).parts
        key = digest_of(["imports", package, _hash(path)])
        names = store.recall(key)
        if names is None:
            names = list(_imported_names(ast.parse(path.read_bytes(), path), package))
            store.remember(key, names)
        return names


@functools.cache
def _hash(path):
    return digest_of(path.read_bytes())


def _imported_names(tree, package):
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            yield from (alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            parents = package[: len(package) - node.level + 1] if node.level else ()
            base = ".".join([*parents, *filter(None, [node.module])])
            yield base
            yield from (f"{base}.{alias.name}" for alias in node.names)
