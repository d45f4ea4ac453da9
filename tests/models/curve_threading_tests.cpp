// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The loss curves computed on helper threads against the same curves on the calling thread
// alone: every point bit for bit, the same fault or point limit after the same points.

#include "models/detail/angular_misalignment_formulas.h"
#include "models/detail/axial_gap_formulas.h"
#include "models/detail/radial_offset_formulas.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace model_tests;
using models::CurveThreading;
using models::RadialFibreKind;
using models::detail::CheckedEvaluation;

using ThreadedDraw = std::function<void(const CurveThreading&, const models::CurvePointSink&)>;

ThreadedDraw radial(std::int32_t a, RadialFibreKind kind) {
    return [=](const CurveThreading& threading, const models::CurvePointSink& sink) {
        models::detail::radialLossCurve(CheckedEvaluation{}, a, kind, sink, threading);
    };
}

ThreadedDraw multimode(std::int32_t a, double n0, double n1, double n2) {
    return [=](const CurveThreading& threading, const models::CurvePointSink& sink) {
        models::detail::multimodeGapLossCurve(CheckedEvaluation{}, a, n0, n1, n2, sink, threading);
    };
}

ThreadedDraw singleMode(std::int32_t a) {
    return [=](const CurveThreading& threading, const models::CurvePointSink& sink) {
        models::detail::singleModeGapLossCurve(CheckedEvaluation{}, a, sink, threading);
    };
}

ThreadedDraw angular(double n0, double n1, double n2) {
    return [=](const CurveThreading& threading, const models::CurvePointSink& sink) {
        models::detail::angularLossCurve(CheckedEvaluation{}, n0, n1, n2, sink, threading);
    };
}

// Chunks that split the curves into many pieces, the faults falling inside them.
const std::vector<CurveThreading> smallChunks = {
    {.helperThreads = 3, .pointsBeforeHelpers = 0, .chunkPoints = 7},
    {.helperThreads = 1, .pointsBeforeHelpers = 0, .chunkPoints = 1},
    {.helperThreads = 2, .pointsBeforeHelpers = 10, .chunkPoints = 64},
};
// For the curves that run to the point limit.
const std::vector<CurveThreading> largeChunks = {
    {.helperThreads = 3, .pointsBeforeHelpers = 0, .chunkPoints = 4093},
    models::machineCurveThreading(),
};

struct ThreadedCurveCase {
    const char* name;
    ThreadedDraw draw;
    // The curve as its model describes it.
    std::size_t points;
    std::string error = "";
    const std::vector<CurveThreading>& threadings = smallChunks;
};

const ThreadedCurveCase threadedCurveCases[] = {
    {.name = "radial_a3_step_uniform",
     .draw = radial(3, RadialFibreKind::StepUniform),
     .points = 469},
    {.name = "radial_a50_graded_cladding",
     .draw = radial(50, RadialFibreKind::GradedCladdingModes),
     .points = 6667},
    {.name = "radial_a0_graded_faults_at_the_first_test",
     .draw = radial(0, RadialFibreKind::GradedUniform),
     .points = 0,
     .error = divisionByZero},
    {.name = "radial_a6400_step_uniform_exactly_the_limit",
     .draw = radial(6400, RadialFibreKind::StepUniform),
     .points = models::maxCurvePoints,
     .threadings = largeChunks},
    {.name = "radial_a6401_step_uniform_past_the_limit",
     .draw = radial(6401, RadialFibreKind::StepUniform),
     .points = models::maxCurvePoints,
     .error = tooManyPoints,
     .threadings = largeChunks},
    {.name = "multimode_initial_ends_at_root_term_099",
     .draw = multimode(3, 1, 2, 1),
     .points = 443},
    {.name = "multimode_root_term_jumps_past_1_at_z_029",
     .draw = multimode(1, 1, 5, 4),
     .points = 29,
     .error = invalidOperation},
    {.name = "multimode_cladding_above_core_fails_at_the_second_point",
     .draw = multimode(3, 1, 2, 3),
     .points = 1,
     .error = invalidOperation},
    {.name = "multimode_equal_indices_fail_at_the_first_point",
     .draw = multimode(3, 1, 2, 2),
     .points = 0,
     .error = invalidOperation},
    {.name = "multimode_a10000_past_the_limit",
     .draw = multimode(10000, 1, 2, 1),
     .points = models::maxCurvePoints,
     .error = tooManyPoints,
     .threadings = largeChunks},
    {.name = "single_mode_initial", .draw = singleMode(3), .points = 5000},
    {.name = "single_mode_a0_fails_at_the_first_point",
     .draw = singleMode(0),
     .points = 0,
     .error = invalidOperation},
    {.name = "angular_initial", .draw = angular(1, 2, 1), .points = 91},
    {.name = "angular_n0_4_fails_at_78",
     .draw = angular(4, 2, 1),
     .points = 78,
     .error = invalidOperation},
    {.name = "angular_n0_5_fails_at_63",
     .draw = angular(5, 2, 1),
     .points = 63,
     .error = invalidOperation},
    {.name = "angular_n0_5_n1_3_n2_2_fails_at_81",
     .draw = angular(5, 3, 2),
     .points = 81,
     .error = invalidOperation},
    {.name = "angular_equal_indices_fail_at_the_first_point",
     .draw = angular(1, 2, 2),
     .points = 0,
     .error = invalidOperation},
};

