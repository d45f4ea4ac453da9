// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/single_mode_joint.h"

#include "models/detail/curve_sampling.h"
#include "models/detail/portable_math.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace models {
namespace {

using detail::portableLog;

constexpr double pi = 3.14159265358979323846;
constexpr double radiansPerDegree = pi / 180;
// A = −10·lg η = −(10 / ln 10)·ln η.
constexpr double decibelsPerNeper = 4.34294481903251827651;
constexpr double micrometresPerNanometre = 1e-3;

// The inputs' ranges: wide enough for any fibre, narrow enough that nothing overflows.
constexpr double lowestWavelength = 100;
constexpr double highestWavelength = 100'000;
constexpr double lowestFibreLength = 1;
constexpr double highestFibreLength = 1000;
constexpr double lowestAperture = 0.001;
constexpr double highestIndex = 5;
constexpr double highestOffset = 100'000;
constexpr double highestGap = 10'000'000;
constexpr double tiltBound = 90;

void requireWithin(double value, double lowest, double highest, const char* message) {
    if (!(value >= lowest && value <= highest))
        throw JointInputError(message);
}

double square(double x) {
    return x * x;
}

// ln η of the overlap integral for one geometry (radians, µm).
struct OverlapGeometry {
    double k;
    double w1;
    double w2;
    double dx;
    double dy;
    double z;
    double thetaX;
    double thetaY;
};

double logOverlapEfficiency(const OverlapGeometry& g) {
    const double w1Square = g.w1 * g.w1;
    const double w2Square = g.w2 * g.w2;
    const double rayleighRange = g.k * w1Square / 2;
    const double beamSquare = w1Square * (1 + square(g.z / rayleighRange));
    const double inverseCurvature = g.z / (g.z * g.z + rayleighRange * rayleighRange);
    const double a2 = 1 / w2Square;
    // a1 + a2 = p + i·q
    const double p = 1 / beamSquare + a2;
    const double q = -g.k * inverseCurvature / 2;
    const double sumSquare = p * p + q * q;
    // Σ (2·a2·d − i·k·θ)² = numeratorReal + i·numeratorImaginary
    const double numeratorReal = square(2 * a2 * g.dx) - square(g.k * g.thetaX) +
                                 square(2 * a2 * g.dy) - square(g.k * g.thetaY);
    const double numeratorImaginary = -4 * a2 * g.k * (g.dx * g.thetaX + g.dy * g.thetaY);
    const double realX = (numeratorReal * p + numeratorImaginary * q) / (4 * sumSquare) -
                         a2 * (g.dx * g.dx + g.dy * g.dy);
    // 4 / (w(z)²·w2²·|a1 + a2|²) from the ratio t = w(z)/w2, so that equal fields give 1 exactly:
    // w(z)·w2·(a1 + a2) = t + 1/t + i·q·w(z)·w2.
    const double beam = std::sqrt(beamSquare);
    const double ratio = beam / g.w2;
    const double ratioSum = ratio + 1 / ratio;
    const double scaledImaginary = q * beam * g.w2;
    const double normalisation = 4 / (ratioSum * ratioSum + scaledImaginary * scaledImaginary);
    const double logEfficiency = 2 * realX + portableLog(normalisation);
    // The overlap of two normalised fields passes at most all: a rounding above 0 is 0.
    return std::min(logEfficiency, 0.0);
}

// −10·lg T of the two faces' reflections, T = (1 − R)².
double fresnelLoss(const SingleModeJoint& joint) {
    if (!joint.coreIndex || !(joint.gap > 0))
        return 0;
    const double reflectance =
        square((*joint.coreIndex - joint.mediumIndex) / (*joint.coreIndex + joint.mediumIndex));
    return -decibelsPerNeper * 2 * portableLog(1 - reflectance);
}

void checkGeometry(const SingleModeJoint& joint) {
    requireWithin(joint.wavelength, lowestWavelength, highestWavelength,
                  "Длина волны должна быть от 100 до 100000 нм");
    requireWithin(joint.mediumIndex, 1, highestIndex,
                  "Показатель преломления среды должен быть от 1 до 5");
    if (joint.coreIndex)
        requireWithin(*joint.coreIndex, 1, highestIndex,
                      "Показатель преломления сердцевины должен быть от 1 до 5");
    requireWithin(joint.offsetX, -highestOffset, highestOffset,
                  "Смещение должно быть от -100000 до 100000 мкм");
    requireWithin(joint.offsetY, -highestOffset, highestOffset,
                  "Смещение должно быть от -100000 до 100000 мкм");
    requireWithin(joint.gap, 0, highestGap, "Зазор должен быть от 0 до 10000000 мкм");
    const char* tiltMessage = "Угол наклона должен быть больше -90 и меньше 90 градусов";
    if (!(std::abs(joint.tiltX) < tiltBound) || !(std::abs(joint.tiltY) < tiltBound))
        throw JointInputError(tiltMessage);
}

// A checked joint with its mode field radii, ready for many attenuations.
class JointEvaluator {
public:
    explicit JointEvaluator(const SingleModeJoint& joint)
        : joint_(joint) {
        checkGeometry(joint);
        setWavelength(joint.wavelength);
    }

