// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled half of the Python module "attenuator": the points of flat arrays of one length
// (or of length 1, standing for every point), computed with the interpreter's lock released; the
// curves; the number format. attenuator/__init__.py broadcasts, names and documents them.

#include "python/src/points.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace py = pybind11;

namespace {

using Array = py::array_t<double, py::array::c_style | py::array::forcecast>;

template <std::size_t Count> using Values = std::array<double, Count>;

// The first refused point, where the call stops there.
struct Stop {
    py::ssize_t index;
    std::string message;
};

// A kind numbered as the command line numbers it, 1 to 4.
int fibreKind(double kind) {
    if (kind == 1 || kind == 2 || kind == 3 || kind == 4)
        return static_cast<int>(kind);
    throw py::value_error("kind: 1, 2, 3 or 4 (the fibre kinds of attenuator-cli), not " +
                          python_module::fieldText(kind));
}

py::ssize_t pointCount(std::span<const Array> inputs) {
    py::ssize_t count = 1;
    for (const Array& input : inputs) {
        if (input.size() == 0)
            return 0;
        count = std::max(count, input.size());
    }
    return count;
}

// (outputs..., stop): point(inputs, outputs) at every point, in order; with stopAtRefusal the
// first refused point ends the call and stop is (its index, its message), else None.
template <std::size_t Inputs, std::size_t Outputs, class Point>
py::tuple pointsOf(const std::array<Array, Inputs>& inputs, bool stopAtRefusal, Point point) {
    const py::ssize_t count = pointCount(inputs);
    std::array<const double*, Inputs> data;
    std::array<py::ssize_t, Inputs> strides;
    for (std::size_t i = 0; i < Inputs; ++i) {
        data[i] = inputs[i].data();
        strides[i] = inputs[i].size() == 1 ? 0 : 1;
    }
    std::array<Array, Outputs> outputs;
    std::array<double*, Outputs> written;
    for (std::size_t i = 0; i < Outputs; ++i) {
        outputs[i] = Array(count);
        written[i] = outputs[i].mutable_data();
    }
    std::optional<Stop> stop;
    {
        py::gil_scoped_release released;
        for (py::ssize_t index = 0; index < count; ++index) {
            Values<Inputs> arguments;
            for (std::size_t i = 0; i < Inputs; ++i)
                arguments[i] = data[i][index * strides[i]];
            Values<Outputs> results;
            python_module::Refusal refusal = point(arguments, results);
            for (std::size_t i = 0; i < Outputs; ++i)
                written[i][index] = results[i];
            if (refusal && stopAtRefusal) {
                stop = Stop{index, std::move(*refusal)};
                break;
            }
        }
    }
    py::tuple result(Outputs + 1);
    for (std::size_t i = 0; i < Outputs; ++i)
        result[i] = std::move(outputs[i]);
    result[Outputs] = stop ? py::object(py::make_tuple(stop->index, py::str(stop->message)))
                           : py::object(py::none());
    return result;
}

// (x, y, fault): the curve's points and its fault's message, or None.
template <class Compute> py::tuple curveOf(Compute compute) {
    python_module::Curve curve;
    {
        py::gil_scoped_release released;
        curve = compute();
    }
    const auto array = [](const std::vector<double>& values) {
        return Array(static_cast<py::ssize_t>(values.size()), values.data());
    };
    return py::make_tuple(array(curve.x), array(curve.y),
                          curve.fault ? py::object(py::str(*curve.fault)) : py::object(py::none()));
}

python_module::JointFibres jointFibres(int fibres) {
    if (fibres < 0 || fibres > static_cast<int>(python_module::JointFibres::Core))
        throw py::value_error("fibres: 0 to 3");
    return static_cast<python_module::JointFibres>(fibres);
}

python_module::JointValues jointValues(const Values<10>& in, bool withFresnel) {
    return {.wavelength = in[0],
            .mfd = in[1],
            .mfd2 = in[2],
            .coreRadius = in[3],
            .aperture = in[4],
            .medium = in[5],
            .offset = in[6],
            .gap = in[7],
            .tilt = in[8],
            .fresnel = withFresnel ? std::optional<double>(in[9]) : std::nullopt};
}

py::list formattedTexts(const Array& values, const std::string& separator) {
    py::list texts(values.size());
    const double* data = values.data();
    for (py::ssize_t i = 0; i < values.size(); ++i)
        texts[i] = py::str(python_module::formatted(data[i], separator));
    return texts;
}

} // namespace

