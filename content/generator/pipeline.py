"""Runs the jobs of the modules that changed, then links all products into the files of the asset root."""

import importlib
import multiprocessing
import plistlib
from collections import defaultdict
from concurrent.futures import ProcessPoolExecutor
from functools import partial

from generator import registry
from generator.registry import FILE, FRAME, GRAPHICS, LOOSE_PICTURE, SHEET, TEXT, ContentError, Product
from generator.store import digest_of

LANGUAGE_FILE = "Common/Languages/Language_en.plist"

_tasks = []  # Inherited by the forked workers, so that a task may be any closure.


def make_products(sources, store):
    """The products of every module, from the store where the module is unchanged."""

    def tasks_of(module):
        importlib.import_module(module)
        return [partial(_run_job, job, module, store) for job in registry.jobs_by_module[module]]

    keys = {module: sources.fingerprint(module, store) for module in sources.modules}
    products = [Product(**record) for record in _cached(keys, tasks_of, store)]
    _refuse_duplicates(products)
    return products


def link(products, sources, store):
    """The whole asset root, as a map from path to digest."""
    of_kind = defaultdict(list)
    for product in products:
        of_kind[product.kind].append(product)

    files = of_kind[FILE] + _pack_sheets(of_kind[FRAME], of_kind[SHEET], sources, store)
    for picture in of_kind[LOOSE_PICTURE]:
        path = f"{picture.details['folder']}/{picture.name}"
        files.append(Product(FILE, path, digest=picture.digest, module=picture.module))
    files.append(Product(FILE, LANGUAGE_FILE, digest=store.put(_language_table(of_kind[TEXT])), module="the texts"))
    _refuse_duplicates(files)
    return {file.name: file.digest for file in files}


def _cached(keys, tasks_of, store):
    """Joins the records of all units (name to cache key), running in parallel the tasks of those not in the store."""
    records = {unit: store.recall(key) for unit, key in keys.items()}
    missing = {unit: tasks_of(unit) for unit in keys if records[unit] is None}
    _tasks[:] = [task for tasks in missing.values() for task in tasks]
    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
        results = pool.map(_run_task, range(len(_tasks)))
        for unit, tasks in missing.items():
            records[unit] = [record for _ in tasks for record in next(results)]
            store.remember(keys[unit], records[unit])
    return [record for unit in keys for record in records[unit]]


def _run_task(index):
    return _tasks[index]()


def _run_job(job, module, store):
    return [dict(kind=p.kind, name=p.name, details=p.details, digest=store.put(p.data), module=module) for p in job()]


def _refuse_duplicates(products):
    first = {}
    for product in products:
        other = first.setdefault((product.kind, product.name), product)
        if other is not product:
            raise ContentError(f'{product.kind} "{product.name}" is made by both {other.module} and {product.module}')


def _pack_sheets(frames, declarations, sources, store):
    members = defaultdict(list)
    for frame in sorted(frames, key=lambda frame: frame.name):
        members[frame.details["sheet"]].append((frame.name, frame.digest, frame.details["trim"]))
    settings = defaultdict(lambda: {"folder": GRAPHICS, "texture": "png"})
    settings.update((sheet.name, sheet.details) for sheet in declarations)

    def tasks_of(name):
        from generator.sheets import make_sheet

        job = partial(make_sheet, name, members[name], store, **settings[name])
        return [partial(_run_job, job, f"the sheet {name}", store)]

    packer = sources.fingerprint("generator.sheets", store)
    keys = {name: digest_of([packer, name, settings[name], members[name]]) for name in members}
    return [Product(**record) for record in _cached(keys, tasks_of, store)]


def _language_table(texts):
    table = {}
    for text in sorted(texts, key=lambda text: text.name):
        *groups, key = text.name.split(".")
        group = table
        for name in groups:
            group = group.setdefault(name, {})
            if not isinstance(group, dict):
                raise ContentError(f'text "{text.name}" of {text.module} uses another text as its group')
        group[key] = text.details["text"]
    return plistlib.dumps(table)
