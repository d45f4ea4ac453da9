// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window as an instrument: readout, zoom and pan, held curves, copy and export,
// driven with the mouse and keys on every graph source with both decimal separators.

#include "app/forms.h"
#include "chart/chart_readout.h"
#include "core/readout_numbers.h"
#include "output/Unit12.h"
#include "output/Unit4.h"
#include "output/chart_export.h"
#include "shell/shell_folders.h"
#include "tests/support/file_contents.h"
#include "tests/support/gui_actions.h"
#include "tests/support/modal.h"
#include "toolkit/accessibility.h"
#include "toolkit/number_text.h"
#include "windows/calculation/Unit2.h"
#include "windows/calculation/Unit3.h"
#include "windows/calculation/Unit8.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

using gui_test::contents;

using gui_test::ModalWatcher;
using toolkit::LineSeries;

// A graph source as a user requests it, and the quantities its readout names.
struct Source {
    const char* name;
    void (*request)(Forms& forms, const char* separator);
    QString xQuantity;
    QString xUnit;
};

const Source sources[] = {
    {.name = "radial",
     .request =
         [](Forms& forms, const char*) {
             forms.Form2->Edit1->setText("3");
             forms.Form2->ComboBox1->setCurrentIndex(0);
             gui_test::click(forms.Form2->Button2);
         },
     .xQuantity = "Смещение",
     .xUnit = "мкм"},
    {.name = "gap_multimode",
     .request =
         [](Forms& forms, const char*) {
             forms.Form3->ComboBox1->setCurrentIndex(1);
             gui_test::click(forms.Form3->Button2);
         },
     .xQuantity = "Расстояние между ВС",
     .xUnit = "мкм"},
    {.name = "angular",
     .request =
         [](Forms& forms, const char* separator) {
             forms.Form8->Edit3->setText(gui_test::withSeparator("2.5", separator));
             gui_test::click(forms.Form8->Button2);
         },
     .xQuantity = "Угол рассогласования",
     .xUnit = "градусы"},
};

struct Run {
    Source source;
    const char* separator;
};

std::vector<Run> allRuns() {
    std::vector<Run> runs;
    for (const Source& source : sources)
        for (const char* separator : {".", ","})
            runs.push_back({source, separator});
    return runs;
}

std::string runName(const testing::TestParamInfo<Run>& info) {
    return std::string(info.param.source.name) +
           (*info.param.separator == '.' ? "_point" : "_comma");
}

// The point of `points` whose x lies nearest to `x`, found by looking at every point.
QPointF nearestByScan(const std::vector<QPointF>& points, double x) {
    QPointF nearest = points.front();
    for (const QPointF& point : points)
        if (std::abs(point.x() - x) < std::abs(nearest.x() - x))
            nearest = point;
    return nearest;
}

// A table read back: rows of fields split at `separator`, numbers with `decimal`.
std::vector<QStringList> rowsOf(const QString& text, const QString& separator,
                                const QString& lineEnd) {
    QStringList lines = text.split(lineEnd);
    EXPECT_EQ(lines.back(), "");
    lines.removeLast();
    std::vector<QStringList> rows;
    for (const QString& line : lines)
        rows.push_back(line.split(separator));
    return rows;
}

double numberOf(QString field, const char* separator) {
    if (QString::fromUtf8(separator) == ",") {
        EXPECT_FALSE(field.contains('.')) << field.toStdString();
        field.replace(',', '.');
    }
    bool converted = false;
    const double value = field.toDouble(&converted);
    EXPECT_TRUE(converted) << field.toStdString();
    return value;
}

// Every point of `series` in columns `column`, `column` + 1 of the data rows, in order.
void expectColumnsHold(const std::vector<QStringList>& rows, int column, const LineSeries& series,
                       const char* separator) {
    ASSERT_GE(rows.size(), series.count() + 1);
    for (std::size_t index = 0; index < series.count(); ++index) {
        const QStringList& row = rows[index + 1];
        ASSERT_GT(row.size(), column + 1);
        ASSERT_EQ(numberOf(row[column], separator), series.points()[index].x()) << index;
        ASSERT_EQ(numberOf(row[column + 1], separator), series.points()[index].y()) << index;
    }
    for (std::size_t index = series.count() + 1; index < rows.size(); ++index)
        EXPECT_TRUE(rows[index][column].isEmpty() && rows[index][column + 1].isEmpty());
}

// The wheel turned by `notches` with the pointer at `position`.
void turnWheel(toolkit::Chart& chart, QPoint position, int notches) {
    QWheelEvent event(position, chart.mapToGlobal(position), {}, {0, 120 * notches}, Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chart, &event);
}

