// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace toolkit {

// A drop-down list with an edit part. Typed text is completed to the first item that begins
// with it (ignoring case), the completed part selected; a completion that changes the chosen
// item counts as a selection (`activated`). Text that begins no item stays as typed, with no
// item chosen.
class CompletingComboBox : public QComboBox {
    Q_OBJECT
public:
    CompletingComboBox(QWidget* parent, int itemHeight);

private:
    void completeTypedText(const QString& typed);
};

// A completing list at (left, top); `itemHeight` is the height of its rows.
CompletingComboBox* addCompletingComboBox(QWidget* parent, int left, int top, int width, int height,
                                          int itemHeight, const QFont& font);

} // namespace toolkit
