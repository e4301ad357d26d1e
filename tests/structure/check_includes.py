#!/usr/bin/env python3
"""Fails when a source file includes a library above its own in the library order,
or when a subsystem's logic (outside ui/) includes a window file (under ui/).

    check_includes.py ROOT
"""
import os
import re
import sys

# lowest first; folders of one rank may not include each other
ORDER = [
    ["core"],
    ["platform"],
    ["datamodel"],
    ["schema"],
    ["casemodel"],
    ["personfile"],
    ["benefits"],
    ["reports"],
    ["decisions"],
    ["exchange", "worktime", "configuration", "legacy"],
    ["app"],
]
RANK = {folder: rank for rank, group in enumerate(ORDER) for folder in group}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def library_of(path):
    for folder in sorted(RANK, key=len, reverse=True):
        if path == folder or path.startswith(folder + "/"):
            return folder
    return None


def is_window(path, folder):
    return "/ui/" in "/" + path[len(folder):]


def check(root):
    faults = []
    for top in sorted({f.split("/")[0] for f in RANK}):
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                full = os.path.join(dirpath, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                own = library_of(rel)
                if own is None:
                    continue
                with open(full, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for inc in INCLUDE.findall(text):
                    target = library_of(inc)
                    if target is None or target == own:
                        if (target == own and own != "platform" and not is_window(rel, own)
                                and is_window(inc, own) and own != "app"):
                            faults.append(f"{rel}: logic includes the window file \"{inc}\"")
                        continue
                    if RANK[target] >= RANK[own]:
                        faults.append(f"{rel}: \"{inc}\" is in {target}, not below {own}")
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(sys.argv[1])
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
