#!/usr/bin/env python3
"""The folders' layers, checked on the sources and on the built test programs.

    check_layers.py SOURCE_DIR [BUILD_DIR]

core <- people, views <- cli; core <- ui <- views <- shell. Nothing in core/, people/ or
cli/ reaches a Qt header, ui/ or shell/, directly or through another header; nothing in
views/ or ui/ includes shell/ or cli/; no two files include each other, however far round.
With BUILD_DIR, the test programs of tests/core, tests/people and tests/cli load no Qt.
"""
import pathlib
import re
import subprocess
import sys

FOLDERS = ["core", "people", "ui", "views", "cli", "shell"]
# What each folder may include from the others.
ALLOWED = {
    "core": {"core"},
    "people": {"core", "people"},
    "ui": {"core", "ui"},
    "views": {"core", "ui", "views"},
    "cli": {"core", "people", "views", "cli"},
    "shell": {"core", "people", "ui", "views", "cli", "shell"},
}
QT_FREE = {"core", "people", "cli"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    files = {}
    for folder in FOLDERS:
        for p in sorted((root / folder).rglob("*")):
            if p.suffix in (".h", ".cpp"):
                files[p.relative_to(root).as_posix()] = INCLUDE.findall(p.read_text(encoding="utf-8"))
    faults = []

    def layer(name):
        return name.split("/", 1)[0]

    for name, includes in files.items():
        for kind, target in includes:
            if kind == '"' and layer(target) in FOLDERS and layer(target) not in ALLOWED[layer(name)]:
                faults.append(f"{name} includes {target}: {layer(name)}/ may not include {layer(target)}/")

    # Qt reached through any chain of the project's own headers.
    def reaches_qt(name, seen):
        for kind, target in files.get(name, []):
            if kind == "<" and target.startswith("Q"):
                return [name, f"<{target}>"]
            if kind == '"' and target in files and target not in seen:
                seen.add(target)
                chain = reaches_qt(target, seen)
                if chain:
                    return [name] + chain
        return None

    for name in files:
        if layer(name) in QT_FREE:
            chain = reaches_qt(name, {name})
            if chain:
                faults.append("Qt reached from a Qt-free folder: " + " -> ".join(chain))

    # Circles of includes (a header's .cpp counts as part of it: f_mdi.cpp -> ouvrir.h and
    # ouvrir.cpp -> f_mdi.h is a circle between the two).
    def unit(name):
        return name.rsplit(".", 1)[0]

    graph = {}
    for name, includes in files.items():
        for kind, target in includes:
            if kind == '"' and target in files and unit(target) != unit(name):
                graph.setdefault(unit(name), set()).add(unit(target))
    state = {}

    def visit(u, path):
        state[u] = "open"
        for v in sorted(graph.get(u, ())):
            if state.get(v) == "open":
                faults.append("circle of includes: " + " -> ".join(path[path.index(v):] + [v]))
            elif v not in state:
                visit(v, path + [v])
        state[u] = "done"

    for u in sorted(graph):
        if u not in state:
            visit(u, [u])

    if len(sys.argv) > 2:
        build = pathlib.Path(sys.argv[2])
        for folder in ("core", "people", "cli"):
            for program in sorted((build / "tests" / folder).glob("test_*")):
                if not program.is_file() or not program.stat().st_mode & 0o111:
                    continue
                libs = subprocess.run(["ldd", str(program)], capture_output=True, text=True).stdout
                if "libQt6" in libs:
                    faults.append(f"{program.relative_to(build)} loads Qt")

    for f in faults:
        print(f)
    print(f"{len(files)} files checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
