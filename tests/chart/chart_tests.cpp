// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/axis_scale.h"
#include "chart/chart.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using toolkit::Chart;
using toolkit::LineSeries;

namespace {

// The graph window's chart: two series that stay empty and the plotted blue one.
struct GraphChart {
    Chart chart;
    LineSeries& plotted;

    GraphChart()
        : plotted(declareSeries(chart)) {
        chart.resize(682, 416);
    }

    static LineSeries& declareSeries(Chart& chart) {
        chart.addSeries(Qt::red, 1);
        chart.addSeries(Qt::green, 1);
        return chart.addSeries(Qt::blue, 1);
    }

    void append(const std::vector<QPointF>& points) {
        for (const QPointF& point : points)
            plotted.append(point.x(), point.y());
    }

    void appendAsOneBlock(const std::vector<QPointF>& points) {
        std::vector<double> x;
        std::vector<double> y;
        for (const QPointF& point : points) {
            x.push_back(point.x());
            y.push_back(point.y());
        }
        plotted.append(x, y);
    }

    // As the graph window puts a new curve in place of the last.
    void refill(const std::vector<QPointF>& points) {
        plotted.clearForRefill();
        appendAsOneBlock(points);
        plotted.releaseSpareMemory();
    }
};

const QRgb blue = qRgb(0, 0, 255);

std::vector<std::pair<double, double>> heldPoints(const LineSeries& series) {
    std::vector<std::pair<double, double>> held;
    for (const QPointF& point : series.points())
        held.emplace_back(point.x(), point.y());
    return held;
}

// A radial offset loss curve sampled every 0.01 um: -10 lg(1 - x/a), the pole a just past the
// last point.
std::vector<QPointF> radialCurve(int pointCount) {
    std::vector<QPointF> points;
    const double reach = 0.01 * pointCount * 1.05;
    for (int index = 0; index < pointCount; ++index) {
        const double x = 0.0001 + 0.01 * index;
        points.emplace_back(x, -10 * std::log10(1 - x / reach));
    }
    return points;
}

// Every point of the series drawn as one polyline at the chart's own transform.
QImage everyPointDrawn(const Chart& chart, const LineSeries& series) {
    const toolkit::PlotTransform transform = chart.plotTransform();
    std::vector<QPointF> mapped;
    for (const QPointF& point : series.points())
        mapped.push_back(transform.map(point));
    QImage image(chart.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(series.pen());
    painter.drawPolyline(mapped.data(), static_cast<int>(mapped.size()));
    return image;
}

bool hasColourNear(const QImage& image, QPoint centre, int radius, QRgb colour) {
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x)
            if (image.valid(x, y) && image.pixel(x, y) == colour)
                return true;
    return false;
}

int countColour(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// The pixels where two renders differ.
std::vector<QPoint> differences(const QImage& left, const QImage& right) {
    std::vector<QPoint> differing;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            if (left.pixel(x, y) != right.pixel(x, y))
                differing.emplace_back(x, y);
    return differing;
}

QPoint pixelOf(const QPointF& position) {
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

TEST(LineSeries, KeepsPointsInAscendingX) {
    struct Case {
        const char* name;
        std::vector<QPointF> appended;
        std::vector<std::pair<double, double>> held;
    };
    const Case cases[] = {
        {"ascending x: each at the end", {{1, 10}, {2, 20}, {3, 30}}, {{1, 10}, {2, 20}, {3, 30}}},
        {"x equal to the last: at the end",
         {{1, 10}, {2, 20}, {2, 21}},
         {{1, 10}, {2, 20}, {2, 21}}},
        {"x below the last: after the last point not above it",
         {{1, 10}, {3, 30}, {5, 50}, {2, 20}},
         {{1, 10}, {2, 20}, {3, 30}, {5, 50}}},
        {"x equal to an inner run: after the run",
         {{1, 10}, {3, 30}, {3, 31}, {5, 50}, {3, 32}},
         {{1, 10}, {3, 30}, {3, 31}, {3, 32}, {5, 50}}},
        {"x below all: first", {{4, 40}, {5, 50}, {1, 10}}, {{1, 10}, {4, 40}, {5, 50}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GraphChart pointByPoint;
        pointByPoint.append(test.appended);
        EXPECT_EQ(heldPoints(pointByPoint.plotted), test.held);
        EXPECT_EQ(pointByPoint.plotted.count(), test.held.size());

        GraphChart inOneBlock;
        inOneBlock.plotted.append(1, 1);
        inOneBlock.plotted.clearForRefill();
        inOneBlock.appendAsOneBlock(test.appended);
        EXPECT_EQ(heldPoints(inOneBlock.plotted), test.held);
        EXPECT_EQ(inOneBlock.plotted.lowestY(), pointByPoint.plotted.lowestY());
        EXPECT_EQ(inOneBlock.plotted.highestY(), pointByPoint.plotted.highestY());
    }
}

TEST(LineSeries, ClearEmptiesTheSeriesAndItsRange) {
    GraphChart graph;
    graph.append({{0, 50}, {1, -50}, {0.5, 70}});
    EXPECT_EQ(graph.plotted.lowestY(), -50);
    EXPECT_EQ(graph.plotted.highestY(), 70);

    graph.plotted.clear();
    EXPECT_EQ(graph.plotted.count(), 0u);
    EXPECT_TRUE(graph.plotted.points().empty());

    graph.append({{3, 2}, {4, 1}});
    EXPECT_EQ(heldPoints(graph.plotted), (std::vector<std::pair<double, double>>{{3, 2}, {4, 1}}));
    EXPECT_EQ(graph.plotted.lowestY(), 1);
    EXPECT_EQ(graph.plotted.highestY(), 2);
}

TEST(Chart, HoldsTitleLinesAndAxisTitles) {
    GraphChart graph;
    Chart& chart = graph.chart;
    EXPECT_TRUE(chart.titleLines().isEmpty());

    chart.addTitleLine(QStringLiteral("График зависимости потерь"));
    chart.addTitleLine(QStringLiteral("от смещения"));
    EXPECT_EQ(chart.titleLines(), QStringList({QStringLiteral("График зависимости потерь"),
                                               QStringLiteral("от смещения")}));
    chart.clearTitle();
    EXPECT_TRUE(chart.titleLines().isEmpty());
    chart.addTitleLine(QStringLiteral("График зависимости потерь от угла рассогласования"));
    EXPECT_EQ(chart.titleLines(),
              QStringList({QStringLiteral("График зависимости потерь от угла рассогласования")}));

    chart.setLeftAxisTitle(QStringLiteral("Затухание, дБ"));
    chart.setBottomAxisTitle(QStringLiteral("Смещение, мкм"));
    EXPECT_EQ(chart.leftAxisTitle(), QStringLiteral("Затухание, дБ"));
    EXPECT_EQ(chart.bottomAxisTitle(), QStringLiteral("Смещение, мкм"));
    chart.setBottomAxisTitle(QString());
    EXPECT_TRUE(chart.bottomAxisTitle().isEmpty());
}

// Each title is compared with a blank text of the same layout: the pixels that change must
// exist and lie on the title's side of the plot.
TEST(Chart, DrawsEachTitleBesideThePlot) {
    struct Case {
        const char* name;
        void (*setTitle)(Chart&, const QString&);
        bool (*onItsSide)(QPoint pixel, const QRect& plotArea);
    };
    const Case cases[] = {
        {"chart title above",
         [](Chart& chart, const QString& text) {
             chart.clearTitle();
             chart.addTitleLine(QStringLiteral("Первая строка"));
             chart.addTitleLine(text);
         },
         [](QPoint pixel, const QRect& plot) { return pixel.y() < plot.top(); }},
        {"left axis title left",
         [](Chart& chart, const QString& text) { chart.setLeftAxisTitle(text); },
         [](QPoint pixel, const QRect& plot) { return pixel.x() < plot.left(); }},
        {"bottom axis title below",
         [](Chart& chart, const QString& text) { chart.setBottomAxisTitle(text); },
         [](QPoint pixel, const QRect& plot) { return pixel.y() > plot.bottom(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GraphChart graph;
        graph.append(radialCurve(469));
        test.setTitle(graph.chart, QStringLiteral(" "));
        const QImage blank = graph.chart.renderImage();
        test.setTitle(graph.chart, QStringLiteral("Затухание, дБ"));
        const QImage titled = graph.chart.renderImage();

        const QRect plotArea = graph.chart.plotTransform().plotArea();
        const std::vector<QPoint> changed = differences(blank, titled);
        EXPECT_GT(changed.size(), 50u);
        for (QPoint pixel : changed)
            ASSERT_TRUE(test.onItsSide(pixel, plotArea)) << pixel.x() << ", " << pixel.y();
    }
}

TEST(Chart, TitlesTakeRoomOnlyWhileTheyAreSet) {
    GraphChart untitled;
    untitled.append(radialCurve(469));
    const QRect bare = untitled.chart.plotTransform().plotArea();

    GraphChart graph;
    graph.append(radialCurve(469));
    graph.chart.addTitleLine(QStringLiteral("График зависимости потерь"));
    const int oneLineTop = graph.chart.plotTransform().plotArea().top();
    graph.chart.addTitleLine(QStringLiteral("от смещения"));
    graph.chart.setLeftAxisTitle(QStringLiteral("Затухание, дБ"));
    graph.chart.setBottomAxisTitle(QStringLiteral("Смещение, мкм"));
    const QRect titled = graph.chart.plotTransform().plotArea();
    EXPECT_GT(oneLineTop, bare.top());
    EXPECT_GT(titled.top(), oneLineTop);
    EXPECT_GT(titled.left(), bare.left());
    EXPECT_LT(titled.bottom(), bare.bottom());

    graph.chart.clearTitle();
    graph.chart.setLeftAxisTitle(QString());
    graph.chart.setBottomAxisTitle(QString());
    EXPECT_EQ(graph.chart.plotTransform().plotArea(), bare);
    EXPECT_EQ(graph.chart.renderImage(), untitled.chart.renderImage());
}

TEST(Chart, RendersAtTheWidgetSizeAsOnScreen) {
    GraphChart graph;
    graph.chart.addTitleLine(QStringLiteral("График зависимости потерь от смещения"));
    graph.chart.setLeftAxisTitle(QStringLiteral("Затухание, дБ"));
    graph.chart.setBottomAxisTitle(QStringLiteral("Смещение, мкм"));
    graph.append(radialCurve(469));

    const QImage image = graph.chart.renderImage();
    EXPECT_EQ(image.size(), QSize(682, 416));
    EXPECT_EQ(graph.chart.grab().toImage().convertToFormat(QImage::Format_RGB32), image);
}

// Axis ranges widen to whole ticks: data from 0 to 10 and 0 to 100 fills the plot exactly.
TEST(Chart, DrawsAKnownLineWhereItBelongs) {
    GraphChart graph;
    graph.append({{0, 0}, {10, 100}});
    const toolkit::PlotTransform transform = graph.chart.plotTransform();
    const QRect plotArea = transform.plotArea();
    EXPECT_EQ(transform.map({0, 0}), QPointF(plotArea.bottomLeft()));
    EXPECT_EQ(transform.map({10, 100}), QPointF(plotArea.topRight()));

    const QImage image = graph.chart.renderImage();
    for (double t : {0.1, 0.25, 0.5, 0.75, 0.9}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(hasColourNear(image, pixelOf(transform.map({10 * t, 100 * t})), 1, blue));
    }
    EXPECT_FALSE(hasColourNear(image, pixelOf(transform.map({2, 80})), 3, blue));
    EXPECT_FALSE(hasColourNear(image, pixelOf(transform.map({8, 20})), 3, blue));

    graph.plotted.clear();
    EXPECT_EQ(countColour(graph.chart.renderImage(), blue), 0);
}

TEST(Chart, AxesCoverEveryPoint) {
    struct Case {
        const char* name;
        std::vector<QPointF> points;
    };
    const Case cases[] = {
        {"radial offset curve", radialCurve(469)},
        {"constant attenuation", {{0, 3}, {1, 3}, {2, 3}}},
        {"one point", {{4.5, 12.25}}},
        {"negative values", {{-7.5, -0.003}, {-2, -0.001}, {3, -0.002}}},
        {"tiny span", {{1, 1}, {1.0000001, 1.0000002}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GraphChart graph;
        graph.append(test.points);
        const toolkit::PlotTransform transform = graph.chart.plotTransform();
        const QRectF plotArea = QRectF(transform.plotArea()).adjusted(0, 0, -1, -1);
        EXPECT_GT(plotArea.width(), 400);
        EXPECT_GT(plotArea.height(), 250);
        for (const QPointF& point : test.points) {
            const QPointF position = transform.map(point);
            EXPECT_GE(position.x(), plotArea.left());
            EXPECT_LE(position.x(), plotArea.right());
            EXPECT_GE(position.y(), plotArea.top());
            EXPECT_LE(position.y(), plotArea.bottom());
        }
        if (test.points.size() > 1) {
            EXPECT_GT(countColour(graph.chart.renderImage(), blue), 0);
        }
    }
}

TEST(Chart, EmptyChartShowsAxesFromZeroToOne) {
    GraphChart graph;
    graph.chart.addTitleLine(QStringLiteral("Первая строка"));
    graph.chart.addTitleLine(QStringLiteral("Вторая строка"));
    const toolkit::PlotTransform transform = graph.chart.plotTransform();
    EXPECT_EQ(transform.map({0, 0}), QPointF(transform.plotArea().bottomLeft()));
    EXPECT_EQ(transform.map({1, 1}), QPointF(transform.plotArea().topRight()));

    const QImage image = graph.chart.renderImage();
    EXPECT_EQ(image.size(), QSize(682, 416));
    EXPECT_EQ(countColour(image, blue), 0);
    EXPECT_GT(countColour(image, qRgb(0, 0, 0)), 0);
}

class CountingChart : public Chart {
public:
    int paintCount = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paintCount;
        Chart::paintEvent(event);
    }
};

TEST(Chart, AppendingDrawsOnceWhenTheEventLoopRunsAgain) {
    CountingChart chart;
    chart.resize(682, 416);
    LineSeries& plotted = chart.addSeries(Qt::blue, 1);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    QCoreApplication::processEvents();

    chart.paintCount = 0;
    for (const QPointF& point : radialCurve(5000))
        plotted.append(point.x(), point.y());
    EXPECT_EQ(chart.paintCount, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(chart.paintCount, 1);
}

// A chart drawn again after a change equals one built with the final content in one go.
TEST(Chart, DrawsTheCurrentContentAfterEachChange) {
    GraphChart graph;
    graph.append(radialCurve(469));
    graph.chart.renderImage();

    GraphChart fresh;
    fresh.chart.resize(500, 300);
    fresh.append(radialCurve(469));
    graph.chart.resize(500, 300);
    const QImage resized = graph.chart.renderImage();
    EXPECT_EQ(resized.size(), QSize(500, 300));
    EXPECT_EQ(resized, fresh.chart.renderImage());

    fresh.append({{9, 40}});
    graph.append({{9, 40}});
    EXPECT_EQ(graph.chart.renderImage(), fresh.chart.renderImage());
    EXPECT_NE(graph.chart.renderImage(), resized);
}

// Hundreds of points per pixel column draw like the polyline through all of them: every blue
// pixel of either picture lies next to one of the other, and nine in ten are shared.
// Within the plot area every blue pixel of the chart lies next to one of the polyline through
// every point, and the other way round; nine in ten are shared.
void expectDrawnLikeEveryPoint(const GraphChart& graph) {
    const QImage reduced = graph.chart.renderImage();
    const QImage everyPoint = everyPointDrawn(graph.chart, graph.plotted);
    const QRect inside = graph.chart.plotTransform().plotArea().adjusted(1, 1, -1, -1);
    int shared = 0;
    int either = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const bool inReduced = reduced.pixel(x, y) == blue;
            const bool inEveryPoint = everyPoint.pixel(x, y) == blue;
            shared += inReduced && inEveryPoint;
            either += inReduced || inEveryPoint;
            if (inReduced && !inEveryPoint) {
                ASSERT_TRUE(hasColourNear(everyPoint, {x, y}, 1, blue)) << x << ", " << y;
            }
            if (inEveryPoint && !inReduced) {
                ASSERT_TRUE(hasColourNear(reduced, {x, y}, 1, blue)) << x << ", " << y;
            }
        }
    EXPECT_GT(either, 600);
    EXPECT_GE(shared, either * 9 / 10);
}

TEST(Chart, ManyPointsDrawLikeEveryPoint) {
    struct Case {
        const char* name;
        double (*attenuation)(double x);
    };
    const Case cases[] = {
        {"radial offset curve", [](double x) { return -10 * std::log10(1 - x / 2100); }},
        {"ripple wider than a column", [](double x) { return std::sin(x / 3) + x / 1000; }},
        {"ripple narrower than a column", [](double x) { return std::sin(3 * x) * x / 2000; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GraphChart graph;
        for (int index = 0; index < 200000; ++index) {
            const double x = 0.0001 + 0.01 * index;
            graph.plotted.append(x, test.attenuation(x));
        }
        expectDrawnLikeEveryPoint(graph);
    }
}

TEST(LineSeries, ClearGivesTheMemoryBack) {
    GraphChart graph;
    graph.append(radialCurve(100000));
    graph.plotted.clear();
    EXPECT_EQ(graph.plotted.points().capacity(), 0u);
}

TEST(LineSeries, ARefillGivesBackOnlyTheMemoryTheNewPointsLeaveSpare) {
    struct Case {
        const char* name;
        int refilledPoints;
        bool memoryStays;
    };
    const Case cases[] = {
        {"as many points", 100000, true},
        {"half as many", 50000, true},
        {"a small curve", 91, false},
        {"none", 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GraphChart graph;
        graph.appendAsOneBlock(radialCurve(100000));
        graph.refill(radialCurve(test.refilledPoints));
        EXPECT_EQ(graph.plotted.points(), radialCurve(test.refilledPoints));
        if (test.memoryStays)
            EXPECT_GE(graph.plotted.points().capacity(), 100000u);
        else
            EXPECT_EQ(graph.plotted.points().capacity(), graph.plotted.count());
    }
}

TEST(LineSeries, RoomThatNoPointReachedIsKept) {
    GraphChart graph;
    graph.plotted.reserve(1'000'000);
    graph.refill(radialCurve(91));
    EXPECT_EQ(graph.plotted.points().capacity(), 1'000'000u);
    graph.refill(radialCurve(200000));
    EXPECT_EQ(graph.plotted.points().capacity(), 1'000'000u);

    graph.refill(radialCurve(91));
    EXPECT_EQ(graph.plotted.points().capacity(), 91u);
}

TEST(LineSeries, FindsTheNearestPointByItsAbscissa) {
    struct Case {
        const char* name;
        double x;
        std::optional<QPointF> nearest;
    };
    GraphChart graph;
    EXPECT_EQ(graph.plotted.nearestPoint(1), std::nullopt);
    graph.append({{1, 10}, {2, 20}, {2, 21}, {4, 40}});
    const Case cases[] = {
        {.name = "before the first", .x = -5, .nearest = QPointF(1, 10)},
        {.name = "on a point", .x = 1, .nearest = QPointF(1, 10)},
        {.name = "nearer the lower", .x = 1.4, .nearest = QPointF(1, 10)},
        {.name = "halfway: the lower", .x = 1.5, .nearest = QPointF(1, 10)},
        {.name = "nearer the upper: the first of its run", .x = 1.6, .nearest = QPointF(2, 20)},
        {.name = "above a run: its last", .x = 2.9, .nearest = QPointF(2, 21)},
        {.name = "after the last", .x = 100, .nearest = QPointF(4, 40)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(graph.plotted.nearestPoint(test.x), test.nearest);
    }
}

// Zoomed into a curve of 200,000 points, the visible part draws like every point of it, and
// nothing of the curve reaches outside the plot area.
TEST(Chart, AZoomedViewDrawsLikeEveryVisiblePoint) {
    GraphChart graph;
    for (int index = 0; index < 200000; ++index) {
        const double x = 0.0001 + 0.01 * index;
        graph.plotted.append(x, std::sin(3 * x) * x / 2000 + x / 1000);
    }
    const QRect whole = graph.chart.plotTransform().plotArea();
    graph.chart.zoomToRectangle(QRect(whole.left() + whole.width() / 3,
                                      whole.top() + whole.height() / 4, whole.width() / 6,
                                      whole.height() / 2));
    ASSERT_TRUE(graph.chart.isZoomed());
    expectDrawnLikeEveryPoint(graph);

    const QRect plot = graph.chart.plotTransform().plotArea();
    const QImage image = graph.chart.renderImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!plot.contains(x, y)) {
                ASSERT_NE(image.pixel(x, y), blue) << x << ", " << y;
            }
        }
    }
}

TEST(Chart, AZoomedAxisIsTickedInsideItsRangeAndStopsAtAWidthTheNumbersCanTell) {
    GraphChart graph;
    graph.append(radialCurve(469));
    for (int press = 0; press < 200; ++press)
        graph.chart.zoomAround(graph.chart.plotTransform().plotArea().center(), 0.5);
    const toolkit::ValueRange range = graph.chart.visibleRange();
    EXPECT_GT(range.highestX - range.lowestX, 4.68 * 1e-9 * 0.99);
    EXPECT_LT(range.highestX - range.lowestX, 4.68 * 1e-6);
    graph.chart.showWholeCurves();
    EXPECT_FALSE(graph.chart.isZoomed());
    for (int press = 0; press < 100; ++press)
        graph.chart.zoomAround(graph.chart.plotTransform().plotArea().center(), 2);
    EXPECT_LE(graph.chart.visibleRange().highestX - graph.chart.visibleRange().lowestX,
              4.68 * 1e3 * 1.01);
}

// A plot a few pixels wide takes one tick at the most, and a zoomed range may hold none.
TEST(Chart, AZoomedAxisWithoutATickStillDraws) {
    GraphChart graph;
    graph.append(radialCurve(469));
    graph.chart.resize(90, 120);
    bool tickless = false;
    for (int offset = 0; offset < 20 && !tickless; ++offset) {
        graph.chart.showWholeCurves();
        const QRect plot = graph.chart.plotTransform().plotArea();
        graph.chart.zoomToRectangle(QRect(plot.left() + offset, plot.top(), 4, plot.height()));
        ASSERT_TRUE(graph.chart.isZoomed());
        const toolkit::ValueRange range = graph.chart.visibleRange();
        tickless =
            toolkit::ticksOf(toolkit::exactScale(range.lowestX, range.highestX, 1), ".").empty();
        EXPECT_EQ(graph.chart.renderImage().size(), QSize(90, 120));
    }
    EXPECT_TRUE(tickless) << "every view held a tick";
}

// Without axis titles the readout's text is short enough for the plot.
TEST(Chart, ReadoutIsDrawnUnturnedOverThePlot) {
    GraphChart graph;
    graph.append(radialCurve(300));
    const QRect plotArea = graph.chart.plotTransform().plotArea();
    const QImage withoutReadout = graph.chart.renderImage().convertToFormat(QImage::Format_RGB32);
    graph.chart.showReadoutAt(plotArea.center());
    const QImage onScreen = graph.chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(onScreen.size(), withoutReadout.size());
    int changedInside = 0;
    int changedOutside = 0;
    for (int y = 0; y < onScreen.height(); ++y)
        for (int x = 0; x < onScreen.width(); ++x)
            if (onScreen.pixel(x, y) != withoutReadout.pixel(x, y))
                ++(plotArea.contains(x, y) ? changedInside : changedOutside);
    EXPECT_GT(changedInside, 0);
    EXPECT_EQ(changedOutside, 0);
}

} // namespace
