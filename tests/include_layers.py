#!/usr/bin/env python3
"""Checks that the rules' folders include one another one way only.

views is the plain records below everything; core is the ground floor and sits on
views alone; the subsystem folders sit on core and may lean on one another, but
never in a circle; savegame sits on the subsystems (the mission among them), and
none of them includes it; turn sits on all of them; ui and cli sit on top and no
rules folder includes them. Prints every include that climbs and every circle found.
"""
import os
import re
import sys

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
SUBSYSTEMS = {"persist", "systems", "displays", "planets", "tactical", "computer", "mission"}
ALLOWED = {
    "views": {"views"},
    "core": {"core", "views"},
    "savegame": {"savegame", "core", "views"} | SUBSYSTEMS,
    "turn": {"turn", "savegame", "core", "views"} | SUBSYSTEMS,
}
for s in SUBSYSTEMS:
    ALLOWED[s] = {"core", "views"} | SUBSYSTEMS

include = re.compile(r'^\s*#\s*include\s+"([a-z]+)/')
edges = {}
faults = []
for folder in sorted(ALLOWED):
    root = os.path.join(SRC, folder)
    if not os.path.isdir(root):
        continue
    for dirpath, _, files in os.walk(root):
        for name in sorted(files):
            path = os.path.join(dirpath, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = include.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if target not in ALLOWED[folder]:
                        faults.append(f"{os.path.relpath(path, SRC)}:{number}: {folder} includes {target}")
                    elif target != folder:
                        edges.setdefault(folder, {}).setdefault(target, f"{os.path.relpath(path, SRC)}:{number}")

# A circle among the subsystem folders: a depth-first walk that meets a folder
# still on its path.
state = {}
def walk(folder, path):
    state[folder] = "open"
    for target, where in sorted(edges.get(folder, {}).items()):
        if state.get(target) == "open":
            circle = path[path.index(target):] + [target]
            faults.append("circle: " + " -> ".join(circle) + f" (closed at {where})")
        elif target not in state:
            walk(target, path + [target])
    state[folder] = "done"

for folder in sorted(edges):
    if folder not in state:
        walk(folder, [folder])

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
