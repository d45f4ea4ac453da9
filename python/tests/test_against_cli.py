# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The module against attenuator-cli, text for text: for every model at least 10^4 points,
valid and refused ones, all run through one "attenuator-cli batch"; then whole curves.

A point the command line prints is a value the module must give and format() must write as it;
a point it refuses (its error box, warning or note on standard error) must be nan in the module
and, with errors="raise", ModelError with the same text."""

import math
import random
import re
import subprocess

import numpy as np
import pytest

import attenuator

POINTS_PER_MODEL = 10_000
SEPARATOR = "."
# The window's text of a total loss; the command line's machine form writes inf.
TOTAL_LOSS_TEXTS = {"полное затухание": "inf"}


def field_text(value):
    """What the command line is given for a value: the module reads the same field text."""
    if isinstance(value, int):
        return str(value)
    if math.isnan(value):
        return "nan"
    if math.isinf(value):
        return "inf" if value > 0 else "-inf"
    return repr(value)


def a_few(rng, usual, unusual, share=0.1):
    return rng.choice(unusual) if rng.random() < share else usual()


# Each model: its function, the command line of one point, and a generator of its arguments.
def radial_arguments(rng):
    radius = a_few(rng, lambda: rng.choice([rng.randint(1, 20), rng.randint(1, 999)]),
                   [0, -3, 1000, 2.5, math.nan, 17, 16, 50])
    whole = isinstance(radius, int) and 0 < radius < 1000
    offset = a_few(rng, lambda: rng.randint(0, 2 * radius + 2) if whole else rng.randint(0, 50),
                   [0, -1, 1000, 0.5, math.nan, 20, 25, 65])
    return radius, offset, rng.randint(1, 4)


def index_digit(rng):
    return a_few(rng, lambda: rng.choice([1, 2, rng.randint(0, 9)]), [10, -1, 2.5], 0.05)


def gap_arguments(rng):
    gap = a_few(rng, lambda: rng.choice([rng.randint(0, 4), rng.randint(0, 12), rng.randint(0, 999)]),
                [-1, 1000, 0.5, math.nan])
    radius = a_few(rng, lambda: rng.randint(1, 999), [0, -2, 1000, 3.5], 0.05)
    return gap, radius


def multimode_arguments(rng):
    return (*gap_arguments(rng), index_digit(rng), index_digit(rng), index_digit(rng))


def any_index(rng):
    return a_few(rng, lambda: rng.choice([rng.uniform(0.5, 5), float(rng.randint(0, 5))]),
                 [0.0, -1.0, math.nan, math.inf, 1e300])


def angular_arguments(rng):
    angle = a_few(rng, lambda: rng.choice([rng.uniform(-10, 100), float(rng.randint(0, 90))]),
                  [0.0, 57.0, math.nan, -math.inf, 1e-300])
    core = any_index(rng)
    cladding = a_few(rng, lambda: core * rng.uniform(0.5, 1), [core, 2 * core], 0.2)
    return angle, any_index(rng), core, cladding


def whole_attenuation(rng):
    return a_few(rng, lambda: rng.choice([rng.randint(-5, 100), rng.randint(-5000, 5000)]),
                 [0, 2**31 - 1, -(2**31), 2**31, 1.5, math.nan])


def offset_arguments(rng):
    radius = a_few(rng, lambda: rng.randint(-70, 1000), [0, 2**31, 2.5, -(2**31)])
    return whole_attenuation(rng), radius, rng.randint(1, 4)


def whole_index(rng):
    return a_few(rng, lambda: rng.randint(-3, 6), [0, 40000, -50000, 1.5, math.nan])


def distance_arguments(rng):
    radius = a_few(rng, lambda: rng.randint(-70, 1000), [0, 300000000, 2.5])
    return whole_attenuation(rng), radius, whole_index(rng), whole_index(rng), whole_index(rng)


def tilt_arguments(rng):
    attenuation = a_few(rng, lambda: rng.choice([rng.uniform(-10, 10), rng.randint(1, 50) / 10]),
                        [0.0, -3000.0, 5000.0, math.nan, math.inf])
    return attenuation, whole_index(rng), whole_index(rng), whole_index(rng)


def command(name, options):
    words = [name] + [f"--{option}={field_text(value)}" for option, value in options]
    return " ".join(words + ["--separator", SEPARATOR])


MODELS = {
    "radial efficiency": (
        lambda *a, **k: attenuator.radial(*a, **k)[0],
        lambda r, x, k: command("radial", [("radius", r), ("offset", x), ("kind", k)])
        + " --efficiency",
        radial_arguments,
    ),
    "radial": (
        lambda *a, **k: attenuator.radial(*a, **k)[1],
        lambda r, x, k: command("radial", [("radius", r), ("offset", x), ("kind", k)])
        + " --value",
        radial_arguments,
    ),
    "gap_multimode": (
        attenuator.gap_multimode,
        lambda z, r, n0, n1, n2: command(
            "gap --kind=multi",
            [("gap", z), ("radius", r), ("n0", n0), ("n1", n1), ("n2", n2)],
        )
        + " --value",
        multimode_arguments,
    ),
    "gap_single_mode": (
        attenuator.gap_single_mode,
        lambda z, r: command("gap --kind=single", [("gap", z), ("radius", r)]) + " --value",
        gap_arguments,
    ),
    "angular": (
        attenuator.angular,
        lambda t, n0, n1, n2: command(
            "angular", [("angle", t), ("n0", n0), ("n1", n1), ("n2", n2)]
        )
        + " --value",
        angular_arguments,
    ),
    "radial_offset": (
        attenuator.radial_offset,
        lambda a, r, k: command("offset", [("attenuation", a), ("radius", r), ("kind", k)]),
        offset_arguments,
    ),
    "gap_distance": (
        attenuator.gap_distance,
        lambda a, r, n0, n1, n2: command(
            "gap-table",
            [("attenuation", a), ("radius", r), ("n0", n0), ("n1", n1), ("n2", n2)],
        ),
        distance_arguments,
    ),
    "tilt_angle": (
        attenuator.tilt_angle,
        lambda a, n0, n1, n2: command(
            "tilt", [("attenuation", a), ("n0", n0), ("n1", n1), ("n2", n2)]
        ),
        tilt_arguments,
    ),
}

FAILED_LINE = re.compile(r"^attenuator-cli: \(стандартный ввод\):(\d+): (.*)$")


@pytest.fixture(scope="session")
def points():
    """Every model's arguments, in one list per model."""
    rng = random.Random(37)
    return {name: [make(rng) for _ in range(POINTS_PER_MODEL)]
            for name, (_, _, make) in MODELS.items()}


