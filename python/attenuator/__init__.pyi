# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Types of the module attenuator: numbers or arrays in, floats for scalars, float64 arrays of
# the broadcast shape otherwise.
from typing import Literal, overload

import numpy as np
import numpy.typing as npt

_Scalar = float | int | np.floating | np.integer
_Numbers = npt.ArrayLike
_Array = npt.NDArray[np.float64]
_Errors = Literal["nan", "raise"]
_Curve = tuple[_Array, _Array]

class ModelError(ValueError):
    message: str
    index: tuple[int, ...] | None
    points: _Curve | None
    def __init__(
        self, message: str, index: tuple[int, ...] | None = ..., points: _Curve | None = ...
    ) -> None: ...

@overload
def radial(
    radius: _Scalar, offset: _Scalar, kind: _Scalar, *, errors: _Errors = ...
) -> tuple[float, float]: ...
@overload
def radial(
    radius: _Numbers, offset: _Numbers, kind: _Numbers, *, errors: _Errors = ...
) -> tuple[_Array, _Array]: ...
@overload
def gap_multimode(
    gap: _Scalar, radius: _Scalar, n0: _Scalar, n1: _Scalar, n2: _Scalar, *, errors: _Errors = ...
) -> float: ...
@overload
def gap_multimode(
    gap: _Numbers,
    radius: _Numbers,
    n0: _Numbers,
    n1: _Numbers,
    n2: _Numbers,
    *,
    errors: _Errors = ...,
) -> _Array: ...
@overload
def gap_single_mode(gap: _Scalar, radius: _Scalar, *, errors: _Errors = ...) -> float: ...
@overload
def gap_single_mode(gap: _Numbers, radius: _Numbers, *, errors: _Errors = ...) -> _Array: ...
@overload
def angular(
    angle: _Scalar, n0: _Scalar, n1: _Scalar, n2: _Scalar, *, errors: _Errors = ...
) -> float: ...
@overload
def angular(
    angle: _Numbers, n0: _Numbers, n1: _Numbers, n2: _Numbers, *, errors: _Errors = ...
) -> _Array: ...
@overload
def radial_offset(
    attenuation: _Scalar, radius: _Scalar, kind: _Scalar, *, errors: _Errors = ...
) -> float: ...
@overload
def radial_offset(
    attenuation: _Numbers, radius: _Numbers, kind: _Numbers, *, errors: _Errors = ...
) -> _Array: ...
@overload
def gap_distance(
    attenuation: _Scalar,
    radius: _Scalar,
    n0: _Scalar,
    n1: _Scalar,
    n2: _Scalar,
    *,
    errors: _Errors = ...,
) -> float: ...
@overload
def gap_distance(
    attenuation: _Numbers,
    radius: _Numbers,
    n0: _Numbers,
    n1: _Numbers,
    n2: _Numbers,
    *,
    errors: _Errors = ...,
) -> _Array: ...
@overload
def tilt_angle(
    attenuation: _Scalar, n0: _Scalar, n1: _Scalar, n2: _Scalar, *, errors: _Errors = ...
) -> float: ...
@overload
def tilt_angle(
    attenuation: _Numbers, n0: _Numbers, n1: _Numbers, n2: _Numbers, *, errors: _Errors = ...
) -> _Array: ...
def radial_curve(radius: _Scalar, kind: _Scalar, *, errors: _Errors = ...) -> _Curve: ...
def gap_multimode_curve(
    radius: _Scalar, n0: _Scalar, n1: _Scalar, n2: _Scalar, *, errors: _Errors = ...
) -> _Curve: ...
def gap_single_mode_curve(radius: _Scalar, *, errors: _Errors = ...) -> _Curve: ...
def angular_curve(n0: _Scalar, n1: _Scalar, n2: _Scalar, *, errors: _Errors = ...) -> _Curve: ...
@overload
def format(x: _Scalar, separator: Literal[".", ","] = ...) -> str: ...
@overload
def format(x: _Numbers, separator: Literal[".", ","] = ...) -> npt.NDArray[np.str_]: ...
@overload
def joint(
    *,
    wavelength: _Scalar = ...,
    mfd: _Scalar | None = ...,
    mfd2: _Scalar | None = ...,
    core_radius: _Scalar | None = ...,
    na: _Scalar | None = ...,
    medium: _Scalar = ...,
    offset: _Scalar = ...,
    gap: _Scalar = ...,
    tilt: _Scalar = ...,
    fresnel: _Scalar | None = ...,
    errors: _Errors = ...,
) -> tuple[float, float]: ...
@overload
def joint(
    *,
    wavelength: _Numbers = ...,
    mfd: _Numbers | None = ...,
    mfd2: _Numbers | None = ...,
    core_radius: _Numbers | None = ...,
    na: _Numbers | None = ...,
    medium: _Numbers = ...,
    offset: _Numbers = ...,
    gap: _Numbers = ...,
    tilt: _Numbers = ...,
    fresnel: _Numbers | None = ...,
    errors: _Errors = ...,
) -> tuple[_Array, _Array]: ...
@overload
def joint_solve(
    attenuation: _Scalar,
    variable: Literal["offset", "gap", "tilt"],
    *,
    wavelength: _Scalar = ...,
    mfd: _Scalar | None = ...,
    mfd2: _Scalar | None = ...,
    core_radius: _Scalar | None = ...,
    na: _Scalar | None = ...,
    medium: _Scalar = ...,
    offset: _Scalar = ...,
    gap: _Scalar = ...,
    tilt: _Scalar = ...,
    fresnel: _Scalar | None = ...,
    errors: _Errors = ...,
) -> float: ...
@overload
def joint_solve(
    attenuation: _Numbers,
    variable: Literal["offset", "gap", "tilt"],
    *,
    wavelength: _Numbers = ...,
    mfd: _Numbers | None = ...,
    mfd2: _Numbers | None = ...,
    core_radius: _Numbers | None = ...,
    na: _Numbers | None = ...,
    medium: _Numbers = ...,
    offset: _Numbers = ...,
    gap: _Numbers = ...,
    tilt: _Numbers = ...,
    fresnel: _Numbers | None = ...,
    errors: _Errors = ...,
) -> _Array: ...
def joint_spectrum(
    *,
    mfd: _Scalar | None = ...,
    mfd2: _Scalar | None = ...,
    core_radius: _Scalar | None = ...,
    na: _Scalar | None = ...,
    medium: _Scalar = ...,
    offset: _Scalar = ...,
    gap: _Scalar = ...,
    tilt: _Scalar = ...,
    fresnel: _Scalar | None = ...,
    errors: _Errors = ...,
) -> _Curve: ...

class Spread:
    error: str | None
    samples: int
    mean: float
    standard_deviation: float
    median: float
    quartile1: float
    quartile3: float
    percentile97: float
    minimum: float
    maximum: float
    grade: str | None
    histogram: tuple[_Array, npt.NDArray[np.uint64]]
    values: _Array | None

def spread(
    *,
    wavelength: _Scalar = ...,
    mfd: _Scalar | None = ...,
    mfd2: _Scalar | None = ...,
    core_radius: _Scalar | None = ...,
    na: _Scalar | None = ...,
    medium: _Scalar = ...,
    offset: _Scalar = ...,
    gap: _Scalar = ...,
    tilt: _Scalar = ...,
    fresnel: _Scalar | None = ...,
    sigma_offset: _Scalar = ...,
    sigma_tilt: _Scalar = ...,
    sigma_gap: _Scalar = ...,
    sigma_mfd: _Scalar = ...,
    samples: int = ...,
    seed: int = ...,
    threads: int | None = ...,
    bin_width: _Scalar | None = ...,
    keep_samples: bool = ...,
    errors: _Errors = ...,
) -> Spread: ...
