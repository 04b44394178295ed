#!/usr/bin/env python3
"""The layering check on small made-up projects: it passes a clean one and names each kind of
reach past the declared DEPS."""
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "..", "tools", "layering"))
from check_layering import Project  # noqa: E402

# base <- core <- shop; a test of shop; a header-only seam folder; the executable's main.cpp.
CLEAN = {
    "src/platform/base/CMakeLists.txt": "sw_library(NAME base SOURCES Log.cpp)",
    "src/platform/base/Log.h": "",
    "src/platform/base/Log.cpp": '#include "platform/base/Log.h"\n#include <vector>',
    "src/core/CMakeLists.txt": "sw_library(NAME core\n    SOURCES Ids.cpp  # the ids\n"
                               "    DEPS sw::base spdlog::spdlog)",
    "src/core/Ids.h": '#include "platform/base/Log.h"',
    "src/core/Ids.cpp": '#include "core/Ids.h"',
    "src/ads/CMakeLists.txt": "sw_library(NAME ads DEPS sw::base)",
    "src/ads/Offer.h": '#include "platform/base/Log.h"',
    "src/shop/CMakeLists.txt": "sw_library(NAME shop SOURCES Counter.cpp DEPS sw::core sw::ads)",
    "src/shop/Counter.cpp": '#include "ads/Offer.h"\n#include "core/Ids.h"\n#include "Counter.h"',
    "src/shop/Counter.h": "",
    "src/main.cpp": '#include "shop/Counter.h"',
    "tests/shop/CMakeLists.txt": "sw_test(NAME shop SOURCES CounterTest.cpp DEPS sw::shop)",
    "tests/shop/CounterTest.cpp": '#include "ShopFixture.h"\n#include "shop/Counter.h"',
    "tests/shop/ShopFixture.h": '#include "core/Ids.h"',
}


def faults(changes):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**CLEAN, **changes}.items():
            if text is None:
                continue
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        return Project(root).check()


class LayeringCheckTest(unittest.TestCase):
    def test_a_project_within_its_deps_passes(self):
        self.assertEqual(faults({}), [])

    def test_each_reach_past_the_deps_is_named(self):
        cases = [
            ("a library includes one it does not depend on",
             {"src/core/Ids.cpp": '#include "shop/Counter.h"'},
             "src/core/Ids.cpp: includes shop/Counter.h of sw::shop, which sw_core does not "
             "depend on"),
            ("the platform includes the game",
             {"src/platform/base/Log.cpp": '#include "core/Ids.h"'},
             "src/platform/base/Log.cpp: includes core/Ids.h of sw::core, which sw_base does not "
             "depend on"),
            ("a header-only library reaches up",
             {"src/ads/Offer.h": '#include "core/Ids.h"'},
             "src/ads/Offer.h: includes core/Ids.h of sw::core, which sw_ads does not depend on"),
            ("a test source includes past its target's DEPS",
             {"tests/shop/CMakeLists.txt": "sw_test(NAME shop SOURCES CounterTest.cpp DEPS sw::core)"},
             "tests/shop/CounterTest.cpp: includes shop/Counter.h of sw::shop, which test_shop "
             "does not depend on"),
            ("a test fixture header includes past its test's DEPS",
             {"tests/shop/ShopFixture.h": '#include "shop/Counter.h"',
              "tests/shop/CMakeLists.txt": "sw_test(NAME shop SOURCES CounterTest.cpp DEPS sw::ads)",
              "tests/shop/CounterTest.cpp": '#include "ShopFixture.h"'},
             "tests/shop/ShopFixture.h: includes shop/Counter.h of sw::shop, which test_shop does "
             "not depend on"),
            ("a folder of headers has no library",
             {"src/ads/CMakeLists.txt": None},
             "src/ads/Offer.h: in no library (its folder needs an sw_library call)"),
            ("a header that is not there",
             {"tests/shop/ShopFixture.h": '#include "shop/Gone.h"'},
             "tests/shop/ShopFixture.h: includes shop/Gone.h, which is not there"),
            ("a DEPS entry names no library",
             {"src/shop/CMakeLists.txt": "sw_library(NAME shop SOURCES Counter.cpp "
                                         "DEPS sw::core sw::ads sw::cores)"},
             "sw_shop: DEPS names sw::cores, which no sw_library declares"),
        ]
        for what, changes, expected in cases:
            with self.subTest(what):
                self.assertIn(expected, faults(changes))

    def test_a_dependency_reaches_through_the_ones_it_names(self):
        # shop names core, core names base: shop may include base's headers.
        self.assertEqual(faults({"src/shop/Counter.h": '#include "platform/base/Log.h"'}), [])

    def test_every_library_reaches_a_test_that_links_the_whole_game(self):
        self.assertEqual(faults({
            "tests/shop/CMakeLists.txt": "sw_test(NAME shop SOURCES CounterTest.cpp DEPS sw::game)",
        }), [])


if __name__ == "__main__":
    unittest.main()
