#include "toolkit/chart.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace toolkit {

namespace {

constexpr int outerMargin = 10;
constexpr int tickLength = 4;
constexpr int labelGap = 3;
constexpr int titleGap = 6;
constexpr int minimumTickSpacingX = 60;
constexpr int minimumTickSpacingY = 36;
constexpr int minimumLabelGap = 12;

const QColor textColour(0, 0, 0);
const QColor frameColour(0, 0, 0);
const QColor gridColour(216, 216, 216);

// The smallest step of 1, 2 or 5 times a power of ten that cuts `span` into at most
// `maximumTicks` parts.
double niceStep(double span, int maximumTicks) {
    const double rough = span / maximumTicks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (double multiple : {1.0, 2.0, 5.0})
        if (multiple * magnitude >= rough)
            return multiple * magnitude;
    return 10 * magnitude;
}

// The range widened outwards to whole steps; an empty range is first widened around its value.
AxisScale niceScale(double lowest, double highest, int maximumTicks) {
    if (highest <= lowest) {
        const double widening = lowest == 0 ? 1 : std::abs(lowest) / 10;
        lowest -= widening;
        highest += widening;
    }
    const double step = niceStep(highest - lowest, maximumTicks);
    return {std::floor(lowest / step) * step, std::ceil(highest / step) * step, step};
}

struct Tick {
    double value;
    QString label;
};

// Ticks at whole multiples of the step, labelled with just enough decimals for the step.
std::vector<Tick> ticksOf(const AxisScale& scale, const QString& decimalPoint) {
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(scale.step) + 1e-9)));
    const auto first = std::llround(scale.minimum / scale.step);
    const auto last = std::llround(scale.maximum / scale.step);
    std::vector<Tick> ticks;
    for (auto multiple = first; multiple <= last; ++multiple) {
        const double value = static_cast<double>(multiple) * scale.step;
        ticks.push_back({value, QString::number(value, 'f', decimals).replace('.', decimalPoint)});
    }
    return ticks;
}

int widestLabel(const std::vector<Tick>& ticks, const QFontMetrics& metrics) {
    int widest = 0;
    for (const Tick& tick : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(tick.label));
    return widest;
}

// The pixel row or column that a one-pixel line at `position` covers.
int pixelAt(double position) {
    return static_cast<int>(std::floor(position + 1e-6));
}

struct Extent {
    double lowestX;
    double highestX;
    double lowestY;
    double highestY;
};

// The range of the points of all series; without points 0 to 1 on both axes.
Extent extentOf(const std::vector<std::unique_ptr<LineSeries>>& allSeries) {
    std::optional<Extent> extent;
    for (const auto& series : allSeries) {
        if (series->count() == 0)
            continue;
        const Extent own{series->points().front().x(), series->points().back().x(),
                         series->lowestY(), series->highestY()};
        extent = !extent ? own
                         : Extent{std::min(extent->lowestX, own.lowestX),
                                  std::max(extent->highestX, own.highestX),
                                  std::min(extent->lowestY, own.lowestY),
                                  std::max(extent->highestY, own.highestY)};
    }
    return extent.value_or(Extent{0, 1, 0, 1});
}

