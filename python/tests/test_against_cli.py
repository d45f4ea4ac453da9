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
# The command line's own form writes numbers with ".", as format() does by default, and a total
# loss as inf; its --as-window form the window's words and separator.
SEPARATOR = "."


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
    return " ".join(words)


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
            result[name].append(("value", text))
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
        texts = [f"{a}\t{b}" for a, b in zip(attenuator.format(x, SEPARATOR),
                                             attenuator.format(y, SEPARATOR))]
        assert texts == lines, f"{name} {arguments}"
        if not lines and fault is None:
            fault = EMPTY_CURVE
        assert fault == message, f"{name} {arguments}"


# The single-mode joint: its command prints every digit with --precision full (17 significant
# digits, read back to the same double); its refusals are the task's texts.
def joint_geometry(rng):
    arguments = {
        "wavelength": a_few(rng, lambda: rng.choice([1310, 1550, 1625, rng.uniform(1200, 1700)]),
                            [50, math.nan, 200000]),
        "medium": a_few(rng, lambda: rng.choice([1, rng.uniform(1, 1.6)]), [0.5, 6]),
        "offset": a_few(rng, lambda: rng.uniform(-12, 12), [0, 200000, -math.inf]),
        "gap": a_few(rng, lambda: rng.choice([0, rng.uniform(0, 300)]), [-1, math.nan]),
        "tilt": a_few(rng, lambda: rng.uniform(-3, 3), [90, -95.5]),
    }
    fibres = rng.randrange(4)
    if fibres == 1:
        arguments["mfd"] = a_few(rng, lambda: rng.uniform(4, 12), [0.5, 2000])
    elif fibres == 2:
        arguments["mfd"] = rng.uniform(4, 12)
        arguments["mfd2"] = a_few(rng, lambda: rng.uniform(4, 12), [math.nan])
    elif fibres == 3:
        arguments["core_radius"] = a_few(rng, lambda: rng.uniform(2, 6), [0.1])
        arguments["na"] = a_few(rng, lambda: rng.uniform(0.08, 0.2), [1.5, 0])
    if rng.random() < 0.3:
        arguments["fresnel"] = a_few(rng, lambda: rng.uniform(1.4, 1.5), [0.9])
    return arguments


def joint_options(arguments):
    return [(name.replace("_", "-"), value) for name, value in arguments.items()]


def joint_solve_arguments(rng):
    arguments = joint_geometry(rng)
    arguments["variable"] = rng.choice(["offset", "gap", "tilt"])
    arguments["attenuation"] = a_few(rng, lambda: rng.uniform(0, 30), [-1, 500, math.nan])
    return arguments


JOINT_MODELS = {
    "joint": (
        lambda **k: attenuator.joint(**k)[1],
        lambda arguments: [command("joint", joint_options(arguments)) + " --value"],
        joint_geometry,
    ),
    "joint efficiency": (
        lambda **k: attenuator.joint(**k)[0],
        lambda arguments: [command("joint", joint_options(arguments)) + " --efficiency"],
        joint_geometry,
    ),
    "joint_solve": (
        attenuator.joint_solve,
        lambda arguments: [
            command(f"joint-solve --for={arguments['variable']}",
                    joint_options({k: v for k, v in arguments.items() if k != "variable"}))
        ],
        joint_solve_arguments,
    ),
}


@pytest.fixture(scope="session")
def joint_answers(cli):
    """Per joint model, its points and the command line's answers, each point's command once
    with every digit (the value) and once as the window shows it (the refusal's text, whose
    numbers it writes so); all through one batch process."""
    rng = random.Random(35)
    points = {name: [make(rng) for _ in range(POINTS_PER_MODEL)]
              for name, (_, _, make) in JOINT_MODELS.items()}
    lines = []
    for name, arguments_list in points.items():
        for arguments in arguments_list:
            line = JOINT_MODELS[name][1](arguments)[0]
            lines.append((name, line + " --precision full"))
            lines.append((name, line))
    run = subprocess.run([cli, "batch"], input="\n".join(line for _, line in lines) + "\n",
                         capture_output=True, text=True, check=False)
    refused = {}
    for text in run.stderr.splitlines():
        matched = FAILED_LINE.match(text)
        assert matched, f"not a batch line's error: {text!r}"
        refused[int(matched.group(1))] = matched.group(2)
    printed = iter(run.stdout.splitlines())
    answers = {name: [] for name in JOINT_MODELS}
    for number in range(1, len(lines) + 1, 2):
        name = lines[number - 1][0]
        full = refused.get(number) or float(next(printed))
        shown = refused.get(number + 1) or next(printed)
        answers[name].append(("value", full) if isinstance(full, float) else ("refused", shown))
    assert next(printed, None) is None, "more lines printed than commands succeeded"
    return points, answers


