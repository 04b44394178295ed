#!/usr/bin/env python3
"""Checks that every #include in src/ and tests/ reaches only code the including target links.

    python3 tools/layering/check_layering.py [ROOT]

Every library is declared by an sw_library(NAME ... DEPS ...) call in its folder's CMakeLists.txt
and owns the files of that folder and of its sub-folders without a library of their own. A file of
library A may include a header of library B only when B is A or among A's DEPS, followed
transitively. Every header root is on every target's include path, so the compiler alone would
accept any include: this is what keeps a folder from reaching into one it does not depend on.

A test source (listed in an sw_test call) may include what its test target's DEPS reach (sw::game
reaches every library); test headers it includes are checked in the same test's name. Every file
in src/ must belong to a library, except main.cpp, which the executable links with everything.
Fails (exit status 1) with one line per fault."""
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
CALL = re.compile(r"\b(sw_library|sw_test)\s*\((.*?)\)", re.DOTALL)
KEYWORDS = ("NAME", "SOURCES", "DEPS", "PCH", "COST")
EVERYTHING = "sw::game"  # a test's way to link every library of the game
EXECUTABLE_SOURCES = ("main.cpp",)  # in src/: the game itself, linked with every library


def parse_call(body):
    """The NAME, SOURCES and DEPS of one sw_library/sw_test call."""
    body = re.sub(r"#[^\n]*", "", body)
    fields = {key: [] for key in KEYWORDS}
    current = None
    for token in body.split():
        if token in KEYWORDS:
            current = token
        elif current:
            fields[current].append(token)
    return fields["NAME"][0] if fields["NAME"] else None, fields["SOURCES"], fields["DEPS"]


def lib_name(dep):
    """'sw::core' names library core (and must exist); other link items are not checked here."""
    return dep[len("sw::"):] if dep.startswith("sw::") else None


class Project:
    def __init__(self, root):
        self.root = os.path.abspath(root)
        self.libraries = {}  # name -> (folder relative to root, [dependency names])
        self.tests = []  # (name, folder, [sources], [dependency names] or None for everything)
        self.faults = {}  # in the order found, each once
        for folder, _, files in os.walk(self.root):
            rel = os.path.relpath(folder, self.root)
            if "CMakeLists.txt" not in files or not rel.split(os.sep)[0] in ("src", "tests", "tools"):
                continue
            with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
                text = f.read()
            for kind, body in CALL.findall(text):
                name, sources, deps = parse_call(body)
                ours = [lib_name(d) for d in deps if lib_name(d) and d != EVERYTHING]
                if kind == "sw_library":
                    self.libraries[name] = (rel, ours)
                else:
                    self.tests.append((name, rel, sources, None if EVERYTHING in deps else ours))
        self.folders = {folder: name for name, (folder, _) in self.libraries.items()}

    def fault(self, message):
        self.faults.setdefault(message)

    def reach(self, names, who):
        """Every library the given ones reach, themselves included."""
        seen = set()
        pending = list(names)
        while pending:
            name = pending.pop()
            if name in seen:
                continue
            if name not in self.libraries:
                self.fault(f"{who}: DEPS names sw::{name}, which no sw_library declares")
                continue
            seen.add(name)
            pending.extend(self.libraries[name][1])
        return seen

    def owner(self, path):
        """The library whose folder holds path (relative to root), or None."""
        folder = os.path.dirname(path)
        while folder:
            if folder in self.folders:
                return self.folders[folder]
            folder = os.path.dirname(folder)
        return None

    def resolve(self, including, header):
        """The file an include names, relative to root: beside the includer, then each root."""
        for base in (os.path.dirname(including), "src", "tests", "tools"):
            candidate = os.path.normpath(os.path.join(base, header))
            if os.path.isfile(os.path.join(self.root, candidate)):
                return candidate
        return None

    def names_our_folder(self, header):
        """Whether an include starts with a folder of src/ or tests/ ("progression/...")."""
        first = header.split("/")[0]
        return "/" in header and any(
            os.path.isdir(os.path.join(self.root, root, first)) for root in ("src", "tests"))

    def includes(self, path):
        with open(os.path.join(self.root, path), encoding="utf-8") as f:
            return INCLUDE.findall(f.read())

    def check_file(self, path, who, allowed, follow_tests):
        """Checks path's includes of our libraries against allowed; follows test headers."""
        pending, seen = [path], set()
        while pending:
            current = pending.pop()
            if current in seen:
                continue
            seen.add(current)
            for header in self.includes(current):
                target = self.resolve(current, header)
                if target is None:
                    if self.names_our_folder(header):
                        self.fault(f"{current}: includes {header}, which is not there")
                    continue  # a third-party or generated header
                if target.startswith("tests" + os.sep):
                    if follow_tests:
                        pending.append(target)
                    continue
                library = self.owner(target)
                if target.startswith("src" + os.sep) and library is None:
                    self.fault(f"{current}: includes {header}, which no library owns")
                elif library is not None and library not in allowed:
                    self.fault(f"{current}: includes {header} of sw::{library}, "
                               f"which {who} does not depend on")

    def check(self):
        for name, (folder, deps) in sorted(self.libraries.items()):
            if not folder.startswith("src"):
                continue
            allowed = self.reach([name], f"sw_{name}")
            for dirpath, _, files in os.walk(os.path.join(self.root, folder)):
                for file in sorted(files):
                    path = os.path.relpath(os.path.join(dirpath, file), self.root)
                    if file.endswith(SOURCE_SUFFIXES) and self.owner(path) == name:
                        self.check_file(path, f"sw_{name}", allowed, follow_tests=False)
        for dirpath, _, files in os.walk(os.path.join(self.root, "src")):
            for file in sorted(files):
                path = os.path.relpath(os.path.join(dirpath, file), self.root)
                if (file.endswith(SOURCE_SUFFIXES) and self.owner(path) is None
                        and path not in (os.path.join("src", s) for s in EXECUTABLE_SOURCES)):
                    self.fault(f"{path}: in no library (its folder needs an sw_library call)")
        for name, folder, sources, deps in self.tests:
            who = f"test_{name}"
            allowed = set(self.libraries) if deps is None else self.reach(deps, who)
            for source in sources:
                path = os.path.join(folder, source)
                if not os.path.isfile(os.path.join(self.root, path)):
                    self.fault(f"{who}: lists {source}, which is not in {folder}")
                    continue
                self.check_file(path, who, allowed, follow_tests=True)
        return list(self.faults)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    faults = Project(root).check()
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) reach past the declared DEPS "
              "(add the dependency, or move the shared declaration down to a library both use)")
        return 1
    print("every include is within its target's DEPS")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
