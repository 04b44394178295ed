#!/usr/bin/env python3
"""The each-source-alone check on small made-up builds: one unity unit of two files, the second
of which may lean on what the first included, or on a precompiled header."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools",
                     "hygiene", "each_source_alone.py")
FIRST = "#include <string>\nstd::string Name() { return \"shop\"; }\n"
SELF_CONTAINED = "#include <string>\nstd::string Greeting() { return \"hello\"; }\n"
LEANING = "std::string Greeting() { return \"hello\"; }\n"


def run_check(second, precompiled=False):
    """(exit status, stderr) of the check on a build whose one unit is FIRST then `second`."""
    with tempfile.TemporaryDirectory() as build:
        sources = []
        for name, text in (("First.cpp", FIRST), ("Second.cpp", second)):
            sources.append(os.path.join(build, name))
            with open(sources[-1], "w", encoding="utf-8") as f:
                f.write(text)
        unit_dir = os.path.join(build, "src", "shop", "CMakeFiles", "sw_shop.dir", "Unity")
        os.makedirs(unit_dir)
        unit = os.path.join(unit_dir, "unity_0_cxx.cxx")
        with open(unit, "w", encoding="utf-8") as f:
            f.write("".join('#include "%s"\n' % s for s in sources))
        command = ["c++", "-std=c++20", "-fsanitize=address"]
        if precompiled:
            header = os.path.join(unit_dir, "cmake_pch.hxx")
            with open(header, "w", encoding="utf-8") as f:
                f.write("#include <string>\n")
            command += ["-include", header]
        command += ["-o", os.path.join(build, "unit.o"), "-c", unit]
        with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump([{"directory": build, "command": " ".join(command), "file": unit}], f)
        run = subprocess.run([sys.executable, "-B", CHECK, build, "--jobs", "1"],
                             capture_output=True, text=True)
        return run.returncode, run.stderr


class EachSourceAloneTest(unittest.TestCase):
    def test_each_case(self):
        cases = [
            ("a file with its own includes passes", SELF_CONTAINED, False, 0),
            ("a file using what the one before it included fails", LEANING, False, 1),
            ("a precompiled header does not hide a missing include", LEANING, True, 1),
        ]
        for what, second, precompiled, expected in cases:
            with self.subTest(what):
                status, errors = run_check(second, precompiled)
                self.assertEqual(status, expected, errors)
                if expected:
                    self.assertIn("Second.cpp does not compile alone", errors)
                    self.assertNotIn("First.cpp does not compile alone", errors)


if __name__ == "__main__":
    unittest.main()
