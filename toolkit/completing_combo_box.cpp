// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/completing_combo_box.h"

#include "toolkit/announcement.h"
#include "toolkit/controls.h"

#include <QLineEdit>

namespace toolkit {

CompletingComboBox::CompletingComboBox(QWidget* parent, int itemHeight)
    : QComboBox(parent) {
    setEditable(true);
    setLineEdit(new Edit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setListRowHeight(this, itemHeight);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CompletingComboBox::completeTypedText);
}

void CompletingComboBox::completeTypedText(const QString& typed) {
    int match = -1;
    if (!typed.isEmpty()) {
        for (int index = 0; index < count(); ++index) {
            if (itemText(index).startsWith(typed, Qt::CaseInsensitive)) {
                match = index;
                break;
            }
        }
    }
    const int previous = currentIndex();
    if (match < 0) {
        if (previous >= 0) {
            setCurrentIndex(-1);
            setEditText(typed);
        }
        // What the field reads is then no choice: the result beside it is an older one's.
        if (!typed.isEmpty())
            announce(this, accessibleName() + ' ' + typed + ": нет в списке, ничего не выбрано");
        return;
    }
    const QString item = itemText(match);
    setCurrentIndex(match);
    lineEdit()->setText(item);
    lineEdit()->setSelection(static_cast<int>(typed.size()),
                             static_cast<int>(item.size() - typed.size()));
    if (match != previous)
        emit activated(match);
}

CompletingComboBox* addCompletingComboBox(QWidget* parent, int left, int top, int width, int height,
                                          int itemHeight, const QFont& font) {
    auto* list = new CompletingComboBox(parent, itemHeight);
    list->setGeometry(left, top, width, height);
    list->setFont(font);
    return list;
}

} // namespace toolkit
