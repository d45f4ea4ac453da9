// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors.h"
#include "tests/support/modal.h"
#include "toolkit/guard.h"
#include "toolkit/number_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using gui_test::ModalWatcher;

QString shownTextOf(const std::function<void()>& command) {
    ModalWatcher watcher;
    toolkit::runGuarded(command);
    return watcher.seen().size() == 1 ? watcher.seen().front().text : QString("no single box");
}

TEST(ErrorBox, KeepsTheWholeMessageFromWhereItIsRaised) {
    const QString nulText = QString::fromUtf8("5\0x", 3);
    const toolkit::NumberText numbers(".");
    EXPECT_EQ(shownTextOf([&] { numbers.toFloat(nulText); }),
              "'" + nulText + "' is not a valid floating point value.");
    EXPECT_EQ(shownTextOf([&] { numbers.toInteger(nulText); }),
              "'" + nulText + "' is not a valid integer value.");
    EXPECT_EQ(shownTextOf([] { throw std::runtime_error("Сбой"); }), "Сбой.");
}

TEST(ErrorBox, ShowsMarkupAsItIs) {
    const toolkit::NumberText numbers(".");
    QMessageBox* shown = nullptr;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown != nullptr) {
            format = shown->textFormat();
            shown->accept();
        }
    });
    toolkit::runGuarded([&] { numbers.toInteger("<b>1</b>"); });
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(format, Qt::PlainText);
}

// What a test sees of the error box of a long message.
struct LongBoxView {
    bool fitsOnScreen = false;
    QString text;
    QString shownText;
    bool scrollsSideways = true;
    bool scrollsDown = false;
    QString title;
    QString objectName;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttonCount = 0;
};

LongBoxView viewOfBoxFor(const QString& message) {
    LongBoxView view;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        view.fitsOnScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
        view.text = box->text();
        view.title = box->windowTitle();
        view.objectName = box->objectName();
        view.icon = box->icon();
        view.buttonCount = box->buttons().size();
        if (const auto* textView = box->findChild<QPlainTextEdit*>(); textView != nullptr) {
            view.shownText = textView->toPlainText();
            view.scrollsSideways = textView->horizontalScrollBar()->maximum() > 0;
            view.scrollsDown = textView->verticalScrollBar()->maximum() > 0;
        }
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    toolkit::runGuarded([&] { throw core::ConversionError(message.toStdString()); });
    return view;
}

TEST(ErrorBox, LongMessagesWrapAndScrollWithinTheScreen) {
    const struct {
        const char* name;
        QString message;
    } cases[] = {
        {"one word of 30 000 characters", QString(30000, 'x')},
        {"words", QString("ошибка ").repeated(5000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LongBoxView view = viewOfBoxFor(c.message);
        EXPECT_TRUE(view.fitsOnScreen);
        EXPECT_EQ(view.text, toolkit::errorBoxText(c.message));
        EXPECT_EQ(view.shownText, view.text);
        EXPECT_FALSE(view.scrollsSideways);
        EXPECT_TRUE(view.scrollsDown);
        EXPECT_EQ(view.objectName, "ErrorBox");
        EXPECT_EQ(view.title, toolkit::applicationTitle);
        EXPECT_EQ(view.icon, QMessageBox::Critical);
        EXPECT_EQ(view.buttonCount, 1);
    }
}

} // namespace