class GraphInstrument : public testing::TestWithParam<Run> {
protected:
    GraphInstrument() {
        forms.Form12->ShellComboBox1->setDesktopFolder(desktop.path());
        graph.exportFolder = desktop.path();
        request();
        graph.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&graph));
    }

    void request() { GetParam().source.request(forms, GetParam().separator); }

    QString format(double value) const { return forms.numbers().format(value); }
    // The readout's numbers, rounded for a glance (their rules have tests of their own): the
    // abscissa to the decimals of the requested curve's step, the attenuation to six digits.
    QString abscissaText(double x) const {
        return QString::fromStdString(core::abscissaText(
            x, toolkit::abscissaDecimals({graph.Series3}), GetParam().separator));
    }
    QString attenuationText(double y) const {
        return QString::fromStdString(core::attenuationText(y, GetParam().separator));
    }
    QString readoutOf(const QPointF& point, const QString& prefix = {}) const {
        return prefix + GetParam().source.xQuantity + " = " + abscissaText(point.x()) + " " +
               GetParam().source.xUnit + "; Затухание = " + attenuationText(point.y()) + " дБ";
    }
    QStringList readoutTexts() const {
        QStringList texts;
        for (const toolkit::Chart::ReadoutLine& line : chart.readoutLines())
            texts.append(line.text);
        return texts;
    }
    // The widget position of a point of the requested curve, moved by `shift`.
    QPoint pixelOf(std::size_t index, QPoint shift = {}) const {
        return chart.plotTransform().map(graph.Series3->points().at(index)).toPoint() + shift;
    }
    // The pointer moved onto `position` from a pixel beside it, so that a move always happens.
    void pointAt(QPoint position) {
        QTest::mouseMove(&chart, position + QPoint(1, 1));
        QTest::mouseMove(&chart, position);
    }
    void wheel(QPoint position, int notches) { turnWheel(chart, position, notches); }
    void drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QTest::mousePress(&chart, button, {}, from);
        QTest::mouseMove(&chart, (from + to) / 2);
        QTest::mouseMove(&chart, to);
        QTest::mouseRelease(&chart, button, {}, to);
    }

    QTemporaryDir desktop;
    Forms forms{toolkit::NumberText(GetParam().separator)};
    TForm4& graph = *forms.Form4;
    toolkit::Chart& chart = *graph.Chart1;
    ModalWatcher watcher;
};

INSTANTIATE_TEST_SUITE_P(GraphWindow, GraphInstrument, testing::ValuesIn(allRuns()), runName);

TEST_P(GraphInstrument, TheReadoutShowsTheNearestPointExactlyAndHides) {
    const std::vector<QPointF>& points = graph.Series3->points();
    ASSERT_GT(points.size(), 50u);
    EXPECT_FALSE(chart.readoutShown());
    for (std::size_t index : {std::size_t{0}, points.size() / 3, points.size() - 1}) {
        SCOPED_TRACE(index);
        const QPoint pointer = pixelOf(index, {0, -7});
        pointAt(pointer);
        const QPointF expected = nearestByScan(points, chart.plotTransform().valueAt(pointer).x());
        ASSERT_EQ(chart.readoutLines().size(), 1u);
        EXPECT_EQ(chart.readoutLines().front().point, expected);
        EXPECT_EQ(readoutTexts(), QStringList{readoutOf(expected)});
    }
    // Never in the pictures: the grab shows it, the saved image does not.
    EXPECT_NE(chart.grab().toImage().convertToFormat(QImage::Format_RGB32),
              graph.Chart1->renderImage());
    QTest::keyClick(&chart, Qt::Key_Escape);
    EXPECT_FALSE(chart.readoutShown());
    EXPECT_TRUE(graph.isVisible());
    EXPECT_EQ(chart.grab().toImage().convertToFormat(QImage::Format_RGB32),
              graph.Chart1->renderImage());

    pointAt(pixelOf(5));
    EXPECT_TRUE(chart.readoutShown());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&chart, &leave);
    EXPECT_FALSE(chart.readoutShown());
    pointAt(pixelOf(5));
    QTest::mouseMove(&chart, {2, 2}); // outside the plot area
    EXPECT_FALSE(chart.readoutShown());
}

