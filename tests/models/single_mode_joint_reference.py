#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values of single_mode_joint_tests.cpp, worked independently of the C++ code.

The coupling is the overlap integral itself, integrated numerically with mpmath at 40 digits
(not the closed form): the Gaussian beam of the first fibre after the gap (textbook w(z), R(z)),
times the conjugate of the second fibre's mode, offset by d and turned by θ, per axis. The
special cases are checked against their textbook formulas on the way; Fresnel and Marcuse are
their formulas. Run: python3 this_file; it prints the table rows and the checks."""
import mpmath as mp

mp.mp.dps = 40


def beam_field(x, w1, k, z):
    """The first fibre's mode after a gap z: exp(−x²/w(z)² − i·k·x²/(2R)), exp(−i·k·z) waves."""
    if z == 0:
        return mp.exp(-x**2 / w1**2)
    z_r = k * w1**2 / 2
    w = w1 * mp.sqrt(1 + (z / z_r)**2)
    radius = z * (1 + (z_r / z)**2)
    return mp.exp(-x**2 / w**2 - 1j * k * x**2 / (2 * radius))


def fibre_mode(x, w2, k, d, theta):
    """The second fibre's mode, centred at d and pointing at the angle θ towards +x."""
    return mp.exp(-(x - d)**2 / w2**2 - 1j * k * theta * x)


def axis_efficiency(w1, w2, k, z, d, theta):
    def overlap(x):
        return mp.conj(beam_field(x, w1, k, z)) * fibre_mode(x, w2, k, d, theta)

    span = 12 * max(w1, w2) * (1 + z / (k * w1**2)) + abs(d)
    points = mp.linspace(-span, span, 41)
    coupled = mp.quad(overlap, points)
    first = mp.quad(lambda x: abs(beam_field(x, w1, k, z))**2, points)
    second = mp.quad(lambda x: abs(fibre_mode(x, w2, k, d, theta))**2, points)
    return abs(coupled)**2 / (first * second)


def attenuation(wavelength_nm, w1, w2, n0=1, dx=0, dy=0, z=0, tilt_x=0, tilt_y=0, n1=None):
    k = 2 * mp.pi * n0 / (mp.mpf(wavelength_nm) / 1000)
    eta = (axis_efficiency(w1, w2, k, z, dx, mp.radians(tilt_x)) *
           axis_efficiency(w1, w2, k, z, dy, mp.radians(tilt_y)))
    if n1 is not None and z > 0:
        reflectance = ((n1 - n0) / (n1 + n0))**2
        eta *= (1 - reflectance)**2
    return -10 * mp.log10(eta)


def marcuse_radius(a, na, wavelength_nm):
    v = 2 * mp.pi * a * na / (mp.mpf(wavelength_nm) / 1000)
    return a * (mp.mpf("0.65") + mp.mpf("1.619") / v**1.5 + mp.mpf("2.879") / v**6), v


def check(name, value, formula):
    assert abs(value - formula) < mp.mpf(10)**-25 * (1 + abs(formula)), (name, value, formula)
    print(f"# {name}: overlap agrees with its textbook formula")


def special_case_checks():
    lam = 1550
    k = 2 * mp.pi / (mp.mpf(lam) / 1000)
    w1, w2 = mp.mpf("5.2"), mp.mpf("4.6")
    mismatch = -20 * mp.log10(2 * w1 * w2 / (w1**2 + w2**2))
    check("offset alone with mismatch", attenuation(lam, w1, w2, dx=mp.mpf("1.5")),
          10 / mp.log(10) * mp.mpf("1.5")**2 * 2 / (w1**2 + w2**2) + mismatch)
    theta = mp.radians(mp.mpf("0.5"))
    check("tilt alone", attenuation(lam, w1, w2, tilt_x=mp.mpf("0.5")),
          -10 * mp.log10(mp.exp(-(k * theta)**2 * w1**2 * w2**2 / (2 * (w1**2 + w2**2)))) +
          mismatch)
    check("gap alone", attenuation(lam, w1, w1, z=50),
          -10 * mp.log10(1 / (1 + (50 / (k * w1**2))**2)))


