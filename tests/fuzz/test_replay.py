#!/usr/bin/env python3
"""The replay driver on a target with a fault for each way a target goes down: an address
error, undefined behaviour and an exception out of the target each stop the run with a failure
and leave the input in the artifact folder; harmless inputs pass and leave nothing.

    test_replay.py --probe PATH_TO_replay_probe"""
import argparse
import os
import subprocess
import sys
import tempfile
import unittest

PROBE = None


def replay(seed):
    """(exit status, stderr, {artifact name: bytes}) of a replay of one seed file."""
    with tempfile.TemporaryDirectory() as work:
        seeds = os.path.join(work, "seeds")
        crashes = os.path.join(work, "crashes")
        os.makedirs(seeds)
        os.makedirs(crashes)
        with open(os.path.join(seeds, "seed"), "wb") as f:
            f.write(seed)
        run = subprocess.run([PROBE, "--runs", "20", "--seed", "3", "--artifact-prefix",
                              crashes + "/", seeds], capture_output=True, text=True, timeout=120)
        artifacts = {}
        for name in os.listdir(crashes):
            with open(os.path.join(crashes, name), "rb") as f:
                artifacts[name] = f.read()
        return run.returncode, run.stderr, artifacts


class ReplayTest(unittest.TestCase):
    def test_each_fault_stops_the_run_and_keeps_its_input(self):
        cases = [
            ("a read past a heap block", b"overflow!", "heap-buffer-overflow"),
            ("a shift past the width", b"shift", "shift exponent"),
            ("an exception out of the target", b"throw up", "exception: a reader that lets an error out"),
        ]
        for what, seed, report in cases:
            with self.subTest(what):
                status, errors, artifacts = replay(seed)
                self.assertNotEqual(status, 0, errors)
                self.assertIn(report, errors)
                # The seed is the first input replayed, and the run stops on it.
                self.assertEqual(artifacts, {"crash-corpus-0": seed}, errors)

    def test_a_harmless_input_passes_and_leaves_nothing(self):
        status, errors, artifacts = replay(b"a quiet save")
        self.assertEqual(status, 0, errors)
        self.assertEqual(artifacts, {})


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--probe", required=True)
    args, rest = parser.parse_known_args()
    PROBE = args.probe
    unittest.main(argv=[sys.argv[0]] + rest)
