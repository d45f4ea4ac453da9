// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Labels and pictures of a window: measured and decoded when the window is first shown, and
// then exactly as if done at creation.

#include "toolkit/controls.h"

#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using toolkit::addLabel;
using toolkit::addPicture;

QSize captionSize(const QString& caption, const QFont& font) {
    QLabel reference(caption);
    reference.setFont(font);
    return reference.sizeHint();
}

TEST(LabelFit, SizedToItsCaptionWhenTheWindowIsShown) {
    const QFont font = toolkit::pixelFont(QStringLiteral("DejaVu Sans"), 13);
    const struct {
        const char* name;
        const char* caption;
        QSize designed = {};
        QSize expected = {};
    } cases[] = {
        {.name = "no designed size",
         .caption = "Радиус сердцевины",
         .expected = captionSize("Радиус сердцевины", font)},
        {.name = "designed size larger than the caption",
         .caption = "k=",
         .designed = {200, 40},
         .expected = {200, 40}},
        {.name = "designed size never cuts the caption",
         .caption = "Радиус сердцевины",
         .designed = {10, 5},
         .expected = captionSize("Радиус сердцевины", font)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QDialog window;
        toolkit::Label* label = addLabel(&window, 4, 6, row.caption, font, row.designed);
        window.show();
        EXPECT_EQ(label->geometry(), QRect(QPoint(4, 6), row.expected));
    }
}

TEST(LabelFit, NewCaptionResizesTheLabelWhenItIsOrNextIsShown) {
    const QFont font = toolkit::pixelFont(QStringLiteral("DejaVu Sans"), 13);
    QDialog window;
    toolkit::Label* label = addLabel(&window, 0, 0, "0", font, {100, 20});
    window.show();
    label->setCaption("0,123456789012345");
    EXPECT_EQ(label->size(), captionSize("0,123456789012345", font));

    window.hide();
    label->setCaption("1");
    window.show();
    EXPECT_EQ(label->size(), captionSize("1", font));
}

TEST(LabelFit, ShrinksTheFontUntilTheCaptionFits) {
    const QString title = QStringLiteral("Математическая модель оптического аттенюатора");
    const QFont font = toolkit::pixelFont(QStringLiteral("DejaVu Sans"), 24, {.bold = true});
    ASSERT_GT(QFontMetrics(font).horizontalAdvance(title), 400);
    QDialog window;
    toolkit::Label* label = addLabel(&window, 0, 0, title, font);
    label->shrinkToWidth(400);
    window.show();
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(title), 400);
    EXPECT_LT(label->font().pixelSize(), 24);
}

TEST(Picture, ShowsItsImageOnceTheWindowIsPainted) {
    const QString resource = QStringLiteral(":/pictures/main_background.jpg");
    const QImage expected = QImage(resource).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    QDialog window;
    window.resize(620, 418);
    addPicture(&window, 0, 0, 620, 418, resource);
    window.show();
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint point : {QPoint(0, 0), QPoint(604, 404), QPoint(500, 300)})
        EXPECT_EQ(shown.pixel(point), expected.pixel(point)) << point.x() << "," << point.y();
}

TEST(Picture, ButtonPicturesAreTheResourceImages) {
    const struct {
        const char* name;
        toolkit::StandardPicture picture;
        const char* resource;
    } cases[] = {
        {"Ok", toolkit::StandardPicture::Ok, ":/pictures/ok_tick.png"},
        {"Abort", toolkit::StandardPicture::Abort, ":/pictures/abort_cross.png"},
    };
    QDialog window;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QPushButton* button = toolkit::addBitButton(&window, 0, 0, 75, 25, "Ok", row.picture);
        const QImage expected = QImage(row.resource).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(button->icon().isNull());
        EXPECT_EQ(
            button->icon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32),
            expected);
    }
}

} // namespace
