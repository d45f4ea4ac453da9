# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The module's own behaviour: the values quoted with each model, broadcasting, refusals and
their messages, curves cut by a fault, the number format and the help."""

import math
import pydoc

import numpy as np
import pytest

import attenuator

# (name, call, the text the window shows), the values as each model's description quotes them.
QUOTED_VALUES = [
    ("radial a=3 x=1 kind 1: attenuation", lambda: attenuator.radial(3, 1, 1)[1],
     "1.04209251749556"),
    ("radial a=3 x=1 kind 4: efficiency", lambda: attenuator.radial(3, 1, 4)[0], "0.75"),
    ("radial a=50 x=65 kind 4", lambda: attenuator.radial(50, 65, 4)[1], "16.0205999132796"),
    ("radial a=17 x=20 kind 3: efficiency just below zero",
     lambda: attenuator.radial(17, 20, 3)[0], "-1.0842021724855E-19"),
    ("radial a=17 x=20 kind 3: total loss", lambda: attenuator.radial(17, 20, 3)[1], "inf"),
    ("radial a=16 x=25 kind 1: efficiency exactly 0", lambda: attenuator.radial(16, 25, 1)[0],
     "0"),
    ("multimode gap z=0 is 0 without a sign", lambda: attenuator.gap_multimode(0, 3, 1, 2, 1),
     "0"),
    ("multimode gap z=1", lambda: attenuator.gap_multimode(1, 3, 1, 2, 1), "2.76876555474067"),
    ("multimode gap z=4", lambda: attenuator.gap_multimode(4, 3, 1, 2, 1), "12.4267262539539"),
    ("single-mode gap z=0, the mended form", lambda: attenuator.gap_single_mode(0, 3),
     "6.02059991327962"),
    ("angular theta=0", lambda: attenuator.angular(0, 1, 2, 1), "0"),
    ("offset A=1 a=3 kind 1", lambda: attenuator.radial_offset(1, 3, 1), "0.96408639972993"),
    ("offset A=10 a=3 kind 3", lambda: attenuator.radial_offset(10, 3, 3), "3.17647058823529"),
    ("offset A=-3 a=3 kind 1: negative", lambda: attenuator.radial_offset(-3, 3, 1),
     "-4.66529210141662"),
    ("gap A=1 a=3", lambda: attenuator.gap_distance(1, 3, 1, 2, 1), "0.190353937642336"),
    ("gap A=3 a=62", lambda: attenuator.gap_distance(3, 62, 1, 2, 1), "23.1397183583665"),
    ("gap A=1 n2 > n1: negative", lambda: attenuator.gap_distance(1, 3, 1, 2, 3),
     "-0.317256562737227"),
    ("tilt A=0.1", lambda: attenuator.tilt_angle(0.1, 1, 2, 1), "7"),
    ("tilt A=1.5 above 90 degrees", lambda: attenuator.tilt_angle(1.5, 1, 2, 1), "91"),
    ("tilt A=5", lambda: attenuator.tilt_angle(5, 1, 2, 1), "212"),
]


@pytest.mark.parametrize("call, shown", [case[1:] for case in QUOTED_VALUES],
                         ids=[case[0] for case in QUOTED_VALUES])
def test_values_as_the_models_quote_them(call, shown):
    value = call()
    assert isinstance(value, float)
    assert attenuator.format(value) == shown


# (name, call, the window's message)
REFUSALS = [
    ("offset beyond the diameter", lambda e: attenuator.radial(3, 7, 1, errors=e),
     "Смещение не может быть больше диаметра сердцевины"),
    ("radius field refused", lambda e: attenuator.radial(1000, 1, 1, errors=e),
     "Поля не приняты (окно сбросило бы их к «3» и «0»): радиус и смещение — от 1 до 3 цифр; "
     "радиус не начинается с 0, смещение — «0» или не начинается с 0"),
    ("multimode root term past 1", lambda e: attenuator.gap_multimode(5, 3, 1, 2, 1, errors=e),
     "Invalid floating point operation."),
    ("multimode n1 = n2", lambda e: attenuator.gap_multimode(1, 3, 1, 2, 2, errors=e),
     "Floating point division by zero."),
    ("angular Delta < 0", lambda e: attenuator.angular(10, 1, 2, 3, errors=e),
     "Invalid floating point operation."),
    ("angular nan medium index", lambda e: attenuator.angular(10, math.nan, 2, 1, errors=e),
     "'nan' is not a valid floating point value."),
    ("offset for 0 dB", lambda e: attenuator.radial_offset(0, 3, 1, errors=e),
     "Затухание 0 или радиус 0: окно в этом случае ничего не рассчитывает"),
    ("offset for half a decibel", lambda e: attenuator.radial_offset(0.5, 3, 1, errors=e),
     "'0.5' is not a valid integer value."),
    ("gap for n1 = 0", lambda e: attenuator.gap_distance(1, 3, 1, 0, 1, errors=e),
     "Floating point division by zero."),
    ("tilt for n0 = 0", lambda e: attenuator.tilt_angle(1, 0, 2, 1, errors=e),
     "Floating point division by zero."),
]


@pytest.mark.parametrize("call, message", [case[1:] for case in REFUSALS],
                         ids=[case[0] for case in REFUSALS])
def test_refusals_nan_or_the_windows_message(call, message):
    values = call("nan")
    assert all(math.isnan(value) for value in np.atleast_1d(values))
    with pytest.raises(attenuator.ModelError) as raised:
        call("raise")
    assert raised.value.message == message == str(raised.value)
    assert raised.value.index == ()


def test_broadcasting_gives_each_point_its_own_value():
    radius = np.array([[3], [50]])
    offset = np.arange(4)
    efficiency, loss = attenuator.radial(radius, offset, np.array([1, 2, 3, 4]))
    assert efficiency.shape == loss.shape == (2, 4)
    for (row, column), value in np.ndenumerate(loss):
        assert value == attenuator.radial(int(radius[row, 0]), column, column + 1)[1]


def test_strided_and_integer_inputs_as_contiguous_floats():
    gaps = np.arange(20)[::-2]
    radii = np.arange(1, 41).reshape(2, 20).T[::2, 1]
    expected = attenuator.gap_multimode(gaps.astype(float).copy(), radii.astype(float).copy(),
                                        1.0, 2.0, 1.0)
    assert np.array_equal(attenuator.gap_multimode(gaps, radii, 1, 2, 1), expected,
                          equal_nan=True)


def test_empty_arrays_give_empty_arrays():
    assert attenuator.angular(np.array([]), 1, 2, 1).shape == (0,)


def test_raise_names_the_first_refused_point_of_the_broadcast_arrays():
    with pytest.raises(attenuator.ModelError) as raised:
        attenuator.gap_multimode(np.array([[1, 2], [3, 5]]), 3, 1, 2, 1, errors="raise")
    assert raised.value.index == (1, 1)


@pytest.mark.parametrize("call", [
    lambda: attenuator.radial(3, 1, 5),
    lambda: attenuator.radial(3, 1, 2.5),
    lambda: attenuator.radial_offset(1, 3, 0),
    lambda: attenuator.radial_curve(3, 9),
    lambda: attenuator.angular(1, 1, 2, 1, errors="ignore"),
    lambda: attenuator.format(1, separator=";"),
], ids=["kind 5", "kind 2.5", "kind 0 of the inverse", "kind 9 of the curve", "errors ignore",
        "separator ;"])
def test_arguments_no_window_takes_are_value_errors(call):
    with pytest.raises(ValueError) as raised:
        call()
    assert not isinstance(raised.value, attenuator.ModelError)


def test_a_curve_cut_by_a_fault_ends_with_nan_or_raises_with_its_points():
    x, y = attenuator.angular_curve(4, 2, 1)
    assert len(x) == 79 and x[77] == 77 and math.isnan(x[78]) and math.isnan(y[78])
    with pytest.raises(attenuator.ModelError) as raised:
        attenuator.angular_curve(4, 2, 1, errors="raise")
    assert raised.value.message == "Invalid floating point operation."
    assert np.array_equal(raised.value.points[1], y[:78])


def test_curves_as_the_graph_window_draws_them():
    x, y = attenuator.radial_curve(3, 1)
    assert len(x) == 469
    assert list(attenuator.format(y[:2])) == ["9.26504777479022E-5", "0.00936769419405921"]
    assert x[-1] == 4.680099999999944
    x, y = attenuator.gap_single_mode_curve(3)
    assert len(x) == 5000 and attenuator.format(x[-1]) == "49.9899999999986"
    assert attenuator.format(y[100]) == "9.54242509439325"


def test_format_as_the_windows_write():
    texts = attenuator.format(np.array([[-0.0, 1e-4, 9.99e-5], [1e20, math.inf, math.nan]]), ",")
    assert texts.tolist() == [["0", "0,0001", "9,99E-5"], ["1E20", "inf", "nan"]]
    assert attenuator.format(2.5) == "2.5"


def test_help_documents_every_function():
    text = pydoc.render_doc(attenuator, renderer=pydoc.plaintext)
    for name in attenuator.__all__:
        assert name in text
        assert getattr(attenuator, name).__doc__
    assert "µm" in text and "dB" in text and "degrees" in text


# The single-mode joint against the special cases of the Gaussian overlap, written out here in
# closed form (lengths in µm, the wavelength in nm).
LG_E = 10 * math.log10(math.e)


def wave_number(wavelength_nm, medium=1):
    return 2 * math.pi * medium / (wavelength_nm * 1e-3)


def marcuse_radius(core_radius, na, wavelength_nm):
    v = wave_number(wavelength_nm) * core_radius * na
    return core_radius * (0.65 + 1.619 * v**-1.5 + 2.879 * v**-6)


def offset_alone(w1, w2, d):
    mismatch = -20 * math.log10(2 * w1 * w2 / (w1**2 + w2**2))
    return mismatch + LG_E * 2 * d**2 / (w1**2 + w2**2)


def tilt_alone(w, degrees, wavelength_nm):
    theta = math.radians(degrees)
    return LG_E * (wave_number(wavelength_nm) * theta * w) ** 2 / 4


def gap_alone(w, z, wavelength_nm, medium=1):
    return 10 * math.log10(1 + (z / (wave_number(wavelength_nm, medium) * w**2)) ** 2)


def fresnel(n1, n0):
    reflectance = ((n1 - n0) / (n1 + n0)) ** 2
    return -20 * math.log10(1 - reflectance)


JOINT_CASES = [
    ("offset 2 µm, equal fields", dict(mfd=10.4, offset=2), offset_alone(5.2, 5.2, 2)),
    ("offset 1.5 µm, mismatched fields", dict(mfd=8, mfd2=10.4, offset=1.5),
     offset_alone(4, 5.2, 1.5)),
    ("tilt 0.5 degrees at 1310 nm", dict(wavelength=1310, mfd=9.2, tilt=0.5),
     tilt_alone(4.6, 0.5, 1310)),
    ("gap 50 µm in air", dict(mfd=10.4, gap=50), gap_alone(5.2, 50, 1550)),
    ("gap 50 µm in gel", dict(mfd=10.4, gap=50, medium=1.46), gap_alone(5.2, 50, 1550, 1.46)),
    ("gap 20 µm with the reflections", dict(mfd=10.4, gap=20, fresnel=1.468),
     gap_alone(5.2, 20, 1550) + fresnel(1.468, 1)),
    ("gap 30 µm, fields by Marcuse's formula",
     dict(core_radius=4.1, na=0.12, gap=30),
     gap_alone(marcuse_radius(4.1, 0.12, 1550), 30, 1550)),
]


@pytest.mark.parametrize("arguments, expected", [case[1:] for case in JOINT_CASES],
                         ids=[case[0] for case in JOINT_CASES])
def test_joint_special_cases_in_closed_form(arguments, expected):
    efficiency, attenuation = attenuator.joint(**arguments)
    assert attenuation == pytest.approx(expected, rel=1e-12)
    assert efficiency == pytest.approx(10 ** (-expected / 10), rel=1e-12)


def test_joint_broadcasts_and_refuses_with_the_models_message():
    _, attenuation = attenuator.joint(mfd=10.4, offset=np.array([[0], [1]]),
                                      gap=np.array([0, 10, 20]))
    assert attenuation.shape == (2, 3) and attenuation[0, 0] == 0
    assert attenuation[1, 2] == attenuator.joint(mfd=10.4, offset=1, gap=20)[1]
    assert all(math.isnan(value) for value in attenuator.joint(wavelength=50))
    with pytest.raises(attenuator.ModelError) as raised:
        attenuator.joint(mfd=10.4, gap=np.array([1, -1]), errors="raise")
    assert raised.value.message == "Зазор должен быть от 0 до 10000000 мкм."
    assert raised.value.index == (1,)
    with pytest.raises(ValueError):
        attenuator.joint(mfd=10.4, core_radius=4.1, na=0.12)


def test_joint_spectrum_over_the_tables_wavelengths():
    wavelengths, attenuations = attenuator.joint_spectrum(mfd=10.4, gap=50)
    assert wavelengths[0] == 1260 and wavelengths[-1] == 1650 and 1625 in wavelengths
    for wavelength, attenuation in zip(wavelengths, attenuations):
        assert attenuation == pytest.approx(gap_alone(5.2, 50, wavelength), rel=1e-12)
    with pytest.raises(attenuator.ModelError):
        attenuator.joint_spectrum(mfd=0.5, errors="raise")


def test_spread_keeps_the_matings_whose_statistics_it_gives():
    arguments = dict(mfd=10.4, gap=20, sigma_offset=0.5, sigma_tilt=0.1, sigma_gap=2,
                     sigma_mfd=0.2, samples=20001, seed=7)
    kept = attenuator.spread(**arguments, keep_samples=True, threads=3)
    values = kept.values
    assert values.shape == (20001,) and values.dtype == np.float64
    # The order statistics are samples themselves: the same bits.
    ordered = np.sort(values)
    assert kept.median == ordered[10000]
    assert kept.percentile97 == ordered[math.ceil(0.97 * 20001) - 1]
    assert (kept.minimum, kept.maximum) == (ordered[0], ordered[-1])
    assert kept.mean == pytest.approx(values.mean(), rel=1e-13)
    assert kept.standard_deviation == pytest.approx(values.std(ddof=1), rel=1e-10)
    # In the order of the matings, whatever the threads: the first mating alone is the first.
    first = attenuator.spread(**{**arguments, "samples": 1}, keep_samples=True)
    assert first.values[0] == values[0] == first.mean
    assert attenuator.spread(**arguments).values is None
    assert attenuator.spread(**{**arguments, "mfd": 0.5}, keep_samples=True).values is None
