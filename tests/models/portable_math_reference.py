#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the table of portable_math_tests.cpp: e^x and ln x correctly rounded to doubles,
worked with mpmath at 200 bits (independently of the C++ code). Run: python3 this_file."""
import mpmath

mpmath.mp.prec = 200

EXP_ARGUMENTS = [
    -745.0, -744.4400719213812, -708.5, -700.0, -100.0, -20.5, -1.0, -0.5, -0.34657359027997264,
    -1e-9, -3e-300, 5e-324, 1e-20, 1e-9, 0.1, 0.34657359027997264, 0.5, 1.0, 1.0397207708399179,
    2.302585092994046, 10.0, 50.5, 100.0, 500.0, 700.0, 709.0, 709.782712893384,
]
LOG_ARGUMENTS = [
    5e-324, 1e-310, 2.2250738585072014e-308, 1e-300, 1e-20, 1e-9, 0.1, 0.5, 0.7071067811865476,
    0.9, 0.999999999, 1.0000000001, 1.1, 1.4142135623730951, 1.5, 2.0, 2.718281828459045,
    10.0, 1e9, 1e20, 1e300, 1.7976931348623157e308,
]


def rounded(value):
    return float(value)  # mpmath rounds to the nearest double


for name, function, arguments in (("exp", mpmath.exp, EXP_ARGUMENTS),
                                  ("log", mpmath.log, LOG_ARGUMENTS)):
    print(f"// {name}")
    for x in arguments:
        y = rounded(function(mpmath.mpf(x)))
        print(f"    {{{float.hex(x)}, {float.hex(y)}}}, // {x!r} -> {y!r}")
