// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/gui_actions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace gui_test {

// QTest knows ASCII keys only; any other character comes as a key event that carries its text,
// as a keyboard layout sends it.
void typeCharacter(QWidget* target, QChar character) {
    if (character.unicode() < 0x80) {
        QTest::keyClick(target, character.toLatin1());
        return;
    }
    // Key 0 names no key; the field inserts the event's text, so "Ж" arrives as typed.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void typeInto(QLineEdit* field, const QString& text) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selection made by Ctrl+A, but an empty text types nothing, so the
    // selection needs deleting.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar character : text)
        typeCharacter(field, character);
}

void pickFromList(QComboBox* list, int index) {
    // Index 2 is Home, Down, Down. Down skips disabled items, so the count is right only when no
    // item up to the index is disabled.
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < index; ++step)
        QTest::keyClick(list, Qt::Key_Down);
}

void pickFromPopup(QComboBox* list, int index) {
    list->showPopup();
    QAbstractItemView* rows = list->view();
    const QModelIndex item = rows->model()->index(index, list->modelColumn());
    // The click position comes from the row's place in the viewport, so the row must be scrolled
    // into view first.
    rows->scrollTo(item);
    const QPoint centre = rows->visualRect(item).center();
    // Moving over a row makes it the popup's current one, and releasing the button picks the
    // current row.
    QTest::mouseMove(rows->viewport(), centre);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

std::vector<QWidget*> tabVisits(QWidget* start, int presses) {
    start->setFocus();
    // The result has presses + 1 entries: two presses give the starting widget and two more.
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    return visited;
}

std::string separatorName(const testing::TestParamInfo<const char*>& info) {
    // Test names allow no punctuation, hence words; only the first character is compared.
    return *info.param == '.' ? "point" : "comma";
}

std::string rowName(const char* name) {
    std::string result(name);
    // Works byte by byte, so "1.5 dB" becomes "1_5_dB" and a two-byte UTF-8 letter becomes "__".
    // Names that differ only in replaced characters come out equal.
    for (char& character : result) {
        const bool kept = (character >= 'A' && character <= 'Z') ||
                          (character >= 'a' && character <= 'z') ||
                          (character >= '0' && character <= '9');
        if (!kept)
            character = '_';
    }
    return result;
}

QString withSeparator(QString number, const char* separator) {
    return number.replace('.', QString::fromUtf8(separator));
}

} // namespace gui_test
