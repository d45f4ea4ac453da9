// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/random_user.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace gui_test {

namespace {

// Far longer than any command takes; a turn that does not come by then is a hang.
constexpr int stallMilliseconds = 60000;
// The wind-down closes one window a turn; far more turns than windows mean one never closes.
constexpr int windDownTurnLimit = 100;

// Single characters no string literal can hold: NUL, lone surrogates; and other control
// characters.
QStringList singleCharacters(std::initializer_list<char16_t> units) {
    QStringList pieces;
    for (const char16_t unit : units)
        pieces.append(QString(QChar(unit)));
    return pieces;
}

// Pieces of text a user might type or paste into a field; then hostile ones: the limits of the
// number types, denormals, control and direction characters, lone surrogates, digits of other
// scripts.
const QStringList textPieces =
    QStringList{
        "0",      "1",          "2",           "3",          "5",          "9",        "10",
        "45",     "90",         "100",         "999",        ".",          ",",        "-",
        "+",      "e",          "E",           " ",          "a",          "Ж",        "ё",
        "_",      "/",          "😀",           "e\u0301",    "1e309",      "0.1",      "1,5",
        "1e4932", "1e-4951",    "4.9e-324",    "3.6e-4951",  "-0",         "nan",      "inf",
        "-inf",   "2147483647", "-2147483648", "2147483648", "4294967296", "１２３",   "٣٫٥",
        "۴۵",     "\r",         "\n",          "\t",         "1\r\n2",     "\u202E12", "\u200F",
    } +
    singleCharacters({u'\0', u'\x01', u'\x7F', u'\xD800', u'\xDC00'});

// Separates the key events of a typed text.
const QChar pieceBreak(u'\x1f');

QPoint centreInWindow(const QWidget& widget) {
    return widget.mapTo(widget.window(), widget.rect().center());
}

} // namespace

RandomUser::RandomUser(unsigned sequence, int eventCount)
    : random_(sequence)
    , eventCount_(eventCount)
    , remaining_(eventCount) {
    watchdog_.setSingleShot(true);
    watchdog_.setInterval(stallMilliseconds);
    connect(&watchdog_, &QTimer::timeout, this, &RandomUser::stall);
}

void RandomUser::setProtectedWidgets(std::vector<QWidget*> widgets) {
    protected_.assign(widgets.begin(), widgets.end());
}

void RandomUser::setRarelyUsed(std::vector<QObject*> controls) {
    rarelyUsed_.assign(controls.begin(), controls.end());
}

bool RandomUser::skipsRarelyUsed(const QObject* control) {
    const bool rare = std::any_of(rarelyUsed_.begin(), rarelyUsed_.end(),
                                  [&](const QPointer<QObject>& item) { return item == control; });
    return rare && !chance(2);
}

void RandomUser::start() {
    scheduleTurn();
}

void RandomUser::scheduleTurn() {
    if (turnPending_)
        return;
    turnPending_ = true;
    watchdog_.start();
    QTimer::singleShot(0, this, &RandomUser::turn);
}

void RandomUser::stall() {
    giveUp("the program did not answer for " + std::to_string(stallMilliseconds) + " ms");
}

void RandomUser::giveUp(const std::string& reason) {
    ADD_FAILURE() << reason;
    gaveUp_ = true;
    remaining_ = 0;
    turnPending_ = true; // no further turns
    // Still armed: a window that the unwinding shows and that never ends exits again.
    watchdog_.start();
    QCoreApplication::exit(1);
}

void RandomUser::turn() {
    // A turn posted before the user gave up.
    if (gaveUp_)
        return;
    turnPending_ = false;
    if (check_)
        check_();
    // The next turn comes from whichever event loop runs next, a modal window's included.
    scheduleTurn();
    if (remaining_ <= 0) {
        windDown();
        return;
    }
    --remaining_;
    act();
}

