// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole graph request of the radial offset window (click to the chart drawn once into its
// image) against the model computing the same curve alone, on its helper threads and on one
// thread, and the redraw after it.

#include "app/forms.h"
#include "output/Unit4.h"
#include "radial_curve_run.h"
#include "windows/calculation/Unit2.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

namespace {

// The windows of the run, created in main after the application and destroyed before it.
Forms* sharedForms = nullptr;

void requestRadialGraph(std::int32_t radius) {
    TForm2& radial = *sharedForms->Form2;
    radial.Edit1->setText(QString::number(radius));
    radial.ComboBox1->setCurrentIndex(1);
    radial.Button2Click();
}

// As the windows call it.
void ModelCurveAlone(benchmark::State& state) {
    drawRadialCurve(state, static_cast<std::int32_t>(state.range(0)),
                    models::machineCurveThreading());
}

void ModelCurveOneThread(benchmark::State& state) {
    drawRadialCurve(state, static_cast<std::int32_t>(state.range(0)), models::oneThread);
}

void GraphRequestAndFirstDrawing(benchmark::State& state) {
    const auto radius = static_cast<std::int32_t>(state.range(0));
    TForm4& graph = *sharedForms->Form4;
    for (auto _ : state) {
        requestRadialGraph(radius);
        benchmark::DoNotOptimize(graph.Chart1->renderImage());
    }
    state.counters["points"] = static_cast<double>(graph.Series3->count());
}

// The same request after a small graph: the series grows again from the small one's memory.
void GraphRequestAfterSmallGraph(benchmark::State& state) {
    const auto radius = static_cast<std::int32_t>(state.range(0));
    TForm4& graph = *sharedForms->Form4;
    for (auto _ : state) {
        state.PauseTiming();
        requestRadialGraph(5);
        state.ResumeTiming();
        requestRadialGraph(radius);
        benchmark::DoNotOptimize(graph.Chart1->renderImage());
    }
    state.counters["points"] = static_cast<double>(graph.Series3->count());
}

// The request without drawing: the points delivered into the series while the helpers compute.
void GraphRequestAlone(benchmark::State& state) {
    for (auto _ : state)
        requestRadialGraph(static_cast<std::int32_t>(state.range(0)));
}

// The drawing after a change of the chart's content, which lays the chart out again and reduces
// every point to the pixel columns.
void DrawingAfterAChange(benchmark::State& state) {
    TForm4& graph = *sharedForms->Form4;
    requestRadialGraph(static_cast<std::int32_t>(state.range(0)));
    const QString title = graph.Chart1->bottomAxisTitle();
    bool changed = false;
    for (auto _ : state) {
        changed = !changed;
        graph.Chart1->setBottomAxisTitle(changed ? title + ' ' : title);
        benchmark::DoNotOptimize(graph.Chart1->renderImage());
    }
    graph.Chart1->setBottomAxisTitle(title);
}

void RedrawAfterRequest(benchmark::State& state) {
    TForm4& graph = *sharedForms->Form4;
    requestRadialGraph(static_cast<std::int32_t>(state.range(0)));
    benchmark::DoNotOptimize(graph.Chart1->renderImage());
    for (auto _ : state)
        benchmark::DoNotOptimize(graph.Chart1->renderImage());
    state.counters["points"] = static_cast<double>(graph.Series3->count());
}

double residentMegabytes() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QRegularExpression field(R"(VmRSS:\s+(\d+) kB)");
    return field.match(QString::fromLatin1(status.readAll())).captured(1).toDouble() / 1024;
}

// The resident memory (VmRSS) just before the largest graph, after it, and after a small graph
// that replaces it. Run it alone (--benchmark_filter=ReplacedGraphMemory), so that no larger
// graph came before.
void ReplacedGraphMemory(benchmark::State& state) {
    TForm4& graph = *sharedForms->Form4;
    const auto drawn = [&](std::int32_t radius) {
        requestRadialGraph(radius);
        benchmark::DoNotOptimize(graph.Chart1->renderImage());
        return residentMegabytes();
    };
    for (auto _ : state) {
        const double before = drawn(5);
        state.counters["before_MB"] = before;
        state.counters["largest_MB"] = drawn(5000);
        state.counters["after_MB"] = drawn(5);
        state.counters["ratio"] = state.counters["after_MB"] / before;
    }
}

// Radius 999 gives 199,800 points; 5000 gives 1,000,000, the cap; 5 gives 1000.
BENCHMARK(ModelCurveAlone)->Arg(999)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(ModelCurveOneThread)->Arg(999)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphRequestAndFirstDrawing)->Arg(999)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphRequestAlone)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawingAfterAChange)->Arg(999)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphRequestAfterSmallGraph)->Arg(999)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawAfterRequest)->Arg(5)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplacedGraphMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Forms forms(toolkit::NumberText("."));
    sharedForms = &forms;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