@pytest.fixture(scope="session")
def answers(cli, points):
    """What the command line answers at each point, per model: ("value", text) or
    ("refused", message); every line through one batch process."""
    lines = [(name, MODELS[name][1](*arguments))
             for name, arguments_list in points.items() for arguments in arguments_list]
    run = subprocess.run([cli, "batch"], input="\n".join(line for _, line in lines) + "\n",
                         capture_output=True, text=True, check=False)
    refused = {}
    for text in run.stderr.splitlines():
        matched = FAILED_LINE.match(text)
        assert matched, f"not a batch line's error: {text!r}"
        refused[int(matched.group(1))] = matched.group(2)
    printed = iter(run.stdout.splitlines())
    result = {name: [] for name in MODELS}
    for number, (name, _) in enumerate(lines, start=1):
        if number in refused:
            result[name].append(("refused", refused[number]))
        else:
            text = next(printed)
            result[name].append(("value", TOTAL_LOSS_TEXTS.get(text, text)))
    assert next(printed, None) is None, "more lines printed than commands succeeded"
    return result


def module_answers(function, arguments_list):
    """The module's answers at the same points: one array call, then each refused point alone
    with errors="raise" for its message."""
    columns = [np.array([float(value) for value in column]) for column in zip(*arguments_list)]
    values = function(*columns)
    texts = attenuator.format(values, SEPARATOR)
    result = []
    for arguments, value, text in zip(arguments_list, values, texts):
        if not math.isnan(value):
            result.append(("value", str(text)))
            continue
        with pytest.raises(attenuator.ModelError) as refusal:
            function(*(float(argument) for argument in arguments), errors="raise")
        result.append(("refused", refusal.value.message))
    return result