void RandomUser::windDown() {
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* modal = QApplication::activeModalWidget();
    if ((popup != nullptr || modal != nullptr) && ++windDownTurns_ > windDownTurnLimit) {
        giveUp("the wind-down did not close " + describe(popup != nullptr ? *popup : *modal) +
               " in " + std::to_string(windDownTurnLimit) + " turns");
        return;
    }
    if (popup != nullptr) {
        popup->close();
        return;
    }
    if (modal != nullptr) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            answerBox(*box);
        else if (!modal->close())
            leaveByDefaultButton(*modal);
        return;
    }
    watchdog_.stop();
    turnPending_ = true; // no further turns
    QCoreApplication::exit(0);
}

void RandomUser::leaveByDefaultButton(QWidget& window) {
    // A window without a close box (the fibre kind notice) is left by its button.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
}

std::string RandomUser::describe(const QWidget& window) {
    return std::string(window.metaObject()->className()) + " \"" +
           window.objectName().toStdString() + "\" (\"" + window.windowTitle().toStdString() +
           "\")";
}

void RandomUser::act() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, chance(50) ? Qt::Key_Escape : Qt::Key_Return);
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        answerBox(*box);
        return;
    }
    // A file dialog reaches every folder of the real file system: like the folder controls, it
    // is left alone, only cancelled.
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        files->reject();
        return;
    }
    if (modal != nullptr && chance(90)) {
        if (!modalWindowsSeen_.contains(modal->objectName()))
            modalWindowsSeen_.append(modal->objectName());
        actIn(*modal);
        return;
    }
    // Any shown window: a modal one in front blocks the clicks that go through the window
    // system, as it blocks a real user's.
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->objectName().isEmpty())
            windows.push_back(window);
    if (windows.empty())
        return;
    QWidget* window = windows[static_cast<std::size_t>(below(static_cast<int>(windows.size())))];
    if (modal != nullptr && window != modal) {
        std::vector<QWidget*> widgets = usableWidgets(*window);
        if (!widgets.empty())
            clickThroughWindow(
                *widgets[static_cast<std::size_t>(below(static_cast<int>(widgets.size())))], false);
        return;
    }
    actIn(*window);
}

void RandomUser::actIn(QWidget& window) {
    std::vector<QWidget*> widgets = usableWidgets(window);
    if (chance(widgets.empty() ? 30 : 3)) {
        // The close box.
        if (!skipsRarelyUsed(&window))
            window.close();
        return;
    }
    if (chance(10)) {
        triggerMenuItem(window);
        return;
    }
    if (widgets.empty()) {
        pressKey(window);
        return;
    }
    QWidget& widget = *widgets[static_cast<std::size_t>(below(static_cast<int>(widgets.size())))];
    if (qobject_cast<QLineEdit*>(&widget) != nullptr) {
        const int choice = below(10);
        if (choice < 5)
            typeInto(widget);
        else if (choice < 7)
            pasteInto(widget);
        else
            pressKey(widget);
    } else if (qobject_cast<QComboBox*>(&widget) != nullptr) {
        pickFromList(widget);
    } else {
        clickThroughWindow(widget, chance(5));
    }
}

void RandomUser::answerBox(QMessageBox& box) {
    BoxRecord record{.title = box.windowTitle(),
                     .text = box.text(),
                     .icon = box.icon(),
                     .buttonCount = box.buttons().size(),
                     .buttonText =
                         box.buttons().isEmpty() ? QString() : box.buttons().front()->text()};
    boxes_.push_back(record);
    if (box.buttons().isEmpty()) {
        box.reject();
        return;
    }
    QTest::mouseClick(box.buttons().front(), Qt::LeftButton);
}

void RandomUser::clickThroughWindow(QWidget& target, bool twice) {
    QWindow* handle = target.window()->windowHandle();
    if (handle == nullptr)
        return;
    if (skipsRarelyUsed(&target))
        return;
    const QPoint position = centreInWindow(target);
    if (twice)
        QTest::mouseDClick(handle, Qt::LeftButton, {}, position);
    else
        QTest::mouseClick(handle, Qt::LeftButton, {}, position);
}

