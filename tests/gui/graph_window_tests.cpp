// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Unit5.h"
#include "app/forms.h"
#include "models/radial_offset.h"
#include "output/Unit12.h"
#include "output/Unit4.h"
#include "shell/shell_folders.h"
#include "tests/support/gui_actions.h"
#include "tests/support/modal.h"
#include "windows/calculation/Unit2.h"
#include "windows/calculation/Unit3.h"
#include "windows/calculation/Unit8.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class GraphWindow : public testing::Test {
protected:
    Forms forms{toolkit::NumberText(".")};
    TForm2& radial = *forms.Form2;
    TForm4& graph = *forms.Form4;

    void request(const QString& radius, int kind) {
        radial.Edit1->setText(radius);
        radial.ComboBox1->setCurrentIndex(kind);
        QTest::mouseClick(radial.Button2, Qt::LeftButton);
    }

    void expectRadialTitles() {
        EXPECT_EQ(graph.Chart1->leftAxisTitle(), "Затухание, дБ");
        EXPECT_EQ(graph.Chart1->bottomAxisTitle(), "Смещение, мкм");
        EXPECT_EQ(graph.Chart1->titleLines(), QStringList{"График зависимости потерь от смещения"});
    }
};

std::vector<QPointF> modelCurve(std::int32_t radius, models::RadialFibreKind kind) {
    std::vector<QPointF> points;
    models::RadialLossCurve(radius, kind, [&](double x, double y) { points.emplace_back(x, y); });
    return points;
}

TEST_F(GraphWindow, StartsWithTheOffsetTitleAndNoPoints) {
    EXPECT_EQ(graph.Chart1->leftAxisTitle(), "Затухание, дБ");
    EXPECT_EQ(graph.Chart1->bottomAxisTitle(), "");
    EXPECT_EQ(graph.Chart1->titleLines(), QStringList{"График зависимости потерь от смещения"});
    EXPECT_EQ(graph.Series3->count(), 0u);
    EXPECT_FALSE(graph.isVisible());
}

TEST_F(GraphWindow, ShowsTheModelsPointsExactly) {
    request("3", 0);
    EXPECT_TRUE(graph.isVisible());
    expectRadialTitles();
    EXPECT_EQ(graph.Series3->points(), modelCurve(3, models::RadialFibreKind::StepUniform));
    EXPECT_EQ(graph.Series3->points().back(), QPointF(4.680099999999944, 28.0170956100154));
    EXPECT_EQ(graph.Series1->count() + graph.Series2->count(), 0u);
}

TEST_F(GraphWindow, ASecondRequestReplacesTheFirstCurve) {
    request("3", 0);
    request("3", 1);
    EXPECT_EQ(graph.Series3->count(), 600u);
    EXPECT_EQ(graph.Series3->points(), modelCurve(3, models::RadialFibreKind::StepCladdingModes));
    EXPECT_EQ(graph.Chart1->titleLines().size(), 1);
}

TEST_F(GraphWindow, ASmallCurveAfterTheLargestGivesItsMemoryBack) {
    request("5000", 1);
    ASSERT_EQ(graph.Series3->count(), 1'000'000u);
    request("3", 0);
    EXPECT_EQ(graph.Series3->points(), modelCurve(3, models::RadialFibreKind::StepUniform));
    EXPECT_LT(graph.Series3->points().capacity(), 1000u);
}

TEST_F(GraphWindow, NoFibreKindShowsAnEmptyChartWithTheRadialTitles) {
    request("3", 0);
    request("3", -1);
    EXPECT_TRUE(graph.isVisible());
    EXPECT_EQ(graph.Series3->count(), 0u);
    expectRadialTitles();
}

TEST_F(GraphWindow, AMalformedFieldLeavesAnEmptyChartAndAHiddenWindowHidden) {
    graph.Chart1->clearTitle();
    graph.Chart1->setBottomAxisTitle("old");
    graph.Series3->append(1, 1);
    gui_test::ModalWatcher watcher;
    request("3a", 0);
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_EQ(watcher.seen()[0].text, "'3a' is not a valid integer value.");
    EXPECT_FALSE(graph.isVisible());
    EXPECT_EQ(graph.Series3->count(), 0u);
    expectRadialTitles();

    radial.Edit1->setText("3");
    radial.Edit2->setText("x");
    request("3", 0);
    ASSERT_EQ(watcher.seen().size(), 2u);
    EXPECT_EQ(watcher.seen()[1].text, "'x' is not a valid integer value.");
    EXPECT_FALSE(graph.isVisible());
}

TEST_F(GraphWindow, AFaultBeforeTheFirstPointShowsNothing) {
    gui_test::ModalWatcher watcher;
    request("0", 2);
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_EQ(watcher.seen()[0].text, "Floating point division by zero.");
    EXPECT_FALSE(graph.isVisible());
    EXPECT_EQ(graph.Series3->count(), 0u);
}