TEST_P(GraphInstrument, ShiftedKeysMoveTheReadoutFromPointToPointAndAnnounceIt) {
    const std::vector<QPointF>& points = graph.Series3->points();
    const std::size_t last = points.size() - 1;
    const auto press = [&](Qt::Key key) { QTest::keyClick(&chart, key, Qt::ShiftModifier); };
    const auto readPoint = [&] { return chart.readoutLines().at(0).point; };

    // Hidden, a step shows the readout at the visible point nearest the middle of the view.
    const toolkit::ValueRange view = chart.visibleRange();
    press(Qt::Key_Right);
    ASSERT_TRUE(chart.readoutShown());
    const QPointF middle = nearestByScan(points, (view.lowestX + view.highestX) / 2);
    EXPECT_EQ(readPoint(), middle);
    const auto at =
        static_cast<std::size_t>(std::find(points.begin(), points.end(), middle) - points.begin());
    press(Qt::Key_Right);
    EXPECT_EQ(readPoint(), points[at + 1]);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_EQ(readPoint(), points[at - 1]);
    QApplication::processEvents();
    EXPECT_EQ(toolkit::lastAnnouncement(&graph), readoutTexts().join(". "));
    EXPECT_EQ(readoutTexts(), QStringList{readoutOf(points[at - 1])});

    // The ends, where a step goes no further; a page is a tenth of the visible points.
    press(Qt::Key_Home);
    EXPECT_EQ(readPoint(), points.front());
    press(Qt::Key_Left);
    EXPECT_EQ(readPoint(), points.front());
    press(Qt::Key_PageDown);
    EXPECT_EQ(readPoint(), points[points.size() / 10]);
    press(Qt::Key_PageUp);
    EXPECT_EQ(readPoint(), points.front());
    press(Qt::Key_End);
    EXPECT_EQ(readPoint(), points[last]);
    press(Qt::Key_Right);
    EXPECT_EQ(readPoint(), points[last]);

    // The plain arrows still pan, and the readout keeps its point.
    QTest::keyClick(&chart, Qt::Key_Left);
    EXPECT_TRUE(chart.isZoomed());
    EXPECT_EQ(readPoint(), points[last]);
    QTest::keyClick(&chart, Qt::Key_Escape);
    EXPECT_FALSE(chart.readoutShown());
}