void RandomUser::typeInto(QWidget& field) {
    field.setFocus();
    if (chance(50))
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    const QString text = randomText(false);
    // One key event a piece: a piece of several characters is one key typing them all.
    for (const QString& piece : text.split(pieceBreak, Qt::SkipEmptyParts)) {
        const bool plainKey =
            piece.size() == 1 && piece.front().unicode() >= 0x20 && piece.front().unicode() < 0x7f;
        if (plainKey)
            QTest::keyClick(&field, piece.front().toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, piece, Qt::NoModifier);
    }
}

void RandomUser::pasteInto(QWidget& field) {
    field.setFocus();
    QGuiApplication::clipboard()->setText(randomText(true));
    if (chance(50))
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}

void RandomUser::pressKey(QWidget& target) {
    constexpr std::array keys{Qt::Key_Return,    Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,
                              Qt::Key_Backspace, Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Space};
    const Qt::Key key = keys[static_cast<std::size_t>(below(static_cast<int>(keys.size())))];
    QTest::keyClick(&target, key);
}

void RandomUser::triggerMenuItem(QWidget& window) {
    std::vector<QAction*> items;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>())
        for (QMenu* menu : bar->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->menu() == nullptr && !action->isSeparator() && action->isEnabled())
                    items.push_back(action);
    if (items.empty())
        return;
    QAction* item = items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    if (!skipsRarelyUsed(item))
        item->trigger();
}

void RandomUser::pickFromList(QWidget& list) {
    auto& box = static_cast<QComboBox&>(list);
    list.setFocus();
    if (box.isEditable() && chance(40)) {
        typeInto(list);
        return;
    }
    constexpr std::array keys{Qt::Key_Home, Qt::Key_End, Qt::Key_Down, Qt::Key_Up};
    QTest::keyClick(&list, keys[static_cast<std::size_t>(below(static_cast<int>(keys.size())))]);
}

bool RandomUser::isProtected(const QWidget& widget) const {
    return std::any_of(protected_.begin(), protected_.end(), [&](const QPointer<QWidget>& guarded) {
        return guarded && (guarded == &widget || guarded->isAncestorOf(&widget));
    });
}

std::vector<QWidget*> RandomUser::usableWidgets(QWidget& window) const {
    std::vector<QWidget*> widgets;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const bool control =
            qobject_cast<QAbstractButton*>(widget) != nullptr ||
            qobject_cast<QLineEdit*>(widget) != nullptr ||
            qobject_cast<QComboBox*>(widget) != nullptr ||
            (qobject_cast<QLabel*>(widget) != nullptr && widget->parent() != nullptr &&
             qobject_cast<QComboBox*>(widget->parent()) == nullptr);
        if (!control || !widget->isVisible() || !widget->isEnabled() || isProtected(*widget))
            continue;
        // The edit inside a drop-down is reached through the drop-down.
        if (qobject_cast<QLineEdit*>(widget) != nullptr &&
            qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr)
            continue;
        widgets.push_back(widget);
    }
    return widgets;
}

QString RandomUser::randomText(bool forPasting) {
    if (forPasting && chance(3)) {
        const int choice = below(3);
        return choice == 2 ? QString(100000, QChar(u'9'))
                           : QString(choice == 0 ? 30000 : 400, QChar(u'0')) + "1";
    }
    if (forPasting && chance(5))
        return QStringLiteral("5") + QChar(u'\0') + QStringLiteral("x");
    QString text;
    const int pieces = below(5);
    for (int piece = 0; piece < pieces; ++piece) {
        const QString& next = textPieces[below(static_cast<int>(textPieces.size()))];
        if (forPasting) {
            text += next;
            continue;
        }
        // Typed: most pieces key by key, some as one key event; a lone surrogate, which has no
        // code point of its own, always as one.
        const bool loneSurrogate = next.size() == 1 && next.front().isSurrogate();
        if (loneSurrogate || (next.size() > 1 && chance(30))) {
            text += next + pieceBreak;
            continue;
        }
        for (const uint character : next.toUcs4())
            text +=
                QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1) + pieceBreak;
    }
    return text;
}

int RandomUser::below(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

} // namespace gui_test
