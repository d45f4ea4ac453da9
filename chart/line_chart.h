// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A two-dimensional line chart drawn with QPainter: a title of several lines above the plot,
// axis titles, automatic axes with grid lines, and fast line series. A series keeps every
// point; the drawing gets one min/max reduction per pixel column of the plot, built once when
// the chart is next drawn, so appending a point costs a vector push and a redraw costs the same
// whatever the number of points. A view narrower than the whole curves reduces only the points
// in its range.

#include "chart/chart_layout.h"
#include "chart/line_series.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

// Flat, the plot area transparent on a white chart, the legend hidden unless asked for. Both
// axes scale to the points of all series (without points they show 0 to 1) unless a view is
// set.
class LineChart : public QWidget {
    Q_OBJECT
public:
    // `decimalSeparator` is written into the tick labels in place of ".".
    explicit LineChart(QWidget* parent, QString decimalSeparator);
    ~LineChart() override;

    void clearTitle();
    void addTitleLine(const QString& line);
    const QStringList& titleLines() const { return titles_.lines; }
    void setLeftAxisTitle(const QString& title);
    const QString& leftAxisTitle() const { return titles_.leftAxis; }
    void setBottomAxisTitle(const QString& title);
    const QString& bottomAxisTitle() const { return titles_.bottomAxis; }
    // Written into the tick labels and the readout in place of ".".
    const QString& decimalSeparator() const { return decimalSeparator_; }

    // Series are drawn in the order they are added.
    LineSeries& addSeries(QColor colour, int penWidth);
    const std::vector<std::unique_ptr<LineSeries>>& allSeries() const { return series_; }
    // The series in drawing order that hold points.
    std::vector<const LineSeries*> shownSeries() const;
    // A legend in the plot's lower right corner: each shown series' line and name.
    void setLegendVisible(bool visible);
    bool legendVisible() const { return legendVisible_; }

    // The chart drawn into an image of the widget's size exactly as on screen, without what is
    // drawn over it there; `pixelRatio` device pixels per widget pixel.
    QImage renderImage(qreal pixelRatio = 1) const;
    // The same drawing onto any painter (an SVG generator, a printer) at widget coordinates.
    void drawChart(QPainter& painter) const;
    // How values map onto pixels at the widget's current size, content and view.
    PlotTransform plotTransform() const;

    // The view: the whole of every curve, or a range set by zoom or pan.
    bool isZoomed() const { return view_.has_value(); }
    ValueRange visibleRange() const;
    // The range of the points of all series; none without points.
    std::optional<ValueRange> pointRange() const;

protected:
    // Shows `view` exactly, or the whole curves.
    void setView(std::optional<ValueRange> view);
    // Shows `view` exactly, laid out as layoutFor(view) has laid it out at the current size and
    // content.
    void setView(const ValueRange& view, ChartLayout laidOut);
    // What the axes fit when the whole curves show: the points, or 0 to 1 on both axes.
    ValueRange wholeRange() const;
    // The layout at the widget's current size and content were `view` shown.
    ChartLayout layoutFor(const std::optional<ValueRange>& view) const;
    const ChartLayout& layout() const;

    // Draws the chart, then what goes over it on screen only.
    void paintEvent(QPaintEvent* event) override;
    virtual void drawOverlays(QPainter& painter) const;
    void changeEvent(QEvent* event) override;

private:
    void contentChanged();
    // Each series' visible points reduced to the pixel columns of the current layout.
    const std::vector<std::vector<QPointF>>& polylines() const;
    void drawLegend(QPainter& painter, const QRect& plotArea) const;

    QString decimalSeparator_;
    ChartTitles titles_;
    std::vector<std::unique_ptr<LineSeries>> series_;
    bool legendVisible_ = false;
    std::optional<ValueRange> view_;
    bool redrawRequested_ = false;
    mutable LabelWidths labelWidths_;
    mutable std::optional<ChartLayout> layout_;
    mutable std::optional<std::vector<std::vector<QPointF>>> polylines_;
};

} // namespace toolkit