TEST_P(GraphInstrument, AReadoutKeyToAPointOutsideAZoomedViewMovesTheView) {
    const std::vector<QPointF>& points = graph.Series3->points();
    for (int zoom = 0; zoom < 4; ++zoom)
        QTest::keyClick(&chart, Qt::Key_Plus);
    const double width = chart.visibleRange().highestX - chart.visibleRange().lowestX;
    QTest::keyClick(&chart, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(chart.readoutLines().at(0).point, points.back());
    EXPECT_GE(chart.visibleRange().highestX, points.back().x());
    EXPECT_LE(chart.visibleRange().lowestX, points.back().x());
    EXPECT_DOUBLE_EQ(chart.visibleRange().highestX - chart.visibleRange().lowestX, width);
    QTest::keyClick(&chart, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(chart.readoutLines().at(0).point, points.front());
    EXPECT_LE(chart.visibleRange().lowestX, points.front().x());
}

TEST_P(GraphInstrument, ZoomPanAndResetMoveTheVisibleRangeAsAUserExpects) {
    const toolkit::ValueRange whole = chart.visibleRange();
    const QRect plot = chart.plotTransform().plotArea();
    const auto valueAt = [&](QPoint position) { return chart.plotTransform().valueAt(position); };

    // A rectangle dragged with the left button becomes the view.
    const QPoint from = plot.topLeft() + QPoint(plot.width() / 4, plot.height() / 3);
    const QPoint to = plot.topLeft() + QPoint(plot.width() / 2, 2 * plot.height() / 3);
    const QPointF topLeft = valueAt(from);
    const QPointF bottomRight = valueAt(to);
    drag(Qt::LeftButton, from, to);
    ASSERT_TRUE(chart.isZoomed());
    toolkit::ValueRange range = chart.visibleRange();
    EXPECT_DOUBLE_EQ(range.lowestX, topLeft.x());
    EXPECT_DOUBLE_EQ(range.highestX, bottomRight.x());
    EXPECT_DOUBLE_EQ(range.lowestY, bottomRight.y());
    EXPECT_DOUBLE_EQ(range.highestY, topLeft.y());
    // The saved picture is the chart as drawn: zoomed.
    EXPECT_EQ(chart.grab().toImage().convertToFormat(QImage::Format_RGB32),
              graph.Chart1->renderImage());

    // The wheel zooms around the pointer: the value under it stays put.
    const QPoint pointer = plot.center() + QPoint(40, 20);
    const QPointF underPointer = valueAt(pointer);
    const double widthBefore = range.highestX - range.lowestX;
    wheel(pointer, 1);
    range = chart.visibleRange();
    EXPECT_NEAR(range.highestX - range.lowestX, 0.8 * widthBefore, 1e-9 * widthBefore);
    EXPECT_NEAR(valueAt(pointer).x(), underPointer.x(), 1e-6 * widthBefore);
    wheel(pointer, -1);
    EXPECT_NEAR(chart.visibleRange().highestX - chart.visibleRange().lowestX, widthBefore,
                1e-9 * widthBefore);

    // "+" and "-" around the centre.
    range = chart.visibleRange();
    const double centre = (range.lowestX + range.highestX) / 2;
    QTest::keyClick(&chart, Qt::Key_Plus);
    toolkit::ValueRange closer = chart.visibleRange();
    EXPECT_NEAR((closer.lowestX + closer.highestX) / 2, centre, 1e-6 * widthBefore);
    EXPECT_LT(closer.highestX - closer.lowestX, widthBefore);
    QTest::keyClick(&chart, Qt::Key_Minus);
    EXPECT_NEAR(chart.visibleRange().highestX - chart.visibleRange().lowestX, widthBefore,
                1e-9 * widthBefore);

    // The arrow keys pan a tenth of the view; a middle or right drag carries the curve along.
    range = chart.visibleRange();
    QTest::keyClick(&chart, Qt::Key_Right);
    EXPECT_NEAR(chart.visibleRange().lowestX - range.lowestX, 0.1 * widthBefore,
                0.01 * widthBefore);
    QTest::keyClick(&chart, Qt::Key_Left);
    QTest::keyClick(&chart, Qt::Key_Up);
    EXPECT_GT(chart.visibleRange().lowestY, range.lowestY);
    QTest::keyClick(&chart, Qt::Key_Down);
    for (Qt::MouseButton button : {Qt::MiddleButton, Qt::RightButton}) {
        range = chart.visibleRange();
        const QPointF grabbed = valueAt(plot.center());
        drag(button, plot.center(), plot.center() + QPoint(60, -30));
        EXPECT_NEAR(valueAt(plot.center() + QPoint(60, -30)).x(), grabbed.x(), 1e-6 * widthBefore);
        EXPECT_NEAR(valueAt(plot.center() + QPoint(60, -30)).y(), grabbed.y(),
                    1e-6 * (range.highestY - range.lowestY));
    }
    EXPECT_EQ(watcher.seen().size(), 0u);

    // Home, a double click and a new request show the whole curve again.
    QTest::keyClick(&chart, Qt::Key_Home);
    EXPECT_FALSE(chart.isZoomed());
    EXPECT_DOUBLE_EQ(chart.visibleRange().lowestX, whole.lowestX);
    EXPECT_DOUBLE_EQ(chart.visibleRange().highestY, whole.highestY);
    QTest::keyClick(&chart, Qt::Key_Plus);
    QTest::mouseDClick(&chart, Qt::LeftButton, {}, plot.center());
    EXPECT_FALSE(chart.isZoomed());
    QTest::keyClick(&chart, Qt::Key_Plus);
    request();
    EXPECT_FALSE(chart.isZoomed());
    EXPECT_DOUBLE_EQ(chart.visibleRange().highestX, whole.highestX);
}

TEST_P(GraphInstrument, HeldCurvesLandInSeries1And2AndClear) {
    const std::vector<QPointF> first = graph.Series3->points();
    QTest::keyClick(&graph, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(graph.Series1->points(), first);
    EXPECT_EQ(graph.Series2->count(), 0u);
    EXPECT_TRUE(chart.legendVisible());
    request();
    graph.holdCurveItem->trigger();
    EXPECT_EQ(graph.Series2->points(), first);
    EXPECT_FALSE(graph.holdCurveItem->isEnabled());
    graph.holdCurveItem->trigger();
    EXPECT_EQ(graph.Series1->points(), first);

    // The readout reads every curve at the pointer's abscissa.
    pointAt(pixelOf(10, {0, -5}));
    const std::vector<toolkit::Chart::ReadoutLine> lines = chart.readoutLines();
    ASSERT_EQ(lines.size(), 4u);
    const QPointF read = lines.back().point;
    EXPECT_EQ(read, nearestByScan(graph.Series3->points(),
                                  chart.plotTransform().valueAt(pixelOf(10, {0, -5})).x()));
    EXPECT_EQ(lines[0].series, nullptr);
    EXPECT_EQ(lines[0].text, readoutOf(read).section("; ", 0, 0));
    const LineSeries* held[] = {graph.Series1, graph.Series2, graph.Series3};
    for (std::size_t index = 1; index < 4; ++index) {
        EXPECT_EQ(lines[index].series, held[index - 1]);
        EXPECT_EQ(lines[index].point, read); // one curve, held twice: the same points
        EXPECT_EQ(lines[index].text,
                  held[index - 1]->name() + ": Затухание = " + attenuationText(read.y()) + " дБ");
    }

    // A zoom takes the held curves along; reset shows them all.
    QTest::keyClick(&chart, Qt::Key_Plus);
    EXPECT_TRUE(chart.isZoomed());
    QTest::keyClick(&chart, Qt::Key_Home);

    graph.clearHeldItem->trigger();
    EXPECT_EQ(graph.Series1->count() + graph.Series2->count(), 0u);
    EXPECT_FALSE(chart.legendVisible());
    EXPECT_TRUE(graph.holdCurveItem->isEnabled());
    EXPECT_FALSE(graph.clearHeldItem->isEnabled());
    EXPECT_EQ(graph.Series3->points(), first);
}

TEST_P(GraphInstrument, CopiedDataHoldEveryPointOfEveryCurve) {
    graph.holdCurveItem->trigger();
    graph.copyDataItem->trigger();
    const std::vector<QStringList> rows = rowsOf(QGuiApplication::clipboard()->text(), "\t", "\n");
    const QString xTitle = chart.bottomAxisTitle();
    ASSERT_FALSE(rows.empty());
    const QString name = graph.Series1->name();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(rows.front(), QStringList({xTitle, "Затухание, дБ (" + name + ")", xTitle,
                                         "Затухание, дБ (" + graph.Series3->name() + ")"}));
    expectColumnsHold(rows, 0, *graph.Series1, GetParam().separator);
    expectColumnsHold(rows, 2, *graph.Series3, GetParam().separator);
    EXPECT_EQ(rows.size(), graph.Series3->count() + 1);
}

TEST_P(GraphInstrument, TheCopiedImageIsTheChartWithoutTheReadout) {
    pointAt(pixelOf(10));
    ASSERT_TRUE(chart.readoutShown());
    QTest::keyClick(&graph, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              graph.Chart1->renderImage());
}

// The export dialog answered with a folder, a type and a name, then accepted.
void answerExport(ModalWatcher& watcher, const QString& path, const QString& filter) {
    watcher.setAnswer("ExportDialog", [=](QWidget& modal) {
        auto& dialog = static_cast<QFileDialog&>(modal);
        dialog.selectNameFilter(filter);
        dialog.setDirectory(QFileInfo(path).absolutePath());
        // Typed into the name field, as a user does.
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(QFileInfo(path).fileName());
        QMetaObject::invokeMethod(&dialog, "accept");
    });
}

// On Windows the system's own dialog (Explorer's places, the user's locale), which gives a typed
// name the chosen type's suffix itself; elsewhere Qt's, which does so when accepted.
TEST_P(GraphInstrument, TheExportDialogIsTheSystemsOnWindows) {
    bool native = false;
    QString suffix;
    watcher.setAnswer("ExportDialog", [&](QWidget& modal) {
        auto& dialog = static_cast<QFileDialog&>(modal);
        native = !dialog.testOption(QFileDialog::DontUseNativeDialog);
        suffix = dialog.defaultSuffix();
        dialog.reject();
    });
    graph.exportItem->trigger();
    ASSERT_EQ(watcher.seenNames(), QStringList{"ExportDialog"});
#ifdef _WIN32
    EXPECT_TRUE(native);
#else
    EXPECT_FALSE(native);
#endif
    EXPECT_EQ(suffix, "png");
}

TEST_P(GraphInstrument, TheExportedCsvHoldsEveryPointWithAByteOrderMark) {
    const bool comma = QString::fromUtf8(GetParam().separator) == ",";
    answerExport(watcher, desktop.filePath("данные"), chart_export::spreadsheetCsvFilter);
    graph.exportItem->trigger();
    ASSERT_EQ(watcher.seenNames(), QStringList{"ExportDialog"});
    const QByteArray bytes = contents(desktop.filePath("данные.csv"));
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    const std::vector<QStringList> rows = rowsOf(text, comma ? ";" : ",", "\r\n");
    ASSERT_FALSE(rows.empty());
    // With "," between columns the titles, which hold a comma, are quoted.
    if (comma)
        EXPECT_EQ(rows.front(), QStringList({chart.bottomAxisTitle(), "Затухание, дБ"}));
    else
        EXPECT_TRUE(text.startsWith("\"" + chart.bottomAxisTitle() + "\",\"Затухание, дБ\"\r\n"));
    std::vector<QStringList> dataRows(rows.begin() + 1, rows.end());
    dataRows.insert(dataRows.begin(), QStringList());
    expectColumnsHold(dataRows, 0, *graph.Series3, GetParam().separator);
    EXPECT_EQ(rows.size(), graph.Series3->count() + 1);
    EXPECT_TRUE(forms.Form12->isArmed(SaveTarget::Graph));
}

// The plain CSV reads the same under every locale: "," between columns, "." in numbers, no
// byte-order mark and no quoted title, whatever the window's separator.
TEST_P(GraphInstrument, TheExportedPlainCsvHoldsEveryPointWithAPoint) {
    answerExport(watcher, desktop.filePath("для программ"), chart_export::plainCsvFilter);
    graph.exportItem->trigger();
    ASSERT_EQ(watcher.seenNames(), QStringList{"ExportDialog"});
    const QString text = QString::fromUtf8(contents(desktop.filePath("для программ.csv")));
    const std::vector<QStringList> rows = rowsOf(text, ",", "\r\n");
    ASSERT_FALSE(rows.empty());
    QString plainTitle = chart.bottomAxisTitle();
    plainTitle.replace(", ", " (").append(")");
    EXPECT_EQ(rows.front(), QStringList({plainTitle, "Затухание (дБ)"}));
    std::vector<QStringList> dataRows(rows.begin() + 1, rows.end());
    dataRows.insert(dataRows.begin(), QStringList());
    expectColumnsHold(dataRows, 0, *graph.Series3, ".");
    EXPECT_EQ(rows.size(), graph.Series3->count() + 1);
}

TEST_P(GraphInstrument, TheExportedPngIsTheChartAsDrawn) {
    QTest::keyClick(&chart, Qt::Key_Plus);
    pointAt(pixelOf(10));
    answerExport(watcher, desktop.filePath("график"), "Рисунок PNG (*.png)");
    graph.exportItem->trigger();
    const QImage picture(desktop.filePath("график.png"), "PNG");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), graph.Chart1->renderImage());
    const toolkit::PlotTransform transform = chart.plotTransform();
    int onTheCurve = 0;
    int visible = 0;
    for (const QPointF& point : graph.Series3->points()) {
        const QPoint pixel = transform.map(point).toPoint();
        if (!transform.plotArea().contains(pixel))
            continue;
        ++visible;
        for (QPoint near : {pixel, pixel + QPoint(1, 0), pixel + QPoint(0, 1), pixel - QPoint(1, 0),
                            pixel - QPoint(0, 1)})
            if (picture.pixelColor(near) == QColor(Qt::blue)) {
                ++onTheCurve;
                break;
            }
    }
    EXPECT_GT(visible, 10);
    EXPECT_GE(onTheCurve, visible * 9 / 10);
}

TEST_P(GraphInstrument, TheExportedSvgParsesAndHoldsTheTitlesAndEveryPoint) {
#ifdef ATTENUATOR_WITHOUT_SVG
    GTEST_SKIP() << "this build has no Qt SVG: its export offers PNG and CSV";
#endif
    answerExport(watcher, desktop.filePath("vector.svg"), "Рисунок PNG (*.png)");
    graph.exportItem->trigger();
    QXmlStreamReader xml(contents(desktop.filePath("vector.svg")));
    QStringList texts;
    std::vector<QPointF> vertices;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            texts.append(xml.text().toString().trimmed());
        if (xml.isStartElement() && xml.name() == u"polyline") {
            const QStringList pairs =
                xml.attributes().value("points").toString().split(' ', Qt::SkipEmptyParts);
            for (const QString& pair : pairs)
                vertices.emplace_back(pair.section(',', 0, 0).toDouble(),
                                      pair.section(',', 1, 1).toDouble());
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(texts.contains(chart.titleLines().front()));
    EXPECT_TRUE(texts.contains(chart.bottomAxisTitle()));
    EXPECT_TRUE(texts.contains("Затухание, дБ"));
    // Each point lies on a vertex or between two in the same pixel column.
    const toolkit::PlotTransform transform = chart.plotTransform();
    std::size_t onAVertex = 0;
    for (const QPointF& point : graph.Series3->points()) {
        const QPointF position = transform.map(point);
        for (const QPointF& vertex : vertices)
            if (std::abs(vertex.x() - position.x()) < 0.01 &&
                std::abs(vertex.y() - position.y()) < 0.01) {
                ++onAVertex;
                break;
            }
    }
    const std::size_t count = graph.Series3->count();
    EXPECT_GE(onAVertex, count < 2 * 682 ? count / 2 : 600) << count;
}

// Drawn by a browser with other fonts, the SVG looks as the window does: each face named with
// fallbacks, each legend line one text, the tick labels still apart.
TEST_P(GraphInstrument, TheExportedSvgNamesFallbackFacesAndWritesWholeLegendLines) {
#ifdef ATTENUATOR_WITHOUT_SVG
    GTEST_SKIP() << "this build has no Qt SVG: its export offers PNG and CSV";
#else
    graph.holdCurveItem->trigger();
    request();
    QXmlStreamReader xml(chart_export::svgBytes(chart));
    QStringList texts;
    QSet<QString> faces;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters() && !xml.isWhitespace())
            texts.append(xml.text().toString());
        if (xml.isStartElement() && xml.attributes().hasAttribute("font-family"))
            faces.insert(xml.attributes().value("font-family").toString());
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_FALSE(faces.isEmpty());
    for (const QString& face : faces)
        EXPECT_TRUE(face.endsWith(", 'Liberation Sans', Arial, sans-serif")) << face.toStdString();
    EXPECT_TRUE(
        faces.contains("'" + chart.font().family() + "', 'Liberation Sans', Arial, sans-serif"));
    // A legend line (its middle elided where it is long) begins with the curve's first
    // parameter, "a = 3 мкм": Latin and Cyrillic runs in one text.
    for (const LineSeries* series : chart.shownSeries()) {
        const QString first = series->name().section(", ", 0, 0);
        ASSERT_FALSE(first.isEmpty());
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& text) {
            return text.startsWith(first + ",");
        })) << first.toStdString();
    }
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains("  ")) << text.toStdString();
    EXPECT_TRUE(texts.contains(gui_test::withSeparator("0", GetParam().separator)) ||
                texts.contains("0"));
