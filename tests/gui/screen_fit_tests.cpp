// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at 144 DPI (a scale of 1.5), as on a laptop: on a screen whose free area is 960
// pixels high, and on a smaller one beside it, 720 pixels high, which no task window fits.
#include "app/Unit6.h"
#include "app/forms.h"
#include "output/Unit4.h"
#include "toolkit/form.h"
#include "windows/calculation/Unit2.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Qt's offscreen platform with two screens of 144 DPI, side by side.
constexpr char screens[] = R"({"screens": [
    {"name": "Laptop", "x": 0, "y": 0, "width": 1920, "height": 960,
     "logicalDpi": 144, "logicalBaseDpi": 96},
    {"name": "Small", "x": 1920, "y": 0, "width": 1024, "height": 720,
     "logicalDpi": 144, "logicalBaseDpi": 96}]})";

QScreen& laptop() {
    return *QGuiApplication::screens().at(0);
}

QScreen& small() {
    return *QGuiApplication::screens().at(1);
}

bool wholeOn(const QScreen& screen, const QWidget& window) {
    return screen.availableGeometry().contains(window.frameGeometry());
}

TEST(ScreenFit, TheScreensAreThoseOfALaptopAt144Dpi) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    EXPECT_EQ(laptop().devicePixelRatio(), 1.5);
    EXPECT_EQ(laptop().availableGeometry().size(), QSize(1280, 640));
    EXPECT_EQ(small().availableGeometry().size(), QSize(683, 480));
}

TEST(ScreenFit, EveryWindowShownFitsTheScreenWholeAndUnscrolled) {
    Forms forms(toolkit::NumberText("."));
    for (QWidget* window : forms.creationOrder()) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        EXPECT_TRUE(wholeOn(laptop(), *window)) << window->frameGeometry().bottom();
        EXPECT_FALSE(static_cast<toolkit::Form*>(window)->scrollsClient());
        window->hide();
    }
}

TEST(ScreenFit, AWindowThatFitsWhereDesignedStaysThere) {
    Forms forms(toolkit::NumberText("."));
    forms.Form6->show();
    EXPECT_EQ(forms.Form6->pos(), QPoint(228, 160));
    forms.Form4->show();
    EXPECT_EQ(forms.Form4->pos(), QPoint(204, 123));
}

TEST(ScreenFit, TheRadialWindowMovesUpJustEnoughToFit) {
    Forms forms(toolkit::NumberText("."));
    TForm2& radial = *forms.Form2;
    const QSize designedSize = radial.size();
    ASSERT_GT(76 + radial.frameGeometry().height(), laptop().availableGeometry().height());
    radial.show();
    // Only its place across may differ, by the frame's 2 device pixels rounded to 1.
    EXPECT_NEAR(radial.x(), 240, 1);
    EXPECT_EQ(radial.frameGeometry().bottom(), laptop().availableGeometry().bottom());
    EXPECT_EQ(radial.size(), designedSize);
}

TEST(ScreenFit, AWindowLargerThanItsScreenScrollsItsClientUntilItFitsAgain) {
    Forms forms(toolkit::NumberText("."));
    TForm2& radial = *forms.Form2;
    const QSize designedClient = radial.client()->size();
    const QSize designedSize = radial.size();
    radial.move(small().availableGeometry().topLeft() + QPoint(40, 40));
    radial.show();
    EXPECT_TRUE(radial.scrollsClient());
    EXPECT_TRUE(wholeOn(small(), radial));
    EXPECT_EQ(radial.client()->size(), designedClient);
    auto* scrollArea = radial.findChild<QScrollArea*>("clientScrollArea");
    ASSERT_NE(scrollArea, nullptr);
    EXPECT_GT(scrollArea->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(scrollArea->horizontalScrollBar()->isVisibleTo(scrollArea))
        << "no scrolling across";
    EXPECT_EQ(scrollArea->viewport()->height(), radial.height() - radial.menuBar()->height());

    radial.hide();
    radial.move(240, 76);
    radial.show();
    EXPECT_FALSE(radial.scrollsClient());
    EXPECT_EQ(radial.findChild<QScrollArea*>("clientScrollArea"), nullptr);
    EXPECT_EQ(radial.client()->parentWidget(), &radial);
    EXPECT_EQ(radial.size(), designedSize);
    EXPECT_TRUE(wholeOn(laptop(), radial));
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // In the working folder, named without a drive: the platform's options are split at ":".
    QTemporaryFile configuration(QStringLiteral("screens-XXXXXX.json"));
    if (!configuration.open() || configuration.write(screens) < 0 || !configuration.flush())
        return 1;
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QFileInfo(configuration.fileName()).fileName().toLocal8Bit());
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
