// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/detail/portable_math.h"

#include <bit>
#include <cstdint>
#include <limits>

// The reductions and polynomials are those of Sun's fdlibm (e_exp.c, e_log.c): x = k·ln2 + r,
// with ln2 split so that k·ln2_hi is exact, and e^r or ln(1 + f) from a minimax polynomial in r²
// or s² with s = f / (2 + f).

namespace models::detail {
namespace {

constexpr double ln2Hi = 6.93147180369123816490e-01; // 0x3FE62E42FEE00000
constexpr double ln2Lo = 1.90821492927058770002e-10; // 0x3DEA39EF35793C76
constexpr double inverseLn2 = 1.44269504088896338700e+00;

constexpr std::uint64_t exponentMask = 0x7FF0000000000000;
constexpr std::uint64_t mantissaMask = 0x000FFFFFFFFFFFFF;
constexpr int exponentBias = 1023;
constexpr int mantissaBits = 52;

// 2^k for a normal power, -1022 <= k <= 1023, built from its bits.
double powerOfTwo(int k) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(k + exponentBias) << mantissaBits);
}

// y·2^k for 1/2 <= y < 2 and -1075 <= k <= 1024, one rounding at most (in the subnormal range).
double scaleByPowerOfTwo(double y, int k) {
    if (k > 1023)
        return y * powerOfTwo(1023) * powerOfTwo(k - 1023);
    if (k < -1021)
        return y * powerOfTwo(k + 1000) * powerOfTwo(-1000);
    return y * powerOfTwo(k);
}

// e^r for |r| <= ln2/2 as 1 + r + r·c/(2 − c), c = r − r²·P(r²); hi − lo = r.
double reducedExp(double hi, double lo, int k) {
    constexpr double p1 = 1.66666666666666019037e-01;
    constexpr double p2 = -2.77777777770155933842e-03;
    constexpr double p3 = 6.61375632143793436117e-05;
    constexpr double p4 = -1.65339022054652515390e-06;
    constexpr double p5 = 4.13813679705723846039e-08;
    const double r = hi - lo;
    const double t = r * r;
    const double c = r - t * (p1 + t * (p2 + t * (p3 + t * (p4 + t * p5))));
    if (k == 0)
        return 1.0 - ((r * c) / (c - 2.0) - r);
    const double y = 1.0 - ((lo - (r * c) / (2.0 - c)) - hi);
    return scaleByPowerOfTwo(y, k);
}

} // namespace

double portableExp(double x) {
    constexpr double overflowThreshold = 7.09782712893383973096e+02;
    constexpr double underflowThreshold = -7.45133219101941108420e+02;
    constexpr double halfLn2 = 0.5 * 6.93147180559945309417e-01;
    constexpr double tiny = 0x1p-28;
    if (x != x)
        return x;
    if (x > overflowThreshold)
        return std::numeric_limits<double>::infinity();
    if (x < underflowThreshold)
        return 0.0;
    const double magnitude = x < 0 ? -x : x;
    if (magnitude < tiny)
        return 1.0 + x;
    if (magnitude <= halfLn2)
        return reducedExp(x, 0.0, 0);
    // k = x/ln2 rounded to the nearest integer (half away from zero).
    const int k = static_cast<int>(inverseLn2 * x + (x < 0 ? -0.5 : 0.5));
    const double kAsDouble = k;
    return reducedExp(x - kAsDouble * ln2Hi, kAsDouble * ln2Lo, k);
}

double portableLog(double x) {
    constexpr double lg1 = 6.666666666666735130e-01;
    constexpr double lg2 = 3.999999999940941908e-01;
    constexpr double lg3 = 2.857142874366239149e-01;
    constexpr double lg4 = 2.222219843214978396e-01;
    constexpr double lg5 = 1.818357216161805012e-01;
    constexpr double lg6 = 1.531383769920937332e-01;
    constexpr double lg7 = 1.479819860511658591e-01;
    if (x != x || x < 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0)
        return -std::numeric_limits<double>::infinity();
    if (x == std::numeric_limits<double>::infinity())
        return x;
    int k = 0;
    if (x < std::numeric_limits<double>::min()) {
        x *= 0x1p54;
        k -= 54;
    }
    std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    k += static_cast<int>((bits & exponentMask) >> mantissaBits) - exponentBias;
    std::uint64_t mantissa = bits & mantissaMask;
    // Bring 1 + f into [sqrt(2)/2, sqrt(2)): mantissas from sqrt(2) on belong to the next power.
    constexpr std::uint64_t sqrtTwoMantissa = 0x6A09E667F3BCD;
    if (mantissa >= sqrtTwoMantissa) {
        ++k;
        bits = mantissa | (static_cast<std::uint64_t>(exponentBias - 1) << mantissaBits);
    } else {
        bits = mantissa | (static_cast<std::uint64_t>(exponentBias) << mantissaBits);
    }
    const double f = std::bit_cast<double>(bits) - 1.0;
    const double kAsDouble = k;
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double odd = w * (lg2 + w * (lg4 + w * lg6));
    const double even = z * (lg1 + w * (lg3 + w * (lg5 + w * lg7)));
    const double r = even + odd;
    const double halfSquare = 0.5 * f * f;
    return kAsDouble * ln2Hi - ((halfSquare - (s * (halfSquare + r) + kAsDouble * ln2Lo)) - f);
}

} // namespace models::detail
