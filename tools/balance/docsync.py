#!/usr/bin/env python3
"""Refreshes the generated sections of docs/balance.md (between the "begin: <command>" and
"end" markers) by running the scripts they name.

    python3 tools/balance/docsync.py
"""
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DOC = os.path.join(ROOT, "docs", "balance.md")


def main():
    text = open(DOC, encoding="utf-8").read()

    def fill(m):
        cmd = m.group(1).split()
        out = subprocess.run([sys.executable] + cmd[1:], cwd=ROOT, check=True,
                             capture_output=True, text=True).stdout
        out = re.sub(r"^### ", "### ", out, flags=re.M).strip()
        return f"<!-- begin: {m.group(1)} -->\n\n{out}\n\n<!-- end -->"

    text = re.sub(r"<!-- begin: (.*?) -->.*?<!-- end -->", fill, text, flags=re.S)
    with open(DOC, "w", encoding="utf-8") as f:
        f.write(text)
    print("refreshed", DOC)


if __name__ == "__main__":
    main()
