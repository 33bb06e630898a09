#!/usr/bin/env python3
"""Fails when a source or header of the game includes a folder on a higher floor than its own, or when one of
platform/ includes anything of the game. The floors, top first, are those of src/ in FLOORS; a folder may include
its own floor and those below it.

Two lists hold what may still point up. EXCEPTIONS are the includes that stay, each with its reason. The file
floors-baseline.txt holds those that are still to be taken down: it may only shrink, so an upward include that is on
neither list fails, and so does a line of the baseline that no source has any more, which is then struck from it.
"--counts" prints the upward includes by pair of floors, the baseline's and the exceptions' together, and "--strike"
strikes the lines of the baseline that are gone."""

import re
import sys
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BASELINE = Path(__file__).resolve().parent / "floors-baseline.txt"

FLOORS = ["app", "map", "dialogs", "level", "gui", "animations", "rules", "online", "data", "core"]

# (the including file, the higher floor that it may include, why); the build's include trees refuse any such include,
# so none is left.
EXCEPTIONS = []

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def floor_of(header):
    """The game's floor that an include names, or None for the engine, the standard library and the rest."""
    top = header.split("/", 1)[0]
    return top if top in FLOORS and "/" in header else None


def includes(path):
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        if match := INCLUDE.match(line):
            yield number, match[1]


def sources(folder):
    return sorted(p for p in (ROOT / folder).rglob("*") if p.suffix in (".h", ".cpp"))


def upward_includes():
    """Each include that points up a floor, as (file, header, line number)."""
    found = []
    for path in sources("src"):
        name = path.relative_to(ROOT).as_posix()
        own = FLOORS.index(name.split("/")[1])
        for number, header in includes(path):
            floor = floor_of(header)
            if floor and FLOORS.index(floor) < own:
                found.append((name, header, number))
    return found


def game_includes_in_platform():
    found = []
    for path in sources("platform"):
        for number, header in includes(path):
            if floor_of(header):
                found.append((path.relative_to(ROOT).as_posix(), header, number))
    return found


def read_baseline():
    lines = [line.split("#", 1)[0].strip() for line in BASELINE.read_text().splitlines()]
    return {tuple(part.strip() for part in line.split(" -> ")) for line in lines if line}


def strike_gone_lines(present):
    kept = []
    for line in BASELINE.read_text().splitlines(keepends=True):
        entry = line.split("#", 1)[0].strip()
        if not entry or tuple(part.strip() for part in entry.split(" -> ")) in present:
            kept.append(line)
    BASELINE.write_text("".join(kept))


def print_counts(found):
    pairs = Counter((name.split("/")[1], floor_of(header)) for name, header, _ in found)
    for (lower, higher), count in sorted(pairs.items(), key=lambda item: (-item[1], item[0])):
        print(f"{lower:>10} -> {higher:<10} {count}")
    print(f"{len(found)} includes in {len({name for name, _, _ in found})} files")


def main():
    found = upward_includes()
    if "--counts" in sys.argv[1:]:
        print_counts(found)
        return 0

    if "--strike" in sys.argv[1:]:
        strike_gone_lines({(name, header) for name, header, _ in found})

    allowed = {(name, floor) for name, floor, _ in EXCEPTIONS}
    baseline = read_baseline()
    problems = []
    for name, header, number in game_includes_in_platform():
        problems.append(f"{name}:{number}: the platform includes {header}, which is the game's")
    for name, header, number in found:
        if (name, floor_of(header)) not in allowed and (name, header) not in baseline:
            problems.append(f"{name}:{number}: includes {header}, which is on a higher floor")
    present = {(name, header) for name, header, _ in found}
    for name, header in sorted(baseline - present):
        problems.append(f"{name} no longer includes {header}: strike that line from {BASELINE.name}")
    for name, floor in sorted(allowed - {(name, floor_of(header)) for name, header in present}):
        problems.append(f"{name} no longer includes {floor}: strike that exception from {Path(__file__).name}")

    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        floors = ", ".join(FLOORS)
        print(f"{len(problems)} findings; the floors, top first, are {floors}", file=sys.stderr)
        return 1
    print(f"The includes point down, but for {len(allowed)} exceptions and {len(baseline)} still to go")
    return 0


if __name__ == "__main__":
    sys.exit(main())
