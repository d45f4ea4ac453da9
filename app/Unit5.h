// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fibre kind notice "Выберите вид волокна !", shown modally; left only by its "OK" (or Enter).
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

class TForm5 : public toolkit::Form {
    Q_OBJECT
public:
    TForm5();

    QLabel *Image2, *Image1; // background and icon
    toolkit::Label* Label1;  // the notice text, red and underlined
    QPushButton* BitBtn1;    // "OK": hides the notice

protected:
    void closeEvent(QCloseEvent* event) override;
};
