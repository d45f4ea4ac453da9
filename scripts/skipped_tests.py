#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every skipped test of GoogleTest XML results, a line each: "Suite.Test: reason".

    skipped_tests.py RESULT.xml...
"""
import sys
import xml.etree.ElementTree as tree


def skipped(result_file):
    for case in tree.parse(result_file).iter("testcase"):
        for skip in case.iter("skipped"):
            # The message is the test's place in its source, a line break, then the reason.
            reason = " ".join(skip.get("message", "").split("\n")[1:]).strip()
            yield f"{case.get('classname')}.{case.get('name')}: {reason or '(no reason given)'}"


if __name__ == "__main__":
    for line in sorted(line for result in sys.argv[1:] for line in skipped(result)):
        print(line)