void PrintTo(const ThreadedCurveCase& c, std::ostream* out) {
    *out << c.name;
}

// The curve as the sink gets it; every point must reach it on the calling thread.
RecordedCurve recordThreaded(const ThreadedDraw& draw, const CurveThreading& threading) {
    const std::thread::id callingThread = std::this_thread::get_id();
    std::size_t pointsElsewhere = 0;
    RecordedCurve curve = recordCurve([&](const models::CurvePointSink& sink) {
        draw(threading, [&](std::span<const double> x, std::span<const double> y) {
            if (std::this_thread::get_id() != callingThread)
                pointsElsewhere += x.size();
            sink(x, y);
        });
    });
    EXPECT_EQ(pointsElsewhere, 0U);
    return curve;
}

// Compares the bits of every coordinate, so that 0 and -0 differ too.
void expectSamePoints(std::span<const Point> actual, std::span<const Point> expected) {
    ASSERT_EQ(actual.size(), expected.size());
    if (actual.empty() || std::memcmp(actual.data(), expected.data(), actual.size_bytes()) == 0)
        return;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const bool same = std::memcmp(&actual[i], &expected[i], sizeof(Point)) == 0;
        ASSERT_TRUE(same) << "point " << i << ": (" << actual[i].x << ", " << actual[i].y
                          << ") instead of (" << expected[i].x << ", " << expected[i].y << ")";
    }
}

class ThreadedCurve : public testing::TestWithParam<ThreadedCurveCase> {};

TEST_P(ThreadedCurve, SamePointsAndFaultAsOneThread) {
    const ThreadedCurveCase& c = GetParam();
    const RecordedCurve reference = recordThreaded(c.draw, models::oneThread);
    EXPECT_EQ(reference.points.size(), c.points);
    EXPECT_EQ(reference.error, c.error);
    for (const CurveThreading& threading : c.threadings) {
        SCOPED_TRACE(testing::Message() << threading.helperThreads << " helpers after "
                                        << threading.pointsBeforeHelpers << " points, chunks of "
                                        << threading.chunkPoints);
        const RecordedCurve threaded = recordThreaded(c.draw, threading);
        EXPECT_EQ(threaded.error, reference.error);
        expectSamePoints(threaded.points, reference.points);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, ThreadedCurve, testing::ValuesIn(threadedCurveCases),
                         [](const testing::TestParamInfo<ThreadedCurveCase>& info) {
                             return std::string(info.param.name);
                         });

struct SinkFull : std::runtime_error {
    SinkFull()
        : std::runtime_error("sink full") {}
};

TEST(ThreadedCurve, ASinkThatThrowsEndsTheCurveThere) {
    constexpr std::size_t acceptedPoints = 1000;
    const ThreadedDraw draw = radial(50, RadialFibreKind::StepCladdingModes); // 10000 points
    for (const CurveThreading& threading : smallChunks) {
        SCOPED_TRACE(threading.chunkPoints);
        std::size_t calls = 0;
        EXPECT_THROW(draw(threading,
                          [&](double, double) {
                              if (++calls > acceptedPoints)
                                  throw SinkFull();
                          }),
                     SinkFull);
        EXPECT_EQ(calls, acceptedPoints + 1);
    }
}

TEST(ThreadedCurve, ACurveDrawnFromTheSinkOfAnother) {
    const CurveThreading threading = smallChunks.front();
    const ThreadedDraw outer = radial(50, RadialFibreKind::StepCladdingModes);
    const ThreadedDraw inner = multimode(3, 1, 2, 1);
    const RecordedCurve innerAlone = recordThreaded(inner, models::oneThread);
    std::size_t outerPoints = 0;
    RecordedCurve innerFromSink;
    outer(threading, [&](double, double) {
        if (++outerPoints == 100)
            innerFromSink = recordThreaded(inner, threading);
    });
    EXPECT_EQ(outerPoints, 10000U);
    EXPECT_EQ(innerFromSink.error, innerAlone.error);
    expectSamePoints(innerFromSink.points, innerAlone.points);
}

} // namespace