#endif
}

TEST_P(GraphInstrument, CommandsLieInTheMenuAfterItsItemsAndInTheContextMenu) {
    QStringList menuTexts;
    for (const QAction* action : graph.N1->actions())
        menuTexts.append(action->text());
    EXPECT_EQ(menuTexts, QStringList({"Сохранить в файл", "Выход", "", "Закрепить кривую",
                                      "Убрать закреплённые кривые", "", "Копировать изображение",
                                      "Копировать данные", "Экспорт…"}));
    EXPECT_EQ(graph.holdCurveItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(graph.copyImageItem->shortcut(), QKeySequence(QKeySequence::Copy));

    QTest::mouseClick(&chart, Qt::RightButton, {}, chart.rect().center());
    ASSERT_TRUE(graph.chartMenu->isVisible());
    QStringList contextTexts;
    for (const QAction* action : graph.chartMenu->actions())
        contextTexts.append(action->text());
    EXPECT_EQ(contextTexts,
              QStringList({"Закрепить кривую", "Убрать закреплённые кривые", "",
                           "Копировать изображение", "Копировать данные", "Экспорт…"}));
    graph.chartMenu->hide();
}

TEST_P(GraphInstrument, NoCommandArmsOrDisarmsASaveTarget) {
    watcher.setAnswer("Form12", [&](QWidget&) { gui_test::click(forms.Form12->BitBtn1); });
    graph.N2->trigger();
    ASSERT_FALSE(forms.Form12->isArmed(SaveTarget::Graph));
    answerExport(watcher, desktop.filePath("x"), chart_export::spreadsheetCsvFilter);
    for (QAction* command : {graph.holdCurveItem, graph.copyImageItem, graph.copyDataItem,
                             graph.exportItem, graph.clearHeldItem})
        command->trigger();
    QTest::keyClick(&chart, Qt::Key_Plus);
    for (SaveTarget target : allSaveTargets)
        EXPECT_FALSE(forms.Form12->isArmed(target)) << static_cast<int>(target);
    EXPECT_TRUE(QFile::exists(desktop.filePath("x.csv")));
}

// The wheel zooms around the pointer on angular graphs whose tick labels change width as the
// view narrows, moving the plot's left edge: the value under the pointer stays under it.
struct WheelCase {
    const char* name;
    const char* medium;
    const char* core;
    const char* cladding;
    const char* separator = ".";
};

void PrintTo(const WheelCase& row, std::ostream* out) {
    *out << row.name;
}

class WheelZoom : public testing::TestWithParam<WheelCase> {
protected:
    WheelZoom() {
        const WheelCase& row = GetParam();
        forms.Form8->Edit2->setText(gui_test::withSeparator(row.medium, row.separator));
        forms.Form8->Edit3->setText(gui_test::withSeparator(row.core, row.separator));
        forms.Form8->Edit4->setText(gui_test::withSeparator(row.cladding, row.separator));
        gui_test::click(forms.Form8->Button2);
    }

    void wheel(QPoint position, int notches) { turnWheel(chart, position, notches); }

    Forms forms{toolkit::NumberText(GetParam().separator)};
    toolkit::Chart& chart = *forms.Form4->Chart1;
};

TEST_P(WheelZoom, KeepsTheValueUnderThePointerWhereItWas) {
    const QRect whole = chart.plotTransform().plotArea();
    for (const QPoint pointer : {whole.topLeft() + QPoint(244, 30), whole.center(),
                                 whole.bottomLeft() + QPoint(100, -20)}) {
        SCOPED_TRACE(pointer.x());
        chart.showWholeCurves();
        const QPointF underPointer = chart.plotTransform().valueAt(pointer);
        std::set<int> leftEdges{whole.left()};
        for (const int notches : {1, 1, 2, -1, -3}) {
            SCOPED_TRACE(notches);
            const toolkit::ValueRange before = chart.visibleRange();
            wheel(pointer, notches);
            const toolkit::ValueRange after = chart.visibleRange();
            const double width = after.highestX - after.lowestX;
            const double height = after.highestY - after.lowestY;
            EXPECT_NEAR(width, std::pow(0.8, notches) * (before.highestX - before.lowestX),
                        1e-9 * width);
            EXPECT_NEAR(height, std::pow(0.8, notches) * (before.highestY - before.lowestY),
                        1e-9 * height);
            const QPointF read = chart.plotTransform().valueAt(pointer);
            EXPECT_NEAR(read.x(), underPointer.x(), 1e-6 * width);
            EXPECT_NEAR(read.y(), underPointer.y(), 1e-6 * height);
            leftEdges.insert(chart.plotTransform().plotArea().left());
        }
        EXPECT_GT(leftEdges.size(), 1u) << "the labels kept their width";
    }
}

const WheelCase wheelCases[] = {
    {.name = "labels_widen_by_a_digit", .medium = "1", .core = "4", .cladding = "1"},
    {.name = "whole_numbers_gain_decimals", .medium = "2", .core = "2", .cladding = "1.5"},
    {.name = "whole_numbers_gain_decimals_comma",
     .medium = "1.2",
     .core = "1.5",
     .cladding = "1.2",
     .separator = ","},
    {.name = "labels_narrow", .medium = "2", .core = "1.5", .cladding = "1"},
};

INSTANTIATE_TEST_SUITE_P(GraphWindow, WheelZoom, testing::ValuesIn(wheelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Held curves of one quantity stay through requests; another quantity clears them. Legend
// names say what differs.
class HeldCurves : public testing::Test {
protected:
    void radial(const char* radius, int kind) {
        forms.Form2->Edit1->setText(radius);
        forms.Form2->ComboBox1->setCurrentIndex(kind);
        gui_test::click(forms.Form2->Button2);
    }

    Forms forms{toolkit::NumberText(",")};
    TForm4& graph = *forms.Form4;
};

TEST_F(HeldCurves, AreNamedByWhatDiffersAndClearedByAnotherQuantity) {
    radial("3", 0);
    graph.holdCurve();
    radial("4", 0);
    graph.holdCurve();
    radial("4", 1);
    EXPECT_EQ(graph.Series1->count(), 469u);
    EXPECT_EQ(graph.Series1->name(), "a = 3 мкм, " + forms.Form2->ComboBox1->itemText(0));
    EXPECT_EQ(graph.Series2->name(), "a = 4 мкм, " + forms.Form2->ComboBox1->itemText(0));
    EXPECT_EQ(graph.Series3->name(), "a = 4 мкм, " + forms.Form2->ComboBox1->itemText(1));
    radial("3", 1);
    EXPECT_EQ(graph.Series1->name(), "a = 3 мкм, " + forms.Form2->ComboBox1->itemText(0));
    graph.clearHeldCurves();
    radial("3", 0);
    graph.holdCurve();
    radial("3", 0);
    EXPECT_EQ(graph.Series1->name(), "a = 3 мкм, " + forms.Form2->ComboBox1->itemText(0));
    radial("5", 0);
    EXPECT_EQ(graph.Series1->name(), "a = 3 мкм");
    EXPECT_EQ(graph.Series3->name(), "a = 5 мкм");

    forms.Form3->ComboBox1->setCurrentIndex(1);
    gui_test::click(forms.Form3->Button2);
    EXPECT_EQ(graph.Series1->count(), 0u);
    EXPECT_FALSE(graph.Chart1->legendVisible());
}

TEST(ChartExport, AFileThatCannotBeCreatedRaisesTheSaveDialogsError) {
    Forms forms{toolkit::NumberText(".")};
    const QString path = "/nonexistent-folder/data.csv";
    try {
        chart_export::writeFile(path, chart_export::FileType::Csv, *forms.Form4->Chart1, 1);
        FAIL() << "no error";
    } catch (const std::exception& error) {
        // The path as the system writes it: with "\\" on Windows.
        EXPECT_TRUE(
            QString::fromUtf8(error.what())
                .startsWith("Cannot create file \"" + QDir::toNativeSeparators(path) + "\". "))
            << error.what();
    }
}

} // namespace
