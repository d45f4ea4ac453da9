# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The attenuator model: optical loss at a joint of two fibres, digit for digit as the windows.

Each function takes numbers or numpy arrays, broadcast against each other as numpy does, and
returns floats for scalars, float64 arrays otherwise. A number stands for the text a window's
field would hold: where the window computes, the value is the one it shows (format() writes it
as the window does); where the window shows an error, a warning or does nothing, the value is
nan, and errors="raise" raises ModelError with the window's message instead.

Units: radius, offset and gap in micrometres (µm), angles in degrees, attenuation in dB;
n0, n1 and n2 are the refractive indices of the medium, the core and the cladding. kind is the
radial fibre kind, numbered as attenuator-cli numbers it:

    1  step-index profile, uniform excitation of the modes (k = 0.64)
    2  step-index profile, cladding modes taken into account (k = 0.5)
    3  graded-index profile, uniform excitation of the modes (k = 0.85)
    4  graded-index profile, cladding modes taken into account (k = 0.75)

Direct problems: radial, gap_multimode, gap_single_mode, angular.
Inverse problems: radial_offset, gap_distance, tilt_angle.
Loss curves, as the graph window draws them: radial_curve, gap_multimode_curve,
gap_single_mode_curve, angular_curve.
The single-mode joint (Gaussian mode fields, Marcuse 1977): joint, joint_solve,
joint_spectrum, and its spread over tolerances: spread.
Texts: format.
"""

import numpy as _np

from . import _attenuator

__all__ = [
    "ModelError",
    "radial",
    "gap_multimode",
    "gap_single_mode",
    "angular",
    "radial_offset",
    "gap_distance",
    "tilt_angle",
    "radial_curve",
    "gap_multimode_curve",
    "gap_single_mode_curve",
    "angular_curve",
    "joint",
    "joint_solve",
    "joint_spectrum",
    "Spread",
    "spread",
    "format",
]

_ERRORS = ("nan", "raise")


class ModelError(ValueError):
    """A point where the window shows an error box, a warning or nothing.

    str(error) and error.message are the window's text ("Floating point division by zero.");
    error.index is the point's index in the broadcast arrays (() for scalars), error.points the
    (x, y) points of a curve before its fault (None for other functions).
    """

    def __init__(self, message, index=None, points=None):
        super().__init__(message)
        self.message = message
        self.index = index
        self.points = points


def _stops_at_error(errors):
    if errors not in _ERRORS:
        raise ValueError(f'errors: "nan" or "raise", not {errors!r}')
    return errors == "raise"


def _points(compute, arguments, errors):
    """compute over the arguments broadcast, as floats or arrays of the broadcast shape."""
    stop = _stops_at_error(errors)
    arrays = [_np.asarray(argument, dtype=_np.float64) for argument in arguments]
    shape = _np.broadcast_shapes(*(array.shape for array in arrays))
    flat = []
    for array in arrays:
        if array.size != 1 and array.shape != shape:
            array = _np.broadcast_to(array, shape)
        flat.append(_np.ascontiguousarray(array).reshape(-1))
    *results, stopped = compute(*flat, stop)
    if stopped is not None:
        index, message = stopped
        raise ModelError(message, tuple(int(i) for i in _np.unravel_index(index, shape)))
    if not shape:
        return tuple(float(result[0]) for result in results)
    return tuple(result.reshape(shape) for result in results)


def _value(compute, arguments, errors):
    return _points(compute, arguments, errors)[0]


def _curve(computed, errors):
    x, y, fault = computed
    if fault is None:
        return x, y
    if _stops_at_error(errors):
        raise ModelError(fault, points=(x, y))
    return _np.append(x, _np.nan), _np.append(y, _np.nan)


def radial(radius, offset, kind, *, errors="nan"):
    """Radial offset: (coupling efficiency, attenuation in dB) of fibres offset sideways.

    radius: core radius a, µm (the window takes 1 to 999); offset: x, µm (0 to 999, at most the
    core diameter 2a); kind: the fibre kind, 1 to 4 (see the module's help).
    Where the joint passes nothing (efficiency <= 0, "полное затухание" in the window) the
    attenuation is inf. Returns a pair of floats, or of arrays of the broadcast shape.
    """
    return _points(_attenuator.radial, (radius, offset, kind), errors)


def gap_multimode(gap, radius, n0, n1, n2, *, errors="nan"):
    """Axial gap, multimode fibre: the attenuation in dB.

    gap: z between the end faces, µm (0 to 999); radius: core radius a, µm (1 to 999);
    n0, n1, n2: the indices of the medium, the core and the cladding (one digit each, as the
    window's fields). nan where the window faults, for instance "Invalid floating point
    operation." when the root term passes 1.
    """
    return _value(_attenuator.gap_multimode, (gap, radius, n0, n1, n2), errors)


def gap_single_mode(gap, radius, *, errors="nan"):
    """Axial gap, single-mode fibre: the attenuation in dB, as the window shows it.

    gap: z between the end faces, µm (0 to 999); radius: core radius a, µm (1 to 999).
    The value is the mended form the window and its curve share (about +6.02 dB at z = 0).
    """
    return _value(_attenuator.gap_single_mode, (gap, radius), errors)


def angular(angle, n0, n1, n2, *, errors="nan"):
    """Angular misalignment: the attenuation in dB for a tilt between the fibre axes.

    angle: the tilt θ, degrees (turned into radians by dividing by 57, as the model does);
    n0, n1, n2: the indices of the medium, the core and the cladding, any numbers.
    """
    return _value(_attenuator.angular, (angle, n0, n1, n2), errors)


def radial_offset(attenuation, radius, kind, *, errors="nan"):
    """Inverse radial offset: the offset x in µm that gives the attenuation.

    attenuation: A, whole dB (0 is refused, as the window does nothing for it; negative values
    give negative offsets); radius: core radius a, µm, a whole number other than 0; kind: 1 to 4.
    """
    return _value(_attenuator.radial_offset, (attenuation, radius, kind), errors)


def gap_distance(attenuation, radius, n0, n1, n2, *, errors="nan"):
    """Inverse axial gap (multimode fibre): the gap z in µm that gives the attenuation.

    attenuation: A, whole dB (not 0); radius: core radius a, µm (not 0); n0, n1, n2: whole
    indices of the medium, the core and the cladding.
    """
    return _value(_attenuator.gap_distance, (attenuation, radius, n0, n1, n2), errors)


def tilt_angle(attenuation, n0, n1, n2, *, errors="nan"):
    """Inverse angular misalignment: the tilt in whole degrees that gives the attenuation.

    attenuation: A, dB, any number (the window's list offers 0.1 to 5); n0, n1, n2: whole
    indices of the medium, the core and the cladding. The angle is not capped at 90.
    """
    return _value(_attenuator.tilt_angle, (attenuation, n0, n1, n2), errors)


_CURVE_RETURNS = """
    Returns (x, y), float arrays of the points the graph window draws, in order. A fault ends
    the curve: the arrays hold the points before it and then one point (nan, nan); with
    errors="raise" ModelError is raised instead, its points attribute holding those before it.
    """


def radial_curve(radius, kind, *, errors="nan"):
    return _curve(_attenuator.radial_curve(radius, kind), errors)


def gap_multimode_curve(radius, n0, n1, n2, *, errors="nan"):
    return _curve(_attenuator.gap_multimode_curve(radius, n0, n1, n2), errors)


def gap_single_mode_curve(radius, *, errors="nan"):
    return _curve(_attenuator.gap_single_mode_curve(radius), errors)


def angular_curve(n0, n1, n2, *, errors="nan"):
    return _curve(_attenuator.angular_curve(n0, n1, n2), errors)


radial_curve.__doc__ = (
    """Radial offset loss curve: x = offset in µm from 0.0001 by 0.01, y = attenuation in dB.

    radius: core radius a, µm, a whole number; kind: 1 to 4. The curve ends below a / k, where
    the joint would pass nothing; more than 1000000 points are refused.
    """
    + _CURVE_RETURNS
)
gap_multimode_curve.__doc__ = (
    """Axial gap loss curve, multimode fibre: x = gap in µm from 0 by 0.01, y = attenuation in dB.

    radius: core radius a, µm; n0, n1, n2: whole indices of the medium, the core and the
    cladding. The curve ends with the first point whose root term reaches 0.99 (about 20 dB).
    """
    + _CURVE_RETURNS
)
gap_single_mode_curve.__doc__ = (
    """Axial gap loss curve, single-mode fibre: 5000 points, x = gap in µm from 0 to 49.99,
    y = attenuation in dB.

    radius: core radius a, µm, a whole number.
    """
    + _CURVE_RETURNS
)
angular_curve.__doc__ = (
    """Angular misalignment loss curve: 91 points, x = tilt 0 to 90 degrees, y = attenuation in dB.

    n0, n1, n2: the indices of the medium, the core and the cladding, any numbers.
    """
    + _CURVE_RETURNS
)


_JOINT_FIBRES = {"standard": 0, "one diameter": 1, "two diameters": 2, "core": 3}


def _joint_arguments(wavelength, mfd, mfd2, core_radius, na, medium, offset, gap, tilt,
                     fresnel):
    """The joint's ten numbers (nan where not given), its fibres' form and whether the
    reflections count."""
    if mfd2 is not None and mfd is None:
        raise ValueError("mfd2 needs mfd: the first fibre's mode field diameter")
    if (core_radius is None) != (na is None):
        raise ValueError("core_radius and na go together")
    if mfd is not None and core_radius is not None:
        raise ValueError("a fibre is given by mfd or by core_radius and na, not by both")
    if mfd2 is not None:
        fibres = "two diameters"
    elif mfd is not None:
        fibres = "one diameter"
    elif core_radius is not None:
        fibres = "core"
    else:
        fibres = "standard"
    numbers = [wavelength, mfd, mfd2, core_radius, na, medium, offset, gap, tilt, fresnel]
    numbers = [_np.nan if number is None else number for number in numbers]
    return numbers, _JOINT_FIBRES[fibres], fresnel is not None


def joint(*, wavelength=1550, mfd=None, mfd2=None, core_radius=None, na=None, medium=1,
          offset=0, gap=0, tilt=0, fresnel=None, errors="nan"):
    """Single-mode joint: (coupling efficiency, attenuation in dB) of two Gaussian mode fields.

    wavelength: λ, nm (100 to 100000); the fibres: mfd, the mode field diameter of both in µm
    (1 to 1000), with mfd2 the second fibre's; or core_radius in µm and na, both fibres'
    step-index core by Marcuse's w/a = 0.65 + 1.619 V^-1.5 + 2.879 V^-6 (close to the exact
    mode for 0.8 < V < 2.5); neither: the standard G.652 fibre's equivalent (a = 4.1 µm,
    NA = 0.12). medium: n0 of the gap (1 to 5); offset: µm; gap: z, µm; tilt: degrees, in the
    plane of the offset (θ > 0 turns the second fibre away on the offset's side); fresnel: n1
    of the cores, for the reflections at both faces across a gap (none: no reflection loss).
    Every number may be an array; nan where the model refuses an input, with its message.
    """
    numbers, fibres, with_fresnel = _joint_arguments(
        wavelength, mfd, mfd2, core_radius, na, medium, offset, gap, tilt, fresnel)
    return _points(
        lambda *flat: _attenuator.joint(*flat[:-1], fibres, with_fresnel, flat[-1]),
        numbers, errors)


_JOINT_UNKNOWNS = {"offset": 0, "gap": 1, "tilt": 2}


def joint_solve(attenuation, variable, *, wavelength=1550, mfd=None, mfd2=None,
                core_radius=None, na=None, medium=1, offset=0, gap=0, tilt=0, fresnel=None,
                errors="nan"):
    """Inverse single-mode joint: the offset or gap (µm) or tilt (degrees) that gives the
    attenuation (dB) with the rest of the joint fixed, the smallest from 0 on.

    variable: "offset", "gap" or "tilt"; the joint as for joint() (the solved variable's own
    argument is not used). nan where the attenuation is not reached, with the window's reason
    ("Затухание 80.0000 дБ недостижимо: ...").
    """
    if variable not in _JOINT_UNKNOWNS:
        raise ValueError(f'variable: "offset", "gap" or "tilt", not {variable!r}')
    numbers, fibres, with_fresnel = _joint_arguments(
        wavelength, mfd, mfd2, core_radius, na, medium, offset, gap, tilt, fresnel)
    return _value(
        lambda *flat: _attenuator.joint_solve(*flat[:-1], fibres, with_fresnel,
                                              _JOINT_UNKNOWNS[variable], flat[-1]),
        [attenuation, *numbers], errors)


def joint_spectrum(*, mfd=None, mfd2=None, core_radius=None, na=None, medium=1, offset=0,
                   gap=0, tilt=0, fresnel=None, errors="nan"):
    """The single-mode joint's attenuation across wavelengths: (wavelengths in nm, dB).

    The spectrum table's wavelengths, 1260 to 1650 nm every 10 nm and 1625 nm; the joint as
    for joint(), each argument a number. A refused input gives empty arrays (errors="nan") or
    ModelError with the model's message.
    """
    numbers, fibres, with_fresnel = _joint_arguments(
        1550, mfd, mfd2, core_radius, na, medium, offset, gap, tilt, fresnel)
    wavelengths, attenuations, fault = _attenuator.joint_spectrum(
        [float(number) for number in numbers], fibres, with_fresnel)
    if fault is not None and _stops_at_error(errors):
        raise ModelError(fault, ())
    _stops_at_error(errors)
    return wavelengths, attenuations


class Spread:
    """The spread of a joint's attenuation over random matings (spread()).

    samples: the number of matings; mean, standard_deviation (n - 1), median, quartile1,
    quartile3, percentile97 (nearest rank), minimum, maximum: dB; grade: the IEC 61755-1
    random-mating grade, "B", "C", "D" or "ниже D"; histogram: (edges in dB, counts), a bin
    from each edge to the next; values: each mating's attenuation in dB, in the order of the
    matings, when spread() was asked for them (keep_samples=True), else None. A refused spread
    has nan statistics, no grade (None), an empty histogram, and error, its message (None
    otherwise).
    """

    _STATISTICS = ("mean", "standard_deviation", "median", "quartile1", "quartile3",
                   "percentile97", "minimum", "maximum")

    def __init__(self, result):
        self.error = result.get("fault")
        self.samples = result.get("samples", 0)
        for name in self._STATISTICS:
            setattr(self, name, result.get(name, _np.nan))
        self.grade = result.get("grade")
        self.histogram = (result.get("edges", _np.empty(0)),
                          result.get("counts", _np.empty(0, dtype=_np.uint64)))
        self.values = result.get("values")

    def __repr__(self):
        if self.error is not None:
            return f"Spread(error={self.error!r})"
        shown = ", ".join(f"{name}={getattr(self, name):.4f}" for name in self._STATISTICS)
        return f"Spread(samples={self.samples}, {shown}, grade={self.grade!r})"


def spread(*, wavelength=1550, mfd=None, mfd2=None, core_radius=None, na=None, medium=1,
           offset=0, gap=0, tilt=0, fresnel=None, sigma_offset=0, sigma_tilt=0, sigma_gap=0,
           sigma_mfd=0, samples=1_000_000, seed=1, threads=None, bin_width=None,
           keep_samples=False, errors="nan"):
    """The spread of the single-mode joint's attenuation over tolerances: a Spread.

    The nominal joint as for joint() (numbers, not arrays); the standard deviations of each
    fibre's core offset per axis (sigma_offset, µm) and tilt per axis (sigma_tilt, degrees), of
    the gap (sigma_gap, µm; a gap below 0 counts as 0) and of each fibre's MFD (sigma_mfd, µm);
    samples: random matings, 1 to 100000000; seed: the same seed gives the same statistics on
    any number of threads (threads: None, every usable processor); bin_width: the histogram's,
    dB (None: chosen from the data); keep_samples: also each mating's attenuation, as
    Spread.values (8 bytes a mating). Runs with the interpreter's lock released.
    """
    numbers, fibres, with_fresnel = _joint_arguments(
        wavelength, mfd, mfd2, core_radius, na, medium, offset, gap, tilt, fresnel)
    stop = _stops_at_error(errors)
    result = Spread(_attenuator.joint_spread(
        [float(number) for number in numbers],
        [float(sigma_offset), float(sigma_tilt), float(sigma_gap), float(sigma_mfd),
         float(samples), float(seed)],
        fibres, with_fresnel, threads, bin_width, bool(keep_samples)))
    if result.error is not None and stop:
        raise ModelError(result.error, ())
    return result


def format(x, separator="."):
    """The program's text of a value: 15 significant digits, as the windows show it.

    Rounded half up at the 15th digit, trailing zeros dropped, fixed notation from 0.0001 to
    10^15, else "1.41428082744607E-5"; zero of either sign "0". separator: "." or ",".
    inf, -inf and nan, which no window shows, are "inf", "-inf" and "nan".
    A str for a scalar, a numpy array of str of x's shape for an array.
    """
    if separator not in (".", ","):
        raise ValueError(f'separator: "." or ",", not {separator!r}')
    array = _np.asarray(x, dtype=_np.float64)
    texts = _attenuator.format(_np.ascontiguousarray(array).reshape(-1), separator)
    if not array.shape:
        return texts[0]
    return _np.array(texts, dtype=str).reshape(array.shape)
