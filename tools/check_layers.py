#!/usr/bin/env python3
"""Checks the layering of the project's includes.

The engine sees only itself; the game sees itself and the engine; and the
game's folders (core, manager, scenes, progress, ui, panels, bridge, audio,
localisation) never include each other in a cycle. Every quoted include of
engine/ and game/ is read. Each problem is one line on standard output, and
the exit status is 1 when there is any (0 otherwise).

Usage: tools/check_layers.py [repository root]
"""

import collections
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
# What each layer may include, by top folder.
ALLOWED = {"engine": {"engine"}, "game": {"engine", "game"}}


class Include:
    def __init__(self, source, line, text, target):
        self.source = source  # repository-relative path of the including file
        self.line = line
        self.text = text  # as written between the quotes
        self.target = target  # repository-relative path it names, or None

    def where(self):
        return f'{self.source}:{self.line} includes "{self.text}"'


def resolve(root, source, text):
    """The repository file an include names, looked up as the compiler does:
    beside the including file first, then from the repository root."""
    for base in (os.path.dirname(source), ""):
        candidate = os.path.normpath(os.path.join(base, text))
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate.replace(os.sep, "/")
    return None


def read_includes(root, layer):
    for folder, dirs, files in os.walk(os.path.join(root, layer)):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            source = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if match:
                        text = match.group(1)
                        yield Include(source, number, text, resolve(root, source, text))


def top(path, depth):
    parts = path.split("/")
    return "/".join(parts[:depth]) if len(parts) > depth else None


def layer_problems(includes):
    for inc in includes:
        layer = top(inc.source, 1)
        if inc.target is None:
            yield f"{inc.where()}: no file of the repository has that path (includes name their layer from the repository root)"
        elif top(inc.target, 1) not in ALLOWED[layer]:
            allowed = " and ".join(f"{name}/" for name in sorted(ALLOWED[layer]))
            yield f"{inc.where()}: files of {layer}/ may include only {allowed} headers"


def folder_graph(includes):
    """Edges between game folders, each with the includes that make it."""
    edges = collections.defaultdict(list)
    for inc in includes:
        if inc.target is None or top(inc.source, 1) != "game" or top(inc.target, 1) != "game":
            continue
        here, there = top(inc.source, 2), top(inc.target, 2)
        if here and there and here != there:
            edges[(here, there)].append(inc)
    return edges


def shortest_path(successors, start, goal):
    previous = {start: None}
    queue = collections.deque([start])
    while queue:
        node = queue.popleft()
        for nxt in successors[node]:
            if nxt not in previous:
                previous[nxt] = node
                if nxt == goal:
                    path = [goal]
                    while previous[path[-1]] is not None:
                        path.append(previous[path[-1]])
                    return path[::-1]
                queue.append(nxt)
    return None


def cycle_problems(edges):
    """One line per cycle; together the cycles cover every include that
    takes part in one, so a single run shows all there is to untangle."""
    successors = collections.defaultdict(set)
    for here, there in edges:
        successors[here].add(there)
    covered = set()
    for here, there in sorted(edges):
        if (here, there) in covered:
            continue
        back = shortest_path(successors, there, here)
        if back is None:
            continue
        cycle = [here] + back
        steps = list(zip(cycle, cycle[1:]))
        covered.update(steps)
        witnesses = "; ".join(edges[step][0].where() for step in steps)
        yield f"game folders include each other in a cycle {' -> '.join(cycle)}: {witnesses}"


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    includes = [inc for layer in ALLOWED for inc in read_includes(root, layer)]
    problems = list(layer_problems(includes)) + list(cycle_problems(folder_graph(includes)))
    for problem in problems:
        print(problem)
    if not problems:
        print(f"layers: {len(includes)} includes checked, no problem")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