TEST_F(GraphWindow, TheMillionPointCapKeepsThePointsAppended) {
    gui_test::ModalWatcher watcher;
    request("6000", 1); // 1,200,000 points would follow
    ASSERT_EQ(watcher.seen().size(), 1u);
    // Ends with ")", which sorts before ".": no full stop is added.
    EXPECT_EQ(watcher.seen()[0].text, "Слишком много точек для графика (более 1000000)");
    EXPECT_EQ(graph.Series3->count(), 1'000'000u);
    EXPECT_FALSE(graph.isVisible());
}

TEST_F(GraphWindow, TheImageIsTheChartWithTheBlueCurve) {
    request("3", 0);
    const QImage image = graph.Chart1->renderImage();
    EXPECT_EQ(image.size(), QSize(682, 416));
    const toolkit::PlotTransform transform = graph.Chart1->plotTransform();
    int bluePixels = 0;
    for (const QPointF& point : graph.Series3->points()) {
        const QPointF centre = transform.map(point);
        const QPoint pixel(static_cast<int>(centre.x()), static_cast<int>(centre.y()));
        if (image.rect().contains(pixel) && image.pixelColor(pixel) == QColor(Qt::blue))
            ++bluePixels;
    }
    EXPECT_GT(bluePixels, 400); // of 469 points
}

// Counts the mouse presses that reach a widget.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

TEST_F(GraphWindow, TakesInputWhileTheRadialWindowIsModalButNotUnderALaterModal) {
    PressCounter counter;
    graph.Chart1->installEventFilter(&counter);
    int pressesWhileRadialModal = -1;
    int pressesUnderNotice = -1;
    gui_test::ModalWatcher watcher;
    watcher.setAnswer("Form2", [&](QWidget&) {
        request("3", 0);
        QTest::mouseClick(graph.windowHandle(), Qt::LeftButton, {}, QPoint(300, 200));
        pressesWhileRadialModal = counter.presses;
        // No fibre kind: "Просчитать" opens the notice, a later modal window.
        radial.ComboBox1->setCurrentIndex(-1);
        QTest::mouseClick(radial.Button1, Qt::LeftButton);
        radial.close();
    });
    watcher.setAnswer("Form5", [&](QWidget&) {
        QTest::mouseClick(graph.windowHandle(), Qt::LeftButton, {}, QPoint(300, 200));
        pressesUnderNotice = counter.presses;
        QTest::mouseClick(forms.Form5->BitBtn1, Qt::LeftButton);
    });
    radial.showModal();
    EXPECT_EQ(pressesWhileRadialModal, 1);
    EXPECT_EQ(pressesUnderNotice, 1);
    EXPECT_EQ(watcher.seenNames(), (QStringList{"Form2", "Form5"}));
}

TEST_F(GraphWindow, TakesNoInputUnderALaterShowingOfItsRequesterUntilThatShowingRequests) {
    PressCounter counter;
    graph.Chart1->installEventFilter(&counter);
    const auto clickTheChart = [&] {
        QTest::mouseClick(graph.windowHandle(), Qt::LeftButton, {}, QPoint(300, 200));
        return counter.presses;
    };
    int pressesInFirstShowing = -1;
    int pressesAfterItClosed = -1;
    int pressesInSecondShowing = -1;
    int pressesAfterASecondRequest = -1;
    int showings = 0;
    gui_test::ModalWatcher watcher;
    watcher.setAnswer("Form2", [&](QWidget&) {
        if (++showings == 1) {
            request("3", 0);
            pressesInFirstShowing = clickTheChart();
        } else {
            pressesInSecondShowing = clickTheChart();
            request("3", 1);
            pressesAfterASecondRequest = clickTheChart();
        }
        radial.close();
    });
    radial.showModal();
    ASSERT_TRUE(graph.isVisible());
    pressesAfterItClosed = clickTheChart();
    radial.showModal();
    EXPECT_EQ(pressesInFirstShowing, 1);
    EXPECT_EQ(pressesAfterItClosed, 2); // no modal window left: nothing blocks it
    EXPECT_EQ(pressesInSecondShowing, 2);
    EXPECT_EQ(pressesAfterASecondRequest, 3);
    EXPECT_EQ(watcher.seenNames(), (QStringList{"Form2", "Form2"}));
}

TEST_F(GraphWindow, ANewRequesterTakesItOverAndTheOldOneClosingLeavesItBe) {
    PressCounter counter;
    graph.Chart1->installEventFilter(&counter);
    TForm3& gap = *forms.Form3;
    int pressesAfterTheRadialClosed = -1;
    gui_test::ModalWatcher watcher;
    watcher.setAnswer("Form3", [&](QWidget&) {
        gap.ComboBox1->setCurrentIndex(1);
        QTest::mouseClick(gap.Button2, Qt::LeftButton);
        radial.close(); // shown without blocking below the gap window
        QTest::mouseClick(graph.windowHandle(), Qt::LeftButton, {}, QPoint(300, 200));
        pressesAfterTheRadialClosed = counter.presses;
        gap.close();
    });
    radial.show();
    request("3", 0);
    gap.showModal();
    EXPECT_EQ(pressesAfterTheRadialClosed, 1);
    EXPECT_EQ(graph.Chart1->bottomAxisTitle(), "Расстояние между ВС, мкм");
}