    const ModeFieldRadius& first() const { return first_; }
    const ModeFieldRadius& second() const { return second_; }

    void setWavelength(double wavelength) {
        first_ = modeFieldRadius(joint_.first, wavelength);
        second_ = modeFieldRadius(joint_.second, wavelength);
        joint_.wavelength = wavelength;
    }

    // The joint with only the causes up to and including `last` (offset, gap, tilt), in dB,
    // without the reflections.
    double geometricLoss(JointVariable last) const {
        OverlapGeometry geometry = overlapGeometry();
        if (last == JointVariable::Offset)
            geometry.z = 0;
        if (last != JointVariable::Tilt)
            geometry.thetaX = geometry.thetaY = 0;
        return -decibelsPerNeper * logOverlapEfficiency(geometry);
    }

    double mismatchLoss() const {
        OverlapGeometry geometry = overlapGeometry();
        geometry.dx = geometry.dy = geometry.z = geometry.thetaX = geometry.thetaY = 0;
        return -decibelsPerNeper * logOverlapEfficiency(geometry);
    }

    double attenuation() const { return geometricLoss(JointVariable::Tilt) + fresnelLoss(joint_); }

    // The attenuation with one variable changed; the joint keeps its other values.
    double attenuationAt(JointVariable variable, double value) {
        if (variable == JointVariable::Wavelength)
            setWavelength(value);
        else
            joint_ = withVariable(joint_, variable, value);
        return attenuation();
    }

private:
    OverlapGeometry overlapGeometry() const {
        const double wavelength = joint_.wavelength * micrometresPerNanometre;
        return {
            .k = 2 * pi * joint_.mediumIndex / wavelength,
            .w1 = first_.radius,
            .w2 = second_.radius,
            .dx = joint_.offsetX,
            .dy = joint_.offsetY,
            .z = joint_.gap,
            .thetaX = joint_.tiltX * radiansPerDegree,
            .thetaY = joint_.tiltY * radiansPerDegree,
        };
    }

    SingleModeJoint joint_;
    ModeFieldRadius first_{};
    ModeFieldRadius second_{};
};

// Marcuse's w/a = 0.65 + 1.619·V^(−3/2) + 2.879·V^(−6).
double marcuseRadiusRatio(double v) {
    const double cube = v * v * v;
    return 0.65 + 1.619 / (v * std::sqrt(v)) + 2.879 / (cube * cube);
}

struct CurveOverJoint {
    double firstAbscissa;
    std::size_t pointLimit;
    double step;
    double lastAbscissa;
    JointVariable over;
    JointEvaluator evaluator;

    // The sums' roundings never carry the last point off the range's end.
    double nextAbscissa(double x) const {
        const double next = detail::nextGridAbscissa(x, step);
        return next > lastAbscissa - step / 2 ? lastAbscissa : next;
    }

    std::optional<detail::CurveSample> pointAt(double x) const {
        JointEvaluator point = evaluator;
        return detail::CurveSample{.attenuation = point.attenuationAt(over, x)};
    }

    void afterLimit(double) const {}
};

} // namespace

