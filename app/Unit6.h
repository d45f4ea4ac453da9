// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The intro window: the first window shown and the application's main window; closing it ends
// the process.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

class Forms;

class TForm6 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm6(Forms& forms);

    // Background, the title and the four lines about the program.
    QLabel* Image1;
    toolkit::Label *Label5, *Label1, *Label2, *Label3, *Label4;
    QPushButton* BitBtn1; // "Ok": shows the main window
    QPushButton* BitBtn2; // "Exit": closes the intro, which ends the program

    void BitBtn1Click();
    void BitBtn2Click();

private:
    Forms& forms_;
};
