// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About window, shown without blocking from the main window's "?" menu.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

class TForm7 : public toolkit::Form {
    Q_OBJECT
public:
    TForm7();

    // Background, inscription; title, "Автор" and the author's name.
    QLabel *Image1, *Image2;
    toolkit::Label *Label1, *Label2, *Label3;
    QPushButton* Button1; // "OK": hides the window; the default button, Escape presses it too

    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Announces the inscription, a picture that a screen reader does not read by itself.
    void showEvent(QShowEvent* event) override;
};
