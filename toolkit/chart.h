#pragma once

// A two-dimensional line chart drawn with QPainter: a title of several lines above the plot,
// axis titles, automatic axes with grid lines, and fast line series. A series keeps every
// point; the drawing gets one min/max reduction per pixel column of the plot, built once when
// the chart is next drawn, so appending a point costs a vector push and a redraw costs the same
// whatever the number of points.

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
#include <vector>

namespace toolkit {

class Chart;

// A polyline through points held in ascending x, drawn without point marks.
class LineSeries {
public:
    LineSeries(const LineSeries&) = delete;
    LineSeries& operator=(const LineSeries&) = delete;

    void clear();
    // A point whose x is not below the last one goes at the end; any other goes after the last
    // point whose x is not above it.
    void append(double x, double y);

    std::size_t count() const { return points_.size(); }
    const std::vector<QPointF>& points() const { return points_; }
    double lowestY() const { return lowestY_; }
    double highestY() const { return highestY_; }
    // Solid, one device pixel per unit of width at any scale.
    QPen pen() const;

private:
    friend class Chart;
    LineSeries(Chart& chart, QColor colour, int penWidth);

    Chart& chart_;
    QColor colour_;
    int penWidth_;
    std::vector<QPointF> points_;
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
    const QRect& plotArea() const { return plotArea_; }

private:
    QRect plotArea_;
    double xFactor_;
    double xOffset_;
    double yFactor_;
    double yOffset_;
};

// Flat, without legend, the plot area transparent on a white chart. Both axes scale to the
// points of all series; without points they show 0 to 1.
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

    // Series are drawn in the order they are added.
    LineSeries& addSeries(QColor colour, int penWidth);
    const std::vector<std::unique_ptr<LineSeries>>& allSeries() const { return series_; }
    const QString& decimalSeparator() const { return decimalSeparator_; }

    // The chart drawn into an image of the widget's size exactly as on screen.
    QImage renderImage() const;
    // How values map onto pixels at the widget's current size and content.
    PlotTransform plotTransform() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class LineSeries;
    struct Layout;

    void contentChanged();
    const Layout& layout() const;
    void draw(QPainter& painter) const;

    QString decimalSeparator_;
    QStringList titleLines_;
    QString leftAxisTitle_;
    QString bottomAxisTitle_;
    std::vector<std::unique_ptr<LineSeries>> series_;
    bool redrawRequested_ = false;
    mutable std::unique_ptr<Layout> layout_;
};

Chart* addChart(QWidget* parent, int left, int top, int width, int height,
                const QString& decimalSeparator);

} // namespace toolkit
