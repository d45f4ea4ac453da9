#include "app/Unit5.h"
#include "app/forms.h"
#include "models/radial_offset.h"
#include "output/Unit4.h"
#include "tests/support/modal.h"
#include "windows/calculation/Unit2.h"
#include "windows/calculation/Unit3.h"

#include <QApplication>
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
    const QImage image = graph.chartImage();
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

} // namespace