def joint_module_answers(function, arguments_list):
    """One array call per set of given arguments (and solved variable); each refused point
    alone for its message."""
    groups = {}
    for index, arguments in enumerate(arguments_list):
        key = (tuple(sorted(arguments)), arguments.get("variable"))
        groups.setdefault(key, []).append(index)
    values = [None] * len(arguments_list)
    for (names, variable), indices in groups.items():
        columns = {name: np.array([float(arguments_list[i][name]) for i in indices])
                   for name in names if name != "variable"}
        if variable is not None:
            columns["variable"] = variable
        for i, value in zip(indices, function(**columns)):
            values[i] = float(value)
    answers = []
    for arguments, value in zip(arguments_list, values):
        if not math.isnan(value):
            answers.append(("value", value))
            continue
        with pytest.raises(attenuator.ModelError) as refusal:
            function(**arguments, errors="raise")
        answers.append(("refused", refusal.value.message))
    return answers


@pytest.mark.parametrize("name", JOINT_MODELS)
def test_joint_as_the_command_line_gives_it(name, joint_answers):
    points, answers = joint_answers
    expected = answers[name]
    got = joint_module_answers(JOINT_MODELS[name][0], points[name])
    mismatches = [(arguments, want, have)
                  for arguments, want, have in zip(points[name], expected, got) if want != have]
    assert not mismatches, f"{len(mismatches)} of {len(expected)} differ, first: {mismatches[:5]}"
    assert {kind for kind, _ in expected} == {"value", "refused"}
    assert len(expected) >= POINTS_PER_MODEL


# What the window shows, with its separator and words: format(x, ",") but for a total loss,
# which the window writes in words.
WINDOW_TOTAL_LOSS = "полное затухание"


# The angular window reads its fields with its separator too, so it keeps ".".
@pytest.mark.parametrize("name, separator",
                         [("radial", ","), ("gap_multimode", ","), ("angular", ".")])
def test_the_windows_form_is_format_with_its_separator(name, separator, cli, points):
    function, line_of, _ = MODELS[name]
    arguments_list = points[name][:2000]
    run = subprocess.run(
        [cli, "batch"],
        input="".join(f"{line_of(*arguments)} --as-window --separator {separator}\n"
                      for arguments in arguments_list),
        capture_output=True, text=True, check=False)
    columns = [np.array([float(value) for value in column]) for column in zip(*arguments_list)]
    values = function(*columns)
    shown = [WINDOW_TOTAL_LOSS if value == math.inf else str(text)
             for value, text in zip(values, attenuator.format(values, separator))
             if not math.isnan(value)]
    assert run.stdout.splitlines() == shown
    assert len(shown) > 100


SPREADS = [
    dict(mfd=10.4, gap=10, sigma_offset=0.3, sigma_gap=1, samples=20000),
    dict(sigma_offset=0.5, sigma_tilt=0.2, samples=20000, seed=7),
    dict(core_radius=4.1, na=0.12, wavelength=1310, sigma_mfd=0.4, samples=20000),
    dict(mfd=9.2, mfd2=10.4, offset=1, tilt=0.3, fresnel=1.468, gap=5, sigma_offset=0.2,
         sigma_gap=2, samples=30001, seed=123456789),
    dict(mfd=10.4, sigma_offset=1.5, samples=5000, bin_width=0.05),
    dict(mfd=10.4, samples=1),
    dict(mfd=10.4, sigma_offset=-1, samples=100),
    dict(mfd=10.4, sigma_offset=0.3, samples=0),
    dict(mfd=10.4, sigma_offset=0.3, samples=2.5),
    dict(mfd=10.4, sigma_gap=math.nan, samples=100),
]

def spread_line(arguments):
    """The command line of a spread; the bin width goes with --histogram alone."""
    options = [(name.replace("_", "-"), value) for name, value in arguments.items()
               if name != "bin_width"]
    return command("spread", options)


@pytest.mark.parametrize("arguments", SPREADS, ids=lambda arguments: ", ".join(
    f"{name}={value}" for name, value in arguments.items()))
def test_spread_as_the_command_line_gives_it(cli, arguments):
    line = spread_line(arguments)
    run = lambda extra: subprocess.run([cli, *line.split(), *extra], capture_output=True,
                                       text=True, check=False)
    bin_width = [f"--bin={arguments['bin_width']}"] if "bin_width" in arguments else []
    values, report, histogram = (run(["--value", "--precision", "full"]), run([]),
                                 run(["--histogram", "--precision", "full", *bin_width]))
    result = attenuator.spread(**arguments)
    if values.returncode != 0:
        assert result.error == values.stderr.strip()
        assert math.isnan(result.mean) and result.grade is None
        with pytest.raises(attenuator.ModelError):
            attenuator.spread(**arguments, errors="raise")
        return
    assert result.error is None
    shown = [float(text) for text in values.stdout.split("\t")]
    assert shown == [result.mean, result.standard_deviation, result.median, result.percentile97,
                     result.maximum]
    assert f"Класс по IEC 61755-1: {result.grade}" in report.stdout.splitlines()
    assert f"Сопряжений: {result.samples}" in report.stdout.splitlines()
    edges, counts = result.histogram
    rows = [line.split("\t") for line in histogram.stdout.splitlines()]
    assert [int(row[2]) for row in rows] == counts.tolist()
    assert [float(row[0]) for row in rows] == edges[:-1].tolist()
    assert [float(row[1]) for row in rows] == edges[1:].tolist()