// The polyline that draws like `points` (in ascending x) with a one-pixel pen: per pixel column
// the first point, the highest and the lowest in their order, and the last. One pass; every
// point lies inside the plot area.
std::vector<QPointF> reduceToPixelColumns(const std::vector<QPointF>& points,
                                          const PlotTransform& transform) {
    std::vector<QPointF> reduced;
    if (points.empty())
        return reduced;
    reduced.reserve(
        std::min(points.size(), 4 * static_cast<std::size_t>(transform.plotArea().width() + 1)));

    // Indices only: copying points around in the loop costs more than mapping four again.
    std::size_t first = 0;
    std::size_t top = 0;
    std::size_t bottom = 0;
    const QPointF start = transform.map(points.front());
    double topY = start.y();
    double bottomY = start.y();
    double columnEnd = std::floor(start.x()) + 1;
    const auto flush = [&](std::size_t last) {
        const std::array<std::size_t, 4> marks{first, std::min(top, bottom), std::max(top, bottom),
                                               last};
        reduced.push_back(transform.map(points[first]));
        for (std::size_t mark = 1; mark < marks.size(); ++mark)
            if (marks[mark] > marks[mark - 1])
                reduced.push_back(transform.map(points[marks[mark]]));
    };
    for (std::size_t index = 1; index < points.size(); ++index) {
        const QPointF position = transform.map(points[index]);
        if (position.x() < columnEnd) {
            if (position.y() < topY) {
                topY = position.y();
                top = index;
            } else if (position.y() > bottomY) {
                bottomY = position.y();
                bottom = index;
            }
            continue;
        }
        flush(index - 1);
        first = top = bottom = index;
        topY = bottomY = position.y();
        columnEnd = std::floor(position.x()) + 1;
    }
    flush(points.size() - 1);
    return reduced;
}

struct PlacedText {
    QRectF box;
    int alignment;
    QString text;
};

// Titles are set in the bold cut of the chart's font.
QFont titleFontOf(const QFont& base) {
    QFont font = base;
    font.setBold(true);
    return font;
}

} // namespace

// ---------------------------------------------------------------------------------------------

LineSeries::LineSeries(Chart& chart, QColor colour, int penWidth)
    : chart_(chart)
    , colour_(colour)
    , penWidth_(penWidth) {}

void LineSeries::clear() {
    points_.clear();
    chart_.contentChanged();
}

void LineSeries::append(double x, double y) {
    if (points_.empty()) {
        lowestY_ = highestY_ = y;
    } else {
        lowestY_ = std::min(lowestY_, y);
        highestY_ = std::max(highestY_, y);
    }
    if (points_.empty() || x >= points_.back().x()) {
        points_.emplace_back(x, y);
    } else {
        const auto after =
            std::upper_bound(points_.begin(), points_.end(), x,
                             [](double value, const QPointF& point) { return value < point.x(); });
        points_.emplace(after, x, y);
    }
    chart_.contentChanged();
}

