#!/usr/bin/env python3
"""Runs clang-tidy with the repository's .clang-tidy on every C++ file that differs from main, or, on main itself, on
those of its last commit, each file whole: a changed source that the check build compiles through itself, and a changed
header through its source of the same name or else through one compiled source that includes it. Any finding in a
changed file fails. A commit given as the argument replaces main as what the changes are counted from: "scripts/tidy.py
HEAD~3". "scripts/tidy.py --all" tidies every compiled source whole, with the headers that they include.

"--jobs N" runs N clang-tidy processes side by side; the default is one for each core that this process may use.

Clang 14 cannot read the game (see the fuzz preset), so this is clang-tidy 16. It needs the check build's
compile_commands.json, and for changed headers that no source of their name compiles, the build itself."""

import argparse
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "check"
TIDY = "clang-tidy-16"
TIDIED_FOLDERS = ("src", "platform", "host", "tests", "bench")
# The lines in which clang-tidy counts the warnings that it generated and left out.
COUNTS = re.compile(r"^\d+ warnings?( and \d+ errors?)? generated\.\n", re.MULTILINE)


def git(*arguments):
    result = subprocess.run(["git", *arguments], cwd=ROOT, capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else ""


def base_commit():
    """Where this branch left main, or on main itself the commit before its last; empty when there is none."""
    head = git("rev-parse", "HEAD")
    main = git("rev-parse", "--verify", "--quiet", "main") or git("rev-parse", "--verify", "--quiet", "origin/main")
    if main:
        fork = git("merge-base", head, main)
        if fork and fork != head:
            return fork
    return git("rev-parse", "--verify", "--quiet", "HEAD~1")


def changed_files(base):
    """The C++ files, by path from the root, that differ from the base in the work tree, new untracked ones too."""
    names = git("diff", "--name-only", "--diff-filter=ACMR", base, "--", "*.cpp", "*.h").splitlines()
    names += git("ls-files", "--others", "--exclude-standard", "--", "*.cpp", "*.h").splitlines()
    return sorted({name for name in names if name.startswith(tuple(folder + "/" for folder in TIDIED_FOLDERS))})


def tidy_database(folder):
    """The build's commands, with GCC's precompiled headers, which clang cannot load, replaced by their sources. Gives
    each compiled source of the repository with its object file, by path from the build folder."""
    text = (BUILD / "compile_commands.json").read_text()
    for header in sorted(set(re.findall(r" -include (\S*cmake_pch\.hxx)", text))):
        copy = Path(folder) / (Path(header).parent.name + ".hxx")
        shutil.copyfile(header, copy)
        text = text.replace(header, str(copy))
    (Path(folder) / "compile_commands.json").write_text(text)
    objects = {}
    for entry in json.loads(text):
        source = Path(entry["file"])
        if source.is_relative_to(ROOT / "build") or not source.is_relative_to(ROOT):
            continue
        arguments = shlex.split(entry["command"])
        objects[str(source)] = arguments[arguments.index("-o") + 1] if "-o" in arguments else ""
    return objects


def included_headers(objects):
    """Each header of the repository, by absolute path, with the compiled sources that include it, as the build's
    dependency records tell; empty before the first build."""
    result = subprocess.run(["ninja", "-C", str(BUILD), "-t", "deps"], capture_output=True, text=True)
    source_of = {output: source for source, output in objects.items()}
    includers = {}
    source = None
    for line in result.stdout.splitlines():
        if not line.startswith(" "):
            source = source_of.get(line.split(":")[0])
        elif source and (header := os.path.normpath(BUILD / line.strip())).endswith(".h"):
            includers.setdefault(header, []).append(source)
    return includers


def nearest(header, sources):
    """Of the sources, the one in the folder nearest to the header's, which is likely to be the smallest."""
    return min(sources, key=lambda source: (-len(os.path.commonpath([header, source])), source))


def sources_to_tidy(names, objects):
    """The compiled sources that take each changed file in, and the changed headers that none does."""
    sources, unreached = set(), []
    includers = None
    for name in names:
        path = ROOT / name
        if name.endswith(".cpp"):
            if str(path) in objects:
                sources.add(str(path))
            continue
        namesake = str(path.with_suffix(".cpp"))
        if namesake in objects:
            sources.add(namesake)
            continue
        if includers is None:
            includers = included_headers(objects)
        if str(path) in includers:
            sources.add(nearest(path, includers[str(path)]))
        else:
            unreached.append(name)
    return sorted(sources), unreached


def tidy_all(folder, sources, line_filter, jobs):
    command = [TIDY, "-p", folder, "--quiet", "--warnings-as-errors=*"]
    if line_filter is not None:
        command.append(f"--line-filter={json.dumps(line_filter)}")

    def tidy(source):
        started = time.monotonic()
        result = subprocess.run([*command, source], capture_output=True, text=True)
        return result, time.monotonic() - started

    failed = 0
    seconds = 0.0
    with ThreadPoolExecutor(jobs) as pool:
        for source, (result, took) in zip(sources, pool.map(tidy, sources)):
            seconds += took
            if result.returncode != 0:
                failed += 1
                print(result.stdout, end="")
                print(re.sub(COUNTS, "", result.stderr), end="", file=sys.stderr, flush=True)
    print(f"Tidied {len(sources)} sources in {seconds:.0f} s of clang-tidy")
    if failed:
        print(f"clang-tidy found something in {failed} of {len(sources)} sources", file=sys.stderr)
    return 1 if failed else 0


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("base", nargs="?", help="the commit that the changes are counted from")
    parser.add_argument("--all", action="store_true", help="tidy every compiled source whole")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    return parser.parse_args()


def main():
    options = arguments()
    with tempfile.TemporaryDirectory() as folder:
        objects = tidy_database(folder)
        if options.all:
            print(f"Tidying all {len(objects)} compiled sources", flush=True)
            return tidy_all(folder, sorted(objects), None, options.jobs)

        base = git("rev-parse", "--verify", "--quiet", options.base) if options.base else base_commit()
        if not base:
            print("No earlier commit to compare with, so there is nothing to tidy.")
            return 0
        names = changed_files(base)
        sources, unreached = sources_to_tidy(names, objects)
        for name in unreached:
            print(f"No source of the check build includes {name}, so it is not tidied.")
        if not sources:
            print(f"No compiled C++ file changed since {base[:10]}.")
            return 0
        print(f"Tidying the {len(names)} C++ files changed since {base[:10]} through {len(sources)} sources", flush=True)
        # A file named without lines is checked whole; findings in the files that did not change are left out.
        line_filter = [{"name": str(ROOT / name)} for name in names]
        return tidy_all(folder, sources, line_filter, options.jobs)


if __name__ == "__main__":
    sys.exit(main())