ModeFieldRadius modeFieldRadius(const FibreModeField& fibre, double wavelength) {
    requireWithin(wavelength, lowestWavelength, highestWavelength,
                  "Длина волны должна быть от 100 до 100000 нм");
    if (const auto* diameter = std::get_if<ModeFieldDiameter>(&fibre)) {
        requireWithin(diameter->micrometres, lowestFibreLength, highestFibreLength,
                      "Диаметр модового поля должен быть от 1 до 1000 мкм");
        return {.radius = diameter->micrometres / 2, .normalizedFrequency = std::nullopt};
    }
    const auto& core = std::get<StepIndexCore>(fibre);
    requireWithin(core.radius, lowestFibreLength, highestFibreLength,
                  "Радиус сердцевины должен быть от 1 до 1000 мкм");
    if (!(core.numericalAperture >= lowestAperture && core.numericalAperture < 1))
        throw JointInputError("Числовая апертура должна быть не меньше 0,001 и меньше 1");
    const double v =
        2 * pi * core.radius * core.numericalAperture / (wavelength * micrometresPerNanometre);
    return {.radius = core.radius * marcuseRadiusRatio(v), .normalizedFrequency = v};
}

JointLoss jointLoss(const SingleModeJoint& joint) {
    const JointEvaluator evaluator(joint);
    const double mismatch = evaluator.mismatchLoss();
    const double withOffset = evaluator.geometricLoss(JointVariable::Offset);
    const double withGap = evaluator.geometricLoss(JointVariable::Gap);
    const double withTilt = evaluator.geometricLoss(JointVariable::Tilt);
    const double fresnel = fresnelLoss(joint);
    const double attenuation = withTilt + fresnel;
    return {
        .efficiency = detail::portableExp(-attenuation / decibelsPerNeper),
        .attenuation = attenuation,
        .shares = {.mismatch = mismatch,
                   .offset = withOffset - mismatch,
                   .gap = withGap - withOffset,
                   .tilt = withTilt - withGap,
                   .fresnel = fresnel},
        .first = evaluator.first(),
        .second = evaluator.second(),
    };
}

SingleModeJoint withVariable(SingleModeJoint joint, JointVariable variable, double value) {
    switch (variable) {
    case JointVariable::Offset:
        joint.offsetX = value;
        break;
    case JointVariable::Gap:
        joint.gap = value;
        break;
    case JointVariable::Tilt:
        joint.tiltX = value;
        break;
    case JointVariable::Wavelength:
        joint.wavelength = value;
        break;
    }
    return joint;
}

double searchLimit(JointVariable variable) {
    switch (variable) {
    case JointVariable::Offset:
        return highestOffset;
    case JointVariable::Gap:
        return highestGap;
    case JointVariable::Tilt:
        return 89;
    case JointVariable::Wavelength:
        break;
    }
    throw std::invalid_argument("the wavelength is not solved for");
}

namespace {

// The scan's points: 0, then limit·2^(−j/8) from j = 480 down to 0.
constexpr int scanStepsPerOctave = 8;
constexpr int scanOctaves = 60;
constexpr double solutionTolerance = 1e-9;

double scanPoint(double limit, int index) {
    if (index == 0)
        return 0;
    const int stepsBelowLimit = scanStepsPerOctave * scanOctaves - (index - 1);
    return limit *
           detail::portableExp(-stepsBelowLimit * (0.6931471805599453 / scanStepsPerOctave));
}

// Bisects [low, high], where the attenuation minus the target changes sign, to 1e-9 relative.
double bisect(JointEvaluator& evaluator, JointVariable variable, double target, double low,
              double high) {
    const bool risesAcross = evaluator.attenuationAt(variable, low) < target;
    while (high - low > solutionTolerance * high) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high)
            break;
        if ((evaluator.attenuationAt(variable, middle) < target) == risesAcross)
            low = middle;
        else
            high = middle;
    }
    return low + (high - low) / 2;
}

} // namespace