QPen LineSeries::pen() const {
    QPen pen(colour_, penWidth_, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

PlotTransform::PlotTransform(const QRect& plotArea, const AxisScale& x, const AxisScale& y)
    : plotArea_(plotArea)
    , xFactor_((plotArea.right() - plotArea.left()) / (x.maximum - x.minimum))
    , xOffset_(plotArea.left() - xFactor_ * x.minimum)
    , yFactor_((plotArea.top() - plotArea.bottom()) / (y.maximum - y.minimum))
    , yOffset_(plotArea.bottom() - yFactor_ * y.minimum) {}

// ---------------------------------------------------------------------------------------------

struct Chart::Layout {
    Layout(QSize size, const PlotTransform& transform)
        : size(size)
        , transform(transform) {}

    QSize size;
    PlotTransform transform;
    std::vector<int> gridColumns;
    std::vector<int> gridRows;
    std::vector<PlacedText> titleTexts;
    PlacedText bottomTitle;
    std::vector<PlacedText> labelTexts;
    QPointF leftTitleCentre;
    std::vector<std::vector<QPointF>> polylines;
};

Chart::Chart(QWidget* parent, QString decimalSeparator)
    : QWidget(parent)
    , decimalSeparator_(std::move(decimalSeparator)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Chart::~Chart() = default;

void Chart::clearTitle() {
    titleLines_.clear();
    contentChanged();
}

void Chart::addTitleLine(const QString& line) {
    titleLines_.append(line);
    contentChanged();
}

void Chart::setLeftAxisTitle(const QString& title) {
    leftAxisTitle_ = title;
    contentChanged();
}

void Chart::setBottomAxisTitle(const QString& title) {
    bottomAxisTitle_ = title;
    contentChanged();
}

LineSeries& Chart::addSeries(QColor colour, int penWidth) {
    series_.push_back(std::unique_ptr<LineSeries>(new LineSeries(*this, colour, penWidth)));
    contentChanged();
    return *series_.back();
}

QImage Chart::renderImage() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    draw(painter);
    return image;
}

PlotTransform Chart::plotTransform() const {
    return layout().transform;
}

void Chart::paintEvent(QPaintEvent*) {
    redrawRequested_ = false;
    QPainter painter(this);
    draw(painter);
}

void Chart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        contentChanged();
    QWidget::changeEvent(event);
}

void Chart::contentChanged() {
    layout_.reset();
    if (!redrawRequested_) {
        redrawRequested_ = true;
        update();
    }
}

const Chart::Layout& Chart::layout() const {
    if (layout_ && layout_->size == size())
        return *layout_;

    const QFontMetrics labelMetrics(font());
    const QFontMetrics titleMetrics(titleFontOf(font()));
    const QString& decimalPoint = decimalSeparator_;
    const int labelHeight = labelMetrics.height();

    const Extent extent = extentOf(series_);

    // Rows from the top: title lines, the plot, tick labels, the bottom axis title.
    const int titleHeight = static_cast<int>(titleLines_.size()) * titleMetrics.lineSpacing();
    const int top =
        outerMargin + titleHeight + (titleLines_.isEmpty() ? 0 : titleGap) + labelHeight / 2;
    const int bottomTitleHeight = bottomAxisTitle_.isEmpty() ? 0 : titleMetrics.height() + titleGap;
    const int bottom =
        height() - 1 - outerMargin - bottomTitleHeight - labelHeight - labelGap - tickLength;
    const int plotHeight = std::max(1, bottom - top);
    const AxisScale yScale =
        niceScale(extent.lowestY, extent.highestY, std::max(1, plotHeight / minimumTickSpacingY));
    const std::vector<Tick> yTicks = ticksOf(yScale, decimalPoint);

    // Columns from the left: the left axis title, tick labels, the plot.
    const int leftTitleWidth = leftAxisTitle_.isEmpty() ? 0 : titleMetrics.height() + titleGap;
    const int left =
        outerMargin + leftTitleWidth + widestLabel(yTicks, labelMetrics) + labelGap + tickLength;

    // The fewest x ticks whose labels keep apart; the last label is centred on the right edge.
    const auto xScaleFor = [&](int right) {
        const int plotWidth = std::max(1, right - left);
        for (int maximumTicks = std::max(1, plotWidth / minimumTickSpacingX);; --maximumTicks) {
            const AxisScale scale = niceScale(extent.lowestX, extent.highestX, maximumTicks);
            const double stepWidth = plotWidth * scale.step / (scale.maximum - scale.minimum);
            if (maximumTicks == 1 ||
                widestLabel(ticksOf(scale, decimalPoint), labelMetrics) + minimumLabelGap <=
                    stepWidth)
                return scale;
        }
    };
    const int provisionalRight = width() - 1 - outerMargin;
    const std::vector<Tick> provisionalTicks = ticksOf(xScaleFor(provisionalRight), decimalPoint);
    const int lastLabelHalf = labelMetrics.horizontalAdvance(provisionalTicks.back().label) / 2;
    const int right = std::max(left + 1, width() - 1 - std::max(outerMargin, lastLabelHalf + 2));
    const AxisScale xScale = xScaleFor(right);
    const std::vector<Tick> xTicks = ticksOf(xScale, decimalPoint);

    const QRect plotArea(QPoint(left, top), QPoint(right, std::max(top + 1, bottom)));
    auto built = std::make_unique<Layout>(size(), PlotTransform(plotArea, xScale, yScale));
    Layout& result = *built;

    for (const Tick& tick : xTicks) {
        const double x = result.transform.map({tick.value, yScale.minimum}).x();
        result.gridColumns.push_back(pixelAt(x));
        result.labelTexts.push_back({QRectF(x - width(), plotArea.bottom() + tickLength + labelGap,
                                            2 * width(), labelHeight),
                                     Qt::AlignHCenter | Qt::AlignTop, tick.label});
    }
    for (const Tick& tick : yTicks) {
        const double y = result.transform.map({xScale.minimum, tick.value}).y();
        result.gridRows.push_back(pixelAt(y));
        result.labelTexts.push_back(
            {QRectF(0, y - labelHeight, plotArea.left() - tickLength - labelGap, 2 * labelHeight),
             Qt::AlignRight | Qt::AlignVCenter, tick.label});
    }

    const double plotCentreX = (plotArea.left() + plotArea.right()) / 2.0;
    for (qsizetype line = 0; line < titleLines_.size(); ++line)
        result.titleTexts.push_back({QRectF(0, outerMargin + line * titleMetrics.lineSpacing(),
                                            width(), titleMetrics.lineSpacing()),
                                     Qt::AlignHCenter | Qt::AlignTop, titleLines_[line]});
    // Centre the title over the plot, or over the chart when it would reach past the margin.
    for (PlacedText& text : result.titleTexts) {
        const int textWidth = titleMetrics.horizontalAdvance(text.text);
        const double shift = plotCentreX - width() / 2.0;
        if (textWidth / 2.0 + std::abs(shift) <= width() / 2.0 - outerMargin)
            text.box.translate(shift, 0);
    }
    result.bottomTitle = {QRectF(plotCentreX - width(),
                                 height() - outerMargin - titleMetrics.height(), 2 * width(),
                                 titleMetrics.height()),
                          Qt::AlignHCenter | Qt::AlignTop, bottomAxisTitle_};
    result.leftTitleCentre = {outerMargin + titleMetrics.height() / 2.0,
                              (plotArea.top() + plotArea.bottom()) / 2.0};

    for (const auto& series : series_)
        result.polylines.push_back(reduceToPixelColumns(series->points(), result.transform));

    layout_ = std::move(built);
    return result;
}

void Chart::draw(QPainter& painter) const {
    const Layout& current = layout();
    const QRect& plotArea = current.transform.plotArea();

    painter.fillRect(rect(), Qt::white);

    painter.setPen(QPen(gridColour, 0));
    for (int column : current.gridColumns)
        painter.drawLine(column, plotArea.top(), column, plotArea.bottom());
    for (int row : current.gridRows)
        painter.drawLine(plotArea.left(), row, plotArea.right(), row);

    painter.setPen(QPen(frameColour, 0));
    painter.drawRect(QRect(plotArea.topLeft(), plotArea.size() - QSize(1, 1)));
    for (int column : current.gridColumns)
        painter.drawLine(column, plotArea.bottom() + 1, column, plotArea.bottom() + tickLength);
    for (int row : current.gridRows)
        painter.drawLine(plotArea.left() - tickLength, row, plotArea.left() - 1, row);

    for (std::size_t index = 0; index < series_.size(); ++index) {
        painter.setPen(series_[index]->pen());
        painter.drawPolyline(current.polylines[index].data(),
                             static_cast<int>(current.polylines[index].size()));
    }

    painter.setPen(textColour);
    painter.setFont(font());
    for (const PlacedText& text : current.labelTexts)
        painter.drawText(text.box, text.alignment, text.text);
    painter.setFont(titleFontOf(font()));
    for (const PlacedText& text : current.titleTexts)
        painter.drawText(text.box, text.alignment, text.text);
    painter.drawText(current.bottomTitle.box, current.bottomTitle.alignment,
                     current.bottomTitle.text);
    painter.translate(current.leftTitleCentre);
    painter.rotate(-90);
    painter.drawText(QRectF(-height(), -height(), 2 * height(), 2 * height()), Qt::AlignCenter,
                     leftAxisTitle_);
}

Chart* addChart(QWidget* parent, int left, int top, int width, int height,
                const QString& decimalSeparator) {
    auto* chart = new Chart(parent, decimalSeparator);
    chart->setGeometry(left, top, width, height);
    return chart;
}

} // namespace toolkit