PYBIND11_MODULE(_attenuator, module) {
    using namespace python_module;
    module.doc() = "The attenuator model's points and curves; use the package attenuator.";
    module.def("radial", [](Array radius, Array offset, Array kind, bool stop) {
        return pointsOf<3, 2>(
            {radius, offset, kind}, stop, [](const Values<3>& in, Values<2>& out) {
                return radialPoint(in[0], in[1], fibreKind(in[2]), out[0], out[1]);
            });
    });
    module.def("gap_multimode",
               [](Array gap, Array radius, Array n0, Array n1, Array n2, bool stop) {
                   return pointsOf<5, 1>(
                       {gap, radius, n0, n1, n2}, stop, [](const Values<5>& in, Values<1>& out) {
                           return gapMultimodePoint(in[0], in[1], in[2], in[3], in[4], out[0]);
                       });
               });
    module.def("gap_single_mode", [](Array gap, Array radius, bool stop) {
        return pointsOf<2, 1>({gap, radius}, stop, [](const Values<2>& in, Values<1>& out) {
            return gapSingleModePoint(in[0], in[1], out[0]);
        });
    });
    module.def("angular", [](Array angle, Array n0, Array n1, Array n2, bool stop) {
        return pointsOf<4, 1>({angle, n0, n1, n2}, stop, [](const Values<4>& in, Values<1>& out) {
            return angularPoint(in[0], in[1], in[2], in[3], out[0]);
        });
    });
    module.def("radial_offset", [](Array attenuation, Array radius, Array kind, bool stop) {
        return pointsOf<3, 1>({attenuation, radius, kind}, stop,
                              [](const Values<3>& in, Values<1>& out) {
                                  return radialOffsetPoint(in[0], in[1], fibreKind(in[2]), out[0]);
                              });
    });
    module.def("gap_distance", [](Array attenuation, Array radius, Array n0, Array n1, Array n2,
                                  bool stop) {
        return pointsOf<5, 1>(
            {attenuation, radius, n0, n1, n2}, stop, [](const Values<5>& in, Values<1>& out) {
                return gapDistancePoint(in[0], in[1], in[2], in[3], in[4], out[0]);
            });
    });
    module.def("tilt_angle", [](Array attenuation, Array n0, Array n1, Array n2, bool stop) {
        return pointsOf<4, 1>({attenuation, n0, n1, n2}, stop,
                              [](const Values<4>& in, Values<1>& out) {
                                  return tiltAnglePoint(in[0], in[1], in[2], in[3], out[0]);
                              });
    });
    module.def("radial_curve", [](double radius, double kind) {
        const int fibre = fibreKind(kind);
        return curveOf([&] { return radialCurve(radius, fibre); });
    });
    module.def("gap_multimode_curve", [](double radius, double n0, double n1, double n2) {
        return curveOf([&] { return gapMultimodeCurve(radius, n0, n1, n2); });
    });
    module.def("gap_single_mode_curve",
               [](double radius) { return curveOf([&] { return gapSingleModeCurve(radius); }); });
    module.def("angular_curve", [](double n0, double n1, double n2) {
        return curveOf([&] { return angularCurve(n0, n1, n2); });
    });
    // wavelength, mfd, mfd2, core radius, NA, n0, offset, gap, tilt, n1 of the reflections.
    module.def("joint", [](Array wavelength, Array mfd, Array mfd2, Array coreRadius,
                           Array aperture, Array medium, Array offset, Array gap, Array tilt,
                           Array fresnel, int fibres, bool withFresnel, bool stop) {
        const JointFibres given = jointFibres(fibres);
        return pointsOf<10, 2>(
            {wavelength, mfd, mfd2, coreRadius, aperture, medium, offset, gap, tilt, fresnel}, stop,
            [&](const Values<10>& in, Values<2>& out) {
                return jointPoint(jointValues(in, withFresnel), given, out[0], out[1]);
            });
    });
    // As joint, the attenuation first; unknown: 0 offset, 1 gap, 2 tilt.
    module.def("joint_solve", [](Array attenuation, Array wavelength, Array mfd, Array mfd2,
                                 Array coreRadius, Array aperture, Array medium, Array offset,
                                 Array gap, Array tilt, Array fresnel, int fibres, bool withFresnel,
                                 int unknown, bool stop) {
        const JointFibres given = jointFibres(fibres);
        if (unknown < 0 || unknown > static_cast<int>(JointUnknown::Tilt))
            throw py::value_error("unknown: 0 to 2");
        const auto solvedFor = static_cast<JointUnknown>(unknown);
        return pointsOf<11, 1>({attenuation, wavelength, mfd, mfd2, coreRadius, aperture, medium,
                                offset, gap, tilt, fresnel},
                               stop, [&](const Values<11>& in, Values<1>& out) {
                                   Values<10> joint;
                                   std::copy(in.begin() + 1, in.end(), joint.begin());
                                   return jointSolvePoint(in[0], jointValues(joint, withFresnel),
                                                          given, solvedFor, out[0]);
                               });
    });
    // The joint's ten numbers, the four deviations, samples and seed; threads and bin width or
    // None; whether to keep each mating's attenuation. A dict of the statistics, the grade, the
    // histogram and the attenuations when asked, or of the fault.
    module.def("joint_spread", [](const Values<10>& joint, const Values<6>& spread, int fibres,
                                  bool withFresnel, std::optional<double> threads,
                                  std::optional<double> binWidth, bool withSamples) {
        const SpreadValues values{.joint = jointValues(joint, withFresnel),
                                  .sigmaOffset = spread[0],
                                  .sigmaTilt = spread[1],
                                  .sigmaGap = spread[2],
                                  .sigmaMfd = spread[3],
                                  .samples = spread[4],
                                  .seed = spread[5],
                                  .threads = threads,
                                  .binWidth = binWidth};
        const JointFibres given = jointFibres(fibres);
        SpreadSummary summary;
        {
            py::gil_scoped_release released;
            summary = jointSpreadSummary(values, given, withSamples);
        }
        py::dict result;
        if (summary.fault) {
            result["fault"] = py::str(*summary.fault);
            return result;
        }
        const models::SpreadStatistics& s = summary.outcome.statistics;
        const models::Histogram& histogram = summary.outcome.histogram;
        std::vector<double> edges;
        for (std::size_t k = 0; k <= histogram.counts.size(); ++k)
            edges.push_back(histogram.edge(k));
        result["samples"] = s.samples;
        result["mean"] = s.mean;
        result["standard_deviation"] = s.standardDeviation;
        result["median"] = s.median;
        result["quartile1"] = s.quartile1;
        result["quartile3"] = s.quartile3;
        result["percentile97"] = s.percentile97;
        result["minimum"] = s.minimum;
        result["maximum"] = s.maximum;
        result["grade"] = py::str(summary.grade);
        result["edges"] = Array(static_cast<py::ssize_t>(edges.size()), edges.data());
        result["counts"] = py::array_t<std::uint64_t>(
            static_cast<py::ssize_t>(histogram.counts.size()), histogram.counts.data());
        if (withSamples)
            result["values"] =
                Array(static_cast<py::ssize_t>(summary.samples.size()), summary.samples.data());
        return result;
    });
    module.def("joint_spectrum", [](const Values<10>& in, int fibres, bool withFresnel) {
        const JointFibres given = jointFibres(fibres);
        Spectrum spectrum;
        {
            py::gil_scoped_release released;
            spectrum = jointSpectrum(jointValues(in, withFresnel), given);
        }
        const auto array = [](const std::vector<double>& values) {
            return Array(static_cast<py::ssize_t>(values.size()), values.data());
        };
        return py::make_tuple(array(spectrum.wavelengths), array(spectrum.attenuations),
                              spectrum.fault ? py::object(py::str(*spectrum.fault))
                                             : py::object(py::none()));
    });
    module.def("format", formattedTexts);
}
