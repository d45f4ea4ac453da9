// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart as an instrument: a line chart that the pointer reads (the nearest point of each
// curve, in a readout drawn over the chart, never into its pictures) and that a dragged
// rectangle, the wheel, "+" and "-" zoom, a middle or right drag and the arrow keys pan, and a
// double click or Home shows whole again. Without a mouse, Shift with the arrows, Page Up, Page
// Down, Home and End moves the readout from point to point, and a screen reader announces it.

#include "chart/chart_readout.h"
#include "chart/line_chart.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <cstddef>
#include <optional>
#include <vector>

namespace toolkit {

class Chart : public LineChart {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr, QString decimalSeparator = QStringLiteral("."));

    // The view. Every change keeps it no narrower than a billionth of the whole curves (so
    // that doubles keep the ticks apart) and no wider than a thousand times them.
    void showWholeCurves();
    // Zooms to a rectangle of widget pixels (clipped to the plot area).
    void zoomToRectangle(const QRect& pixels);
    // Scales the visible ranges by `factor` (below 1: closer) around a widget position: the
    // value there stays there, whatever the tick labels of the new view do to the plot's edges.
    void zoomAround(const QPointF& position, double factor);
    // Moves the view so that the curves follow a move of `pixels`.
    void panByPixels(const QPointF& pixels);

    // The readout at a widget position inside the plot area; outside, it hides.
    void showReadoutAt(const QPoint& position);
    void hideReadout();
    bool readoutShown() const { return readoutPosition_.has_value() || readPoint_.has_value(); }
    // The readout moved `points` points along the last shown curve (back when negative), from
    // the point it reads, or, while it is hidden, from the visible point nearest the middle of
    // the view; it stops at the curve's ends. The view follows a point outside it.
    void stepReadout(std::ptrdiff_t points);
    // The readout at the first or the last point of the last shown curve.
    void readoutToEnd(bool last);
    // The readout's lines as drawn: at the abscissa under its position (readoutAt).
    using ReadoutLine = toolkit::ReadoutLine;
    std::vector<ReadoutLine> readoutLines() const;

signals:
    // A right click (without a drag) or the menu key: the place for a context menu.
    void contextMenuRequested(const QPoint& globalPosition);

protected:
    // The readout and a zoom rectangle being dragged.
    void drawOverlays(QPainter& painter) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Drag { None, Zoom, Pan };

    // The view within the limits above.
    void viewChanged(std::optional<ValueRange> view);
    // Scales the visible ranges by `factor` around a value, which keeps its place in the range.
    void zoomAroundValue(const QPointF& value, double factor);
    // Where the readout reads the curves: the point that keys moved it to, else the abscissa
    // under its position; none while hidden.
    std::optional<double> readoutAbscissa() const;
    // The readout at point `index` of `curve`, the view moved to show it, and announced.
    void readPoint(const LineSeries& curve, std::size_t index);
    // The points of the last shown curve inside the view.
    std::size_t visiblePointCount() const;
    // Shift with `key` moves the readout: false for a key that does not.
    bool readoutKey(int key);
    // What a zoom, a pan or Home now shows, announced: the ranges in view, or the whole curves.
    void announceView();
    QChar spokenSeparator() const;

    // The readout's place on the widget, which it keeps while the view changes under it.
    std::optional<QPoint> readoutPosition_;
    // The abscissa of the point that keys moved the readout to, kept while the view changes.
    std::optional<double> readPoint_;
    Drag drag_ = Drag::None;
    QPoint dragStart_;
    QPoint dragLast_;
};

Chart* addChart(QWidget* parent, int left, int top, int width, int height,
                const QString& decimalSeparator);

} // namespace toolkit
