// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Russian; the texts the windows name themselves unchanged.

#include "app/application.h"
#include "toolkit/dialogs.h"
#include "toolkit/guard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>

namespace {

class QtTranslation : public testing::Test {
protected:
    void SetUp() override { installQtTranslation(translator_); }

private:
    QTranslator translator_; // removes itself from the application when destroyed
};

// An action's text as the menu shows it: without the mnemonic mark and the shortcut.
QString shownText(const QAction* action) {
    return action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// Right-clicks the edit and returns the texts of the menu that pops up, then closes it.
QStringList contextMenuTexts(QLineEdit& edit) {
    const QPoint point(5, 5);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, point, edit.mapToGlobal(point));
    QApplication::sendEvent(&edit, &rightClick);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return {};
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << shownText(action);
    }
    menu->close();
    return texts;
}

// Opens a message box through `show` and returns the text of its only button.
QString buttonTextOf(const std::function<void()>& show) {
    QString text;
    QTimer::singleShot(0, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        if (box->buttons().size() == 1)
            text = box->buttons().front()->text();
        box->accept();
    });
    show();
    return text;
}

TEST_F(QtTranslation, EditContextMenuReadsInRussian) {
    QLineEdit edit(QStringLiteral("12"));
    edit.show();
    EXPECT_EQ(contextMenuTexts(edit),
              QStringList({"Отменить действие", "Повторить действие", "Вырезать", "Копировать",
                           "Вставить", "Удалить", "Выделить всё"}));
}

TEST_F(QtTranslation, ErrorAndWarningBoxesKeepTheirOkButton) {
    EXPECT_EQ(buttonTextOf([] { toolkit::showErrorBox(QStringLiteral("Ошибка")); }), "OK");
    EXPECT_EQ(buttonTextOf([] {
                  toolkit::showWarning(nullptr, QStringLiteral("Внимание"),
                                       QStringLiteral("Текст"));
              }),
              "OK");
}

} // namespace