// The bitmap file of a graph the user only looks at, as the save dialog writes it: pinned
// byte for byte, so that nothing the chart learns later changes it.
struct SavedBitmapCase {
    const char* name;
    const char* separator;
    void (*request)(Forms& forms);
    const char* sha256;
};

class SavedBitmap : public testing::TestWithParam<SavedBitmapCase> {};

TEST_P(SavedBitmap, IsTheSameByteForByte) {
    const SavedBitmapCase& row = GetParam();
    QTemporaryDir desktop;
    Forms forms{toolkit::NumberText(row.separator)};
    forms.Form12->ShellComboBox1->setDesktopFolder(desktop.path());
    gui_test::ModalWatcher watcher;
    watcher.setAnswer("Form12", [&](QWidget&) { gui_test::click(forms.Form12->BitBtn1); });
    row.request(forms);
    ASSERT_EQ(watcher.seenNames(), QStringList());
    forms.Form4->N2->trigger();

    QFile file(desktop.filePath(".bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
#ifdef _WIN32
    // Windows draws the titles with its own font rendering: the pixels differ there, the
    // bitmap's size and format do not (scripts/compare_windows.sh compares the headers).
    const QImage bitmap(file.fileName(), "BMP");
    EXPECT_EQ(bitmap.size(), QSize(682, 416));
    EXPECT_TRUE(file.readAll().startsWith("BM"));
#else
    EXPECT_EQ(
        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString(),
        row.sha256);
#endif
}

void radialRequest(Forms& forms, const char* radius, int kind) {
    forms.Form2->Edit1->setText(radius);
    forms.Form2->ComboBox1->setCurrentIndex(kind);
    gui_test::click(forms.Form2->Button2);
}

void gapRequest(Forms& forms, int kind) {
    forms.Form3->ComboBox1->setCurrentIndex(kind);
    gui_test::click(forms.Form3->Button2);
}

void angularRequest(Forms& forms, const char* medium, const char* core, const char* cladding) {
    forms.Form8->Edit2->setText(medium);
    forms.Form8->Edit3->setText(core);
    forms.Form8->Edit4->setText(cladding);
    gui_test::click(forms.Form8->Button2);
}

const SavedBitmapCase savedBitmapCases[] = {
    {.name = "radial_a3_step_uniform_point",
     .separator = ".",
     .request = [](Forms& forms) { radialRequest(forms, "3", 0); },
     .sha256 = "522e9b9f67dbacaae0122fffb17861490993aa8c63bde667f350c023ff29c09e"},
    {.name = "radial_a3_step_uniform_comma",
     .separator = ",",
     .request = [](Forms& forms) { radialRequest(forms, "3", 0); },
     .sha256 = "ed4f2e74a2383583f5478bb65f0276b1d5554c286907275e69e9c2af7f2d5e46"},
    {.name = "radial_a50_graded_comma",
     .separator = ",",
     .request = [](Forms& forms) { radialRequest(forms, "50", 2); },
     .sha256 = "f59752849686cec5af38cccf7788d7aebd76e555d9460e4847f8c34faed393bc"},
    {.name = "radial_a5000_million_points",
     .separator = ".",
     .request = [](Forms& forms) { radialRequest(forms, "5000", 1); },
     .sha256 = "d8524737e51d6855da213e097b3a06b649f4e4409a2be062646d7580ae291e73"},
    {.name = "gap_single_mode_point",
     .separator = ".",
     .request = [](Forms& forms) { gapRequest(forms, 0); },
     .sha256 = "ebdf6d75d8e4f1b6fc9db4face3abe02697eb6ebe890abff09fce50306f7cb78"},
    {.name = "gap_multimode_comma",
     .separator = ",",
     .request = [](Forms& forms) { gapRequest(forms, 1); },
     .sha256 = "b8bb9dbb9903c019da22a7574f1f2d405a2c174c8eb7a4ce90f13748a82fe4d2"},
    {.name = "angular_point",
     .separator = ".",
     .request = [](Forms& forms) { angularRequest(forms, "1", "2", "1"); },
     .sha256 = "80fb9b1326bd6c6fd14a4c25b8995a0be2aeef386b371b06819f1a9b0f48eba2"},
    {.name = "angular_comma",
     .separator = ",",
     .request = [](Forms& forms) { angularRequest(forms, "1,2", "2,5", "1,5"); },
     .sha256 = "35e68883ea5820e6419ea87765f3be5478642186f7c6d5ddae5332938c1e1abb"},
    {.name = "no_fibre_kind_empty_chart",
     .separator = ".",
     .request = [](Forms& forms) { radialRequest(forms, "3", -1); },
     .sha256 = "fd3319c5319539cf1b35486e2b22f04ff2c244db9f1d07311d4a3c2db9c79a8f"},
};

INSTANTIATE_TEST_SUITE_P(GraphWindow, SavedBitmap, testing::ValuesIn(savedBitmapCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
