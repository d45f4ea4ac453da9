// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/completing_combo_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class CompletingList : public testing::Test {
protected:
    toolkit::CompletingComboBox list{nullptr, 16};
    QSignalSpy selections{&list, &QComboBox::activated};

    void SetUp() override {
        list.addItems({"Одномодовое", "Многомодовое", "3", "30", "4"});
        list.setCurrentIndex(-1);
        list.setEditText("");
    }
    // Key events that carry the text, as a keyboard layout sends them (QTest knows ASCII only).
    void type(const QString& text) {
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
            QApplication::sendEvent(list.lineEdit(), &press);
            QApplication::sendEvent(list.lineEdit(), &release);
        }
    }
};

TEST_F(CompletingList, CompletesToTheFirstItemBeginningWithTheTypedTextIgnoringCase) {
    type("м");
    EXPECT_EQ(list.currentText(), "Многомодовое");
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(list.lineEdit()->selectedText(), "ногомодовое");
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections[0][0].toInt(), 1);
}

TEST_F(CompletingList, TheFirstOfSeveralMatchesWinsAndLongerTextChangesTheChoice) {
    type("3");
    EXPECT_EQ(list.currentIndex(), 2);
    type("0");
    EXPECT_EQ(list.currentText(), "30");
    EXPECT_EQ(list.currentIndex(), 3);
    EXPECT_EQ(selections.count(), 2);
}

TEST_F(CompletingList, TextThatBeginsNoItemStaysAsTypedWithNoChoice) {
    type("3");
    list.lineEdit()->clear();
    type("5x");
    EXPECT_EQ(list.currentText(), "5x");
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(selections.count(), 1);
}

TEST_F(CompletingList, ACompletionToTheSameItemIsNoNewSelection) {
    type("О");
    type("д");
    EXPECT_EQ(list.currentText(), "Одномодовое");
    EXPECT_EQ(selections.count(), 1);
}

} // namespace
