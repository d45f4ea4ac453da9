// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A two-dimensional line chart drawn with QPainter: a title of several lines above the plot,
// axis titles, automatic axes with grid lines, and fast line series. A series keeps every
// point; the drawing gets one min/max reduction per pixel column of the plot, built once when
// the chart is next drawn, so appending a point costs a vector push and a redraw costs the same
// whatever the number of points.
//
// The chart is also an instrument: the pointer reads the nearest point of each curve (a
// readout drawn over the chart, never into its pictures); a dragged rectangle, the wheel, "+"
// and "-" zoom; a middle or right drag and the arrow keys pan; a double click or Home shows the
// whole of every curve again. A zoomed view reduces only the points in its range.

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace toolkit {

class Chart;

// A polyline through points held in ascending x, drawn without point marks.
class LineSeries {
public:
    LineSeries(const LineSeries&) = delete;
    LineSeries& operator=(const LineSeries&) = delete;

    // Empties the series and gives its memory back.
    void clear();
    // Empties the series for new points, keeping its memory for them until
    // releaseSpareMemory.
    void clearForRefill();
    // Room for this many points. The room no point reaches takes no pages of the system's
    // memory, and releaseSpareMemory leaves it.
    void reserve(std::size_t pointCount);
    // Gives back the memory that the points no longer need.
    void releaseSpareMemory();
    // The points and range of `other` in place of this series' own.
    void copyPoints(const LineSeries& other);
    // A point whose x is not below the last one goes at the end; any other goes after the last
    // point whose x is not above it.
    void append(double x, double y);
    // The points (x[i], y[i]) appended in order, as by append(x, y) one by one.
    void append(std::span<const double> x, std::span<const double> y);

    std::size_t count() const { return points_.size(); }
    const std::vector<QPointF>& points() const { return points_; }
    double lowestY() const { return lowestY_; }
    double highestY() const { return highestY_; }
    // Solid, one device pixel per unit of width at any scale.
    QPen pen() const;
    const QColor& colour() const { return colour_; }
    // The legend entry and the readout's name of the curve.
    void setName(const QString& name);
    const QString& name() const { return name_; }
    // The point whose x lies nearest to `x` (the lower one of two as near); none when empty.
    std::optional<QPointF> nearestPoint(double x) const;

private:
    friend class Chart;
    LineSeries(Chart& chart, QColor colour, int penWidth);
    void addPoint(double x, double y);
    void appendAscending(std::span<const double> x, std::span<const double> y);
    void pointsAdded();
    void replacePoints(std::vector<QPointF> points);

    Chart& chart_;
    QColor colour_;
    int penWidth_;
    QString name_;
    std::vector<QPointF> points_;
    // The places of points_' memory that points have reached since it was taken: those that
    // hold pages of the system.
    std::size_t reachedPlaces_ = 0;
    double lowestY_ = 0;
    double highestY_ = 0;
};

// The value range of an axis and the distance between its ticks.
struct AxisScale {
    double minimum;
    double maximum;
    double step;
};

// Maps values onto widget pixels: each axis minimum onto the plot area's left or bottom edge,
// each maximum onto its right or top edge.
class PlotTransform {
public:
    PlotTransform(const QRect& plotArea, const AxisScale& x, const AxisScale& y);

    QPointF map(const QPointF& value) const {
        return {xOffset_ + xFactor_ * value.x(), yOffset_ + yFactor_ * value.y()};
    }
    // The value at a widget position.
    QPointF valueAt(const QPointF& position) const {
        return {(position.x() - xOffset_) / xFactor_, (position.y() - yOffset_) / yFactor_};
    }
    const QRect& plotArea() const { return plotArea_; }

private:
    QRect plotArea_;
    double xFactor_;
    double xOffset_;
    double yFactor_;
    double yOffset_;
};

// The range of values an axis pair shows.
struct ValueRange {
    double lowestX;
    double highestX;
    double lowestY;
    double highestY;
};

// Flat, the plot area transparent on a white chart, the legend hidden unless asked for. Both
// axes scale to the points of all series (without points they show 0 to 1) until the view is
// zoomed or panned.
class Chart : public QWidget {
    Q_OBJECT
public:
    // `decimalSeparator` is written into the tick labels in place of ".".
    explicit Chart(QWidget* parent = nullptr, QString decimalSeparator = QStringLiteral("."));
    ~Chart() override;

    void clearTitle();
    void addTitleLine(const QString& line);
    const QStringList& titleLines() const { return titleLines_; }
    void setLeftAxisTitle(const QString& title);
    const QString& leftAxisTitle() const { return leftAxisTitle_; }
    void setBottomAxisTitle(const QString& title);
    const QString& bottomAxisTitle() const { return bottomAxisTitle_; }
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

    // The chart drawn into an image of the widget's size exactly as on screen, without the
    // readout or a zoom rectangle being dragged; `pixelRatio` device pixels per widget pixel.
    QImage renderImage(qreal pixelRatio = 1) const;
    // The same drawing onto any painter (an SVG generator, a printer) at widget coordinates.
    void drawChart(QPainter& painter) const;
    // How values map onto pixels at the widget's current size, content and view.
    PlotTransform plotTransform() const;

    // The view: the whole of every curve, or a zoomed or panned range.
    bool isZoomed() const { return view_.has_value(); }
    ValueRange visibleRange() const;
    // The range of the points of all series; none without points.
    std::optional<ValueRange> pointRange() const;
    void showWholeCurves();
    // Zooms to a rectangle of widget pixels (clipped to the plot area).
    void zoomToRectangle(const QRect& pixels);
    // Scales the visible ranges by `factor` (below 1: closer) around a widget position.
    void zoomAround(const QPointF& position, double factor);
    // Moves the view so that the curves follow a move of `pixels`.
    void panByPixels(const QPointF& pixels);

    // The readout at a widget position inside the plot area; outside, it hides.
    void showReadoutAt(const QPoint& position);
    void hideReadout();
    bool readoutShown() const { return readoutPosition_.has_value(); }
    // The readout's lines as drawn, each with the point it reads: for one curve its nearest
    // point to the pointer's abscissa, "Смещение = 2,5 мкм; Затухание = 5,977 дБ"; for several,
    // first the abscissa of the last curve's point ("Смещение = 2,5 мкм", no series), then per
    // curve its name and value ("a = 3 мкм: Затухание = 5,977 дБ").
    struct ReadoutLine {
        const LineSeries* series; // none for the abscissa line
        QPointF point;
        QString text;
    };
    std::vector<ReadoutLine> readoutLines() const;

signals:
    // A right click (without a drag) or the menu key: the place for a context menu.
    void contextMenuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class LineSeries;
    struct Layout;
    enum class Drag { None, Zoom, Pan };

    void contentChanged();
    void viewChanged(std::optional<ValueRange> view);
    const Layout& layout() const;
    void draw(QPainter& painter) const;
    void drawReadout(QPainter& painter) const;
    void drawLegend(QPainter& painter, const QRect& plotArea) const;
    // A value in the number format with the decimal separator.
    QString valueText(double value) const;

    QString decimalSeparator_;
    QStringList titleLines_;
    QString leftAxisTitle_;
    QString bottomAxisTitle_;
    std::vector<std::unique_ptr<LineSeries>> series_;
    bool legendVisible_ = false;
    std::optional<ValueRange> view_;
    std::optional<QPoint> readoutPosition_;
    Drag drag_ = Drag::None;
    QPoint dragStart_;
    QPoint dragLast_;
    bool redrawRequested_ = false;
    mutable std::unique_ptr<Layout> layout_;
};

Chart* addChart(QWidget* parent, int left, int top, int width, int height,
                const QString& decimalSeparator);

} // namespace toolkit