JointSolution solveJoint(const SingleModeJoint& joint, JointVariable variable,
                         double targetAttenuation) {
    const double limit = searchLimit(variable);
    if (!(targetAttenuation >= 0 && targetAttenuation < 1e300))
        throw JointInputError("Затухание должно быть не меньше 0 дБ");
    JointEvaluator evaluator(joint);
    double previous = evaluator.attenuationAt(variable, 0);
    JointSolution solution{
        .value = std::nullopt, .lowestAttenuation = previous, .highestAttenuation = previous};
    if (previous == targetAttenuation)
        return {.value = 0.0, .lowestAttenuation = previous, .highestAttenuation = previous};
    constexpr int scanPoints = scanStepsPerOctave * scanOctaves + 2;
    for (int index = 1; index < scanPoints; ++index) {
        const double value = scanPoint(limit, index);
        const double attenuation = evaluator.attenuationAt(variable, value);
        solution.lowestAttenuation = std::min(solution.lowestAttenuation, attenuation);
        solution.highestAttenuation = std::max(solution.highestAttenuation, attenuation);
        if ((previous < targetAttenuation) != (attenuation < targetAttenuation)) {
            solution.value =
                bisect(evaluator, variable, targetAttenuation, scanPoint(limit, index - 1), value);
            return solution;
        }
        previous = attenuation;
    }
    return solution;
}

void jointLossCurve(const SingleModeJoint& joint, const JointCurveRange& range,
                    const CurvePointSink& sink, const CurveThreading& threading) {
    if (range.points > maxCurvePoints)
        throw CurvePointLimitError();
    if (range.points < 2)
        throw JointInputError("Точек должно быть не меньше 2");
    if (!(range.from < range.to))
        throw JointInputError("Начало диапазона должно быть меньше конца");
    // Both ends checked: every point between them lies in range too.
    JointEvaluator(withVariable(joint, range.over, range.from));
    const CurveOverJoint curve{
        .firstAbscissa = range.from,
        .pointLimit = range.points,
        .step = (range.to - range.from) / static_cast<double>(range.points - 1),
        .lastAbscissa = range.to,
        .over = range.over,
        .evaluator = JointEvaluator(withVariable(joint, range.over, range.to)),
    };
    detail::sampleCurve(curve, threading, sink);
}

std::vector<double> spectrumWavelengths() {
    std::vector<double> wavelengths;
    for (int wavelength = 1260; wavelength <= 1650; wavelength += 10) {
        wavelengths.push_back(wavelength);
        if (wavelength == 1620)
            wavelengths.push_back(1625);
    }
    return wavelengths;
}

std::vector<SpectrumRow> jointSpectrum(const SingleModeJoint& joint) {
    JointEvaluator evaluator(joint);
    std::vector<SpectrumRow> rows;
    for (const double wavelength : spectrumWavelengths()) {
        const double attenuation = evaluator.attenuationAt(JointVariable::Wavelength, wavelength);
        rows.push_back({.wavelength = wavelength,
                        .attenuation = attenuation,
                        .outsideMarcuseRange = evaluator.first().outsideMarcuseRange() ||
                                               evaluator.second().outsideMarcuseRange()});
    }
    return rows;
}

MatingAttenuation::MatingAttenuation(const SingleModeJoint& joint)
    : wavelength_(joint.wavelength)
    , wavenumber_(0)
    , fresnelLoss_(0) {
    const JointEvaluator checked(joint);
    SingleModeJoint acrossGap = joint;
    acrossGap.gap = 1;
    fresnelLoss_ = fresnelLoss(acrossGap);
    wavenumber_ = 2 * pi * joint.mediumIndex / (joint.wavelength * micrometresPerNanometre);
}

double MatingAttenuation::operator()(const JointMating& mating) const {
    SingleModeJoint geometry;
    geometry.offsetX = mating.offsetX;
    geometry.offsetY = mating.offsetY;
    geometry.gap = mating.gap;
    geometry.tiltX = mating.tiltX;
    geometry.tiltY = mating.tiltY;
    checkGeometry(geometry);
    const double firstRadius =
        modeFieldRadius(ModeFieldDiameter{mating.firstDiameter}, wavelength_).radius;
    const double secondRadius =
        modeFieldRadius(ModeFieldDiameter{mating.secondDiameter}, wavelength_).radius;
    const double loss = -decibelsPerNeper * logOverlapEfficiency({
                                                .k = wavenumber_,
                                                .w1 = firstRadius,
                                                .w2 = secondRadius,
                                                .dx = mating.offsetX,
                                                .dy = mating.offsetY,
                                                .z = mating.gap,
                                                .thetaX = mating.tiltX * radiansPerDegree,
                                                .thetaY = mating.tiltY * radiansPerDegree,
                                            });
    return mating.gap > 0 ? loss + fresnelLoss_ : loss;
}

} // namespace models