@pytest.mark.parametrize("name", MODELS)
def test_every_point_as_the_command_line_gives_it(name, points, answers):
    expected = answers[name]
    got = module_answers(MODELS[name][0], points[name])
    mismatches = [(arguments, want, have)
                  for arguments, want, have in zip(points[name], expected, got) if want != have]
    assert not mismatches, f"{len(mismatches)} of {len(expected)} differ, first: {mismatches[:5]}"
    kinds = {kind for kind, _ in expected}
    assert kinds == {"value", "refused"}, f"{name}: the points must hold values and refusals"
    assert len(expected) >= POINTS_PER_MODEL


CURVES = {
    "radial": [
        (attenuator.radial_curve, args, ["curve radial", ("radius", args[0]), ("kind", args[1])])
        for args in [(1, 1), (3, 1), (3, 2), (3, 3), (3, 4), (16, 3), (999, 2), (0, 1), (0, 3),
                     (-3, 4), (2.5, 1), (5000, 2)]
    ],
    "gap multimode": [
        (attenuator.gap_multimode_curve, args,
         ["curve gap --kind=multi", ("radius", args[0]), ("n0", args[1]), ("n1", args[2]),
          ("n2", args[3])])
        for args in [(3, 1, 2, 1), (1, 1, 5, 4), (3, 1, 2, 3), (3, 1, 2, 2), (0, 1, 2, 1),
                     (62, 3, 5, 1), (3, 0, 2, 1), (3, 1, 0, 0)]
    ],
    "gap single-mode": [
        (attenuator.gap_single_mode_curve, args, ["curve gap --kind=single", ("radius", args[0])])
        for args in [(3,), (11,), (65,), (0,), (-1,)]
    ],
    "angular": [
        (attenuator.angular_curve, args,
         ["curve angular", ("n0", args[0]), ("n1", args[1]), ("n2", args[2])])
        for args in [(1, 2, 1), (4, 2, 1), (5, 2, 1), (5, 3, 2), (2, 2, 2), (1, 2, 3), (0, 0, 0),
                     (1.45, 1.4681, 1.4628)]
    ],
}

EMPTY_CURVE = "У кривой нет ни одной точки: окно показало бы пустой график"


def cli_curve(cli, words):
    name, *options = words
    line = command(name, options)
    run = subprocess.run([cli, *line.split()], capture_output=True, text=True, check=False)
    return run.stdout.splitlines(), run.stderr.strip() or None


@pytest.mark.parametrize("name", CURVES)
def test_curves_point_for_point(name, cli):
    for function, arguments, words in CURVES[name]:
        lines, message = cli_curve(cli, words)
        x, y = function(*arguments)
        fault = None
        if x.size and math.isnan(x[-1]):
            x, y, fault = x[:-1], y[:-1], function(*arguments, errors="nan")
            with pytest.raises(attenuator.ModelError) as raised:
                function(*arguments, errors="raise")
            fault = raised.value.message
            assert np.array_equal(raised.value.points[0], x)
        texts = [f"{a}\t{b}" for a, b in zip(attenuator.format(x), attenuator.format(y))]
        assert texts == lines, f"{name} {arguments}"
        if not lines and fault is None:
            fault = EMPTY_CURVE
        assert fault == message, f"{name} {arguments}"
