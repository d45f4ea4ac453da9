// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a graph request against the cost of computing its curve: a loss curve sampled
// every 0.01 um, appended point by point and drawn once into the graph window's 682 x 416
// image, and a redraw of that chart afterwards. Then the instrument at 10^6 points: a readout
// update per pointer move, a zoom or pan step redrawn (the visible points reduced again), and
// the data copied to the clipboard against the same text written to a file; and the reduction
// of the points to pixel columns over point and thread counts.

#include "chart/chart.h"
#include "chart/pixel_columns.h"
#include "output/chart_export.h"
#include "output/report_file.h"

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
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

// A chart holding the curve, drawn once.
struct FilledChart : GraphChart {
    explicit FilledChart(long pointCount) {
        computeCurve(pointCount, [&](double x, double y) { plotted.append(x, y); });
        chart.renderImage();
    }
};

// The pointer moves one pixel per step across the plot; each step finds the nearest point and
// writes the readout's text.
void readoutUpdate(benchmark::State& state) {
    FilledChart graph(state.range(0));
    const QRect plot = graph.chart.plotTransform().plotArea();
    int column = plot.left();
    for (auto _ : state) {
        graph.chart.showReadoutAt({column, plot.center().y()});
        benchmark::DoNotOptimize(graph.chart.readoutLines());
        column = column < plot.right() ? column + 1 : plot.left();
    }
}

// The same move with the chart painted again, readout included, as the screen shows it.
void readoutUpdateAndPaint(benchmark::State& state) {
    FilledChart graph(state.range(0));
    const QRect plot = graph.chart.plotTransform().plotArea();
    QImage screen(graph.chart.size(), QImage::Format_RGB32);
    int column = plot.left();
    for (auto _ : state) {
        graph.chart.showReadoutAt({column, plot.center().y()});
        graph.chart.render(&screen);
        column = column < plot.right() ? column + 1 : plot.left();
    }
}

// In and out around the centre, from the whole curve: every second step reduces all points.
void zoomStep(benchmark::State& state) {
    FilledChart graph(state.range(0));
    const QPointF centre = QRectF(graph.chart.plotTransform().plotArea()).center();
    bool closer = true;
    for (auto _ : state) {
        graph.chart.zoomAround(centre, closer ? 0.8 : 1.25);
        benchmark::DoNotOptimize(graph.chart.renderImage());
        closer = !closer;
    }
}

// The layout alone after a change of content, the points not reduced: what a wheel step does
// once more when the new view's tick labels move the plot's edges.
void layoutAlone(benchmark::State& state) {
    FilledChart graph(state.range(0));
    const QString title = graph.chart.bottomAxisTitle();
    bool changed = false;
    for (auto _ : state) {
        changed = !changed;
        graph.chart.setBottomAxisTitle(changed ? title + ' ' : title);
        benchmark::DoNotOptimize(graph.chart.plotTransform());
    }
}

// Back and forth by 20 pixels while the view shows all points but a tenth.
void panStep(benchmark::State& state) {
    FilledChart graph(state.range(0));
    const QPointF centre = QRectF(graph.chart.plotTransform().plotArea()).center();
    graph.chart.zoomAround(centre, 0.9);
    double shift = 20;
    for (auto _ : state) {
        graph.chart.panByPixels({shift, 0});
        benchmark::DoNotOptimize(graph.chart.renderImage());
        shift = -shift;
    }
}

void copyDataToClipboard(benchmark::State& state) {
    FilledChart graph(state.range(0));
    for (auto _ : state)
        QGuiApplication::clipboard()->setText(chart_export::clipboardText(graph.chart));
}

// The clipboard's text made the same way and written to a file instead.
void writeDataToFile(benchmark::State& state) {
    FilledChart graph(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath("data.txt");
    for (auto _ : state)
        report_file::writeBytes(path, chart_export::dataTable(graph.chart, '\t', "\n"));
}

void exportCsv(benchmark::State& state) {
    FilledChart graph(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath("data.csv");
    for (auto _ : state)
        chart_export::writeFile(path, chart_export::FileType::Csv, graph.chart, 1);
}

// The visible points reduced to the pixel columns of the plot on range(1) threads.
void reduction(benchmark::State& state) {
    FilledChart graph(state.range(0));
    const std::vector<QPointF>& points = graph.plotted.points();
    const auto threads = static_cast<std::size_t>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            toolkit::reduceToPixelColumns(points, graph.chart.plotTransform(), threads));
}

BENCHMARK(reduction)
    ->ArgsProduct({{16384, 32768, 65536, 131072, 1000000}, {1, 2, 4, 8}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(readoutUpdate)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(readoutUpdateAndPaint)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(zoomStep)->Arg(5000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(layoutAlone)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(panStep)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(copyDataToClipboard)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(writeDataToFile)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(exportCsv)->Arg(1000000)->Unit(benchmark::kMillisecond);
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
