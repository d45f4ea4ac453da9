// The cost of a graph request against the cost of computing its curve: a loss curve sampled
// every 0.01 um, appended point by point and drawn once into the graph window's 682 x 416
// image, and a redraw of that chart afterwards.

#include "toolkit/chart.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The radial offset loss -10 lg(1 - (x/a) k) in extended precision, as a model hands it over;
// a is chosen so that the last point stays below the pole.
template <class Sink> void computeCurve(long pointCount, Sink&& sink) {
    const long double reach = 0.01L * pointCount;
    const long double profile = 0.9L;
    for (long index = 0; index < pointCount; ++index) {
        const double x = 0.0001 + 0.01 * index;
        const long double attenuation = -10 * log10l(1 - (x / reach) * profile);
        sink(x, static_cast<double>(attenuation));
    }
}

struct GraphChart {
    toolkit::Chart chart;
    toolkit::LineSeries& plotted;

    GraphChart()
        : plotted(declareSeries(chart)) {
        chart.resize(682, 416);
        chart.addTitleLine(QStringLiteral("График зависимости потерь от смещения"));
        chart.setLeftAxisTitle(QStringLiteral("Затухание, дБ"));
        chart.setBottomAxisTitle(QStringLiteral("Смещение, мкм"));
    }

    static toolkit::LineSeries& declareSeries(toolkit::Chart& chart) {
        chart.addSeries(Qt::red, 1);
        chart.addSeries(Qt::green, 1);
        return chart.addSeries(Qt::blue, 1);
    }
};

void computeOnly(benchmark::State& state) {
    for (auto _ : state)
        computeCurve(state.range(0), [](double x, double y) {
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(y);
        });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void computeAppendAndRender(benchmark::State& state) {
    for (auto _ : state) {
        GraphChart graph;
        computeCurve(state.range(0), [&](double x, double y) { graph.plotted.append(x, y); });
        benchmark::DoNotOptimize(graph.chart.renderImage());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void renderAgain(benchmark::State& state) {
    GraphChart graph;
    computeCurve(state.range(0), [&](double x, double y) { graph.plotted.append(x, y); });
    graph.chart.renderImage();
    for (auto _ : state)
        benchmark::DoNotOptimize(graph.chart.renderImage());
}

BENCHMARK(computeOnly)->Arg(199800)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(computeAppendAndRender)->Arg(199800)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(renderAgain)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Everything is drawn into images, so no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
