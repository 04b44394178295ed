#!/usr/bin/env python3
"""Checks that every source of our libraries compiles with its own includes alone.

    python3 tools/hygiene/each_source_alone.py BUILD_DIR [--jobs N]

The libraries compile in unity batches (several .cpp files in one unit), where a file may use a
header that only an earlier file of its batch included: it builds, and breaks the day the batch
changes. This compiles each such file by itself, with its unit's flags, up to syntax only (what
an include is missing for), from BUILD_DIR/compile_commands.json. The first file of a batch is
already compiled alone by the build. Fails (exit status 1) naming each file that does not."""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

UNIT = re.compile(r"/CMakeFiles/(sw_[^/]+)\.dir/Unity/unity_\d+_cxx\.cxx$")
INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
# Not needed to find a missing include, and the sanitizers double the time a file takes.
DROPPED = re.compile(r"^-fsanitize|^-fno-sanitize")


def alone_commands(build_dir):
    """(source, argv) for every source after the first of each unity unit of a library."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    jobs = []
    for entry in entries:
        if not UNIT.search(entry["file"]):
            continue
        with open(entry["file"], encoding="utf-8") as f:
            sources = INCLUDE.findall(f.read())
        argv = shlex.split(entry["command"])
        out = argv.index("-o")
        del argv[out:out + 2]
        argv = [a for a in argv if not DROPPED.match(a) and a != entry["file"]]
        # A precompiled header hands every file what it did not include: leave it out.
        for i in reversed(range(len(argv) - 1)):
            if argv[i] == "-include" and "cmake_pch" in argv[i + 1]:
                del argv[i:i + 2]
        for source in sources[1:]:
            jobs.append((source, argv + ["-fsyntax-only", source], entry["directory"]))
    return jobs


def compile_alone(job):
    source, argv, directory = job
    run = subprocess.run(argv, cwd=directory, capture_output=True, text=True)
    return source, run.returncode, run.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    args = parser.parse_args()
    jobs = alone_commands(args.build_dir)
    if not jobs:
        sys.exit("each_source_alone: no unity units in %s/compile_commands.json" % args.build_dir)
    failed = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for source, code, errors in pool.map(compile_alone, jobs):
            if code != 0:
                failed.append(source)
                print("%s does not compile alone:\n%s" % (source, errors[-3000:]), file=sys.stderr)
    if failed:
        print("each_source_alone: %d of %d files need includes of their own" %
              (len(failed), len(jobs)), file=sys.stderr)
        return 1
    print("each_source_alone: %d files compile alone" % len(jobs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
