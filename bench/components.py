"""Prints the instructions of callgrind profiles by component, side by side.

    python3 bench/components.py NAME=callgrind.out NAME=callgrind.out ...

Each instruction is charged to the library it ran in (callgrind's self cost by object), and
the libraries are grouped into the parts a start-up is made of.
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

GROUPS = [  # (component, pattern on the library's file name), first match wins
    ("Qt", r"libQt6|/qt6/plugins/"),
    ("fonts: fontconfig, expat", r"libfontconfig|libexpat"),
    ("fonts: freetype, png, zlib", r"libfreetype|libpng|libz\.|libbrotli|libbz2"),
    ("text shaping: harfbuzz", r"libharfbuzz"),
    ("loader (ld.so)", r"/ld-linux"),
    ("C and C++ runtime", r"libc\.so|libstdc\+\+|libm\.so|libgcc"),
    ("glib, icu, other system", r"."),
]


def self_cost_by_object(path):
    """Sums the self cost of every function by the object (library) it belongs to."""
    names = {}
    cost = defaultdict(int)
    current = None
    skip_next = False
    for line in Path(path).read_text(errors="replace").splitlines():
        if skip_next:  # the cost line after calls= is the call's inclusive cost
            skip_next = False
            continue
        match = re.match(r"^(c?)ob=\((\d+)\)(?: (.*))?$", line)
        if match:  # an object's name is given once, where it is first named (cob= too)
            if match.group(3):
                names[match.group(2)] = match.group(3)
            if not match.group(1):
                current = names[match.group(2)]
            continue
        if line.startswith("calls="):
            skip_next = True
            continue
        if line and (line[0].isdigit() or line[0] in "+-*") and current is not None:
            fields = line.split()
            if len(fields) >= 2:
                cost[current] += int(fields[1])
    return cost


def component(library, program):
    if Path(library).name == program:
        return "ours (the program and its libraries)"
    for name, pattern in GROUPS:
        if re.search(pattern, library):
            return name
    return GROUPS[-1][0]


def by_component(path):
    header = Path(path).read_text(errors="replace").split("\n", 40)
    command = next((line for line in header if line.startswith("cmd:")), "cmd: ?")
    program = Path(command.split()[1]).name
    totals = defaultdict(int)
    for library, instructions in self_cost_by_object(path).items():
        totals[component(library, program)] += instructions
    return totals


def main():
    profiles = [argument.split("=", 1) for argument in sys.argv[1:]]
    tables = [(name, by_component(path)) for name, path in profiles]
    parts = sorted({part for _, table in tables for part in table},
                   key=lambda part: -max(table.get(part, 0) for _, table in tables))
    width = max(len(part) for part in parts + ["component"])
    print("| " + "component".ljust(width) + " | " + " | ".join(f"{n:>12}" for n, _ in tables) + " |")
    print("|" + "-" * (width + 2) + "|" + "|".join("-" * 14 for _ in tables) + "|")
    for part in parts + ["total"]:
        values = [sum(t.values()) if part == "total" else t.get(part, 0) for _, t in tables]
        print("| " + part.ljust(width) + " | " + " | ".join(f"{v / 1e6:10.1f} M" for v in values)
              + " |")


main()
