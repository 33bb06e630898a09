#!/usr/bin/env python3
"""Runs clang-tidy with the repository's .clang-tidy on the lines that differ from main, or, on main itself, on those
of its last commit: in each changed C++ source that the check build compiles, and in each changed header through the
source of the same name. Any finding fails. A commit given as the argument replaces main as what the changes are
counted from: "scripts/tidy.py HEAD~3".

Clang 14 cannot read the game (see the fuzz preset), so this is clang-tidy 16. It needs the check build's
compile_commands.json."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "check"
TIDY = "clang-tidy-16"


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


def changed_lines(base):
    """The changed line ranges of each C++ file, by path from the root; a new untracked file counts whole."""
    ranges = {}
    name = None
    for line in git("diff", "-U0", "--diff-filter=ACMR", base, "--", "*.cpp", "*.h").splitlines():
        if line.startswith("+++ "):
            name = line[len("+++ b/"):] if line.startswith("+++ b/") else None
        elif name and (hunk := re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", line)):
            first, count = int(hunk[1]), int(hunk[2] or 1)
            if count:
                ranges.setdefault(name, []).append([first, first + count - 1])
    for name in git("ls-files", "--others", "--exclude-standard", "--", "*.cpp", "*.h").splitlines():
        ranges[name] = [[1, sum(1 for _ in open(ROOT / name))]]
    return ranges


def tidy_database(folder):
    """The build's commands, with GCC's precompiled headers, which clang cannot load, replaced by their sources."""
    text = (BUILD / "compile_commands.json").read_text()
    for header in sorted(set(re.findall(r" -include (\S*cmake_pch\.hxx)", text))):
        copy = Path(folder) / (Path(header).parent.name + ".hxx")
        shutil.copyfile(header, copy)
        text = text.replace(header, str(copy))
    (Path(folder) / "compile_commands.json").write_text(text)
    return {entry["file"] for entry in json.loads(text)}


def sources_to_tidy(ranges, compiled):
    sources = set()
    for name in ranges:
        source = ROOT / (name[:-2] + ".cpp" if name.endswith(".h") else name)
        if str(source) in compiled:
            sources.add(str(source))
    return sorted(sources)


def main():
    base = git("rev-parse", "--verify", "--quiet", sys.argv[1]) if len(sys.argv) > 1 else base_commit()
    if not base:
        print("No earlier commit to compare with, so there is nothing to tidy.")
        return 0
    ranges = changed_lines(base)
    with tempfile.TemporaryDirectory() as folder:
        sources = sources_to_tidy(ranges, tidy_database(folder))
        if not sources:
            print(f"No compiled C++ source changed since {base[:10]}.")
            return 0
        print(f"Tidying the changes since {base[:10]} in {len(sources)} sources", flush=True)
        line_filter = json.dumps([{"name": str(ROOT / name), "lines": lines} for name, lines in ranges.items()])
        command = [TIDY, "-p", folder, "--quiet", "--warnings-as-errors=*", f"--line-filter={line_filter}"]

        def tidy(source):
            return subprocess.run([*command, source], capture_output=True, text=True)

        failed = 0
        with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
            for source, result in zip(sources, pool.map(tidy, sources)):
                if result.returncode != 0:
                    failed += 1
                    print(result.stdout, end="")
                    print(result.stderr, end="", file=sys.stderr)
        if failed:
            print(f"clang-tidy found something in {failed} of {len(sources)} sources", file=sys.stderr)
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