ROWS = [
    # name, arguments of attenuation()
    ("equal fibres, nothing misaligned", dict(wavelength_nm=1550, w1=5.2, w2=5.2)),
    ("mismatch alone 10.4 and 9.2", dict(wavelength_nm=1550, w1=5.2, w2=4.6)),
    ("offset alone 2 um", dict(wavelength_nm=1550, w1=5.2, w2=5.2, dx=2)),
    ("offset 1.5 um with mismatch", dict(wavelength_nm=1550, w1=5.2, w2=4.6, dx=1.5)),
    ("offset along y", dict(wavelength_nm=1550, w1=5.2, w2=4.6, dy=1.5)),
    ("tilt alone 0.5 deg", dict(wavelength_nm=1550, w1=5.2, w2=5.2, tilt_x=0.5)),
    ("tilt 0.5 deg in gel n0 1.46 with mismatch",
     dict(wavelength_nm=1310, w1=4.6, w2=5.2, n0=1.46, tilt_y=0.5)),
    ("gap alone 50 um", dict(wavelength_nm=1550, w1=5.2, w2=5.2, z=50)),
    ("gap 120 um at 1310", dict(wavelength_nm=1310, w1=4.6, w2=4.6, z=120)),
    ("gap 80 um unequal fibres", dict(wavelength_nm=1550, w1=4.6, w2=5.2, z=80)),
    ("gap 30 um with Fresnel n1 1.468", dict(wavelength_nm=1550, w1=5.2, w2=5.2, z=30, n1=1.468)),
    ("gap 30 um in gel with Fresnel", dict(wavelength_nm=1550, w1=5.2, w2=5.2, n0=1.45, z=30,
                                           n1=1.468)),
    ("offset 3 tilt +1 deg gap 40", dict(wavelength_nm=1550, w1=5.2, w2=5.2, dx=3, z=40,
                                         tilt_x=1)),
    ("offset 3 tilt -1 deg gap 40", dict(wavelength_nm=1550, w1=5.2, w2=5.2, dx=3, z=40,
                                         tilt_x=-1)),
    ("offset x tilt y gap 25", dict(wavelength_nm=1625, w1=5.4, w2=4.9, dx=2, z=25, tilt_y=0.7)),
    ("everything on both axes", dict(wavelength_nm=1310, w1=4.6, w2=5.0, n0=1.2, dx=1, dy=-0.8,
                                     z=60, tilt_x=0.3, tilt_y=-0.4, n1=1.4675)),
    ("offset 40 um: a loss beyond 250 dB", dict(wavelength_nm=1550, w1=5.2, w2=5.2, dx=40)),
]


def main():
    special_case_checks()
    plus = attenuation(1550, 5.2, 5.2, dx=3, z=40, tilt_x=1)
    minus = attenuation(1550, 5.2, 5.2, dx=3, z=40, tilt_x=-1)
    assert plus < minus
    print("# tilt towards the offset's side loses less across a gap")
    print("// rows: name, expected A in dB")
    for name, arguments in ROWS:
        converted = {key: (None if value is None else mp.mpf(str(value)))
                     for key, value in arguments.items()}
        print(f'    {{"{name}", {mp.nstr(attenuation(**converted), 17)}}},')
    reflectance = ((mp.mpf("1.468") - 1) / (mp.mpf("1.468") + 1))**2
    print(f"// Fresnel n1 1.468 in air: {mp.nstr(-10 * mp.log10((1 - reflectance)**2), 17)} dB")
    for wavelength in (1310, 1550):
        w, v = marcuse_radius(mp.mpf("4.1"), mp.mpf("0.12"), wavelength)
        print(f"// Marcuse a 4.1 NA 0.12 at {wavelength}: w {mp.nstr(w, 17)} V {mp.nstr(v, 17)}")
    w, v = marcuse_radius(mp.mpf("3"), mp.mpf("0.1"), 1625)
    print(f"// Marcuse a 3 NA 0.1 at 1625: w {mp.nstr(w, 17)} V {mp.nstr(v, 17)}")


if __name__ == "__main__":
    main()
