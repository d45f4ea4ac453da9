// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The angular misalignment calculation window: the loss for a tilt between the fibre axes.
#pragma once

#include "toolkit/controls.h"
#include "windows/task_window.h"

namespace toolkit {
class UpDown;
}

class TForm8 : public TaskWindow {
    Q_OBJECT
public:
    explicit TForm8(TaskServices& services);

    // Background, panel, drawing and the θ of the legend; captions, unit and legend.
    QLabel *Image1, *Image2, *Image3, *Image4;
    toolkit::Label *Label1, *Label2, *Label3, *Label5, *Label6, *Label7, *Label8;

    // The fields take any typed text; all four are read as floating-point numbers.
    QLineEdit* Edit1;         // tilt angle θ, degrees
    QLineEdit* Edit2;         // n0, the medium
    QLineEdit* Edit3;         // n1, the core
    QLineEdit* Edit4;         // n2, the cladding
    toolkit::UpDown* UpDown1; // steps Edit1 within 0 … 90
    toolkit::UpDown* UpDown2; // steps Edit2 within 1 … 5
    toolkit::UpDown* UpDown3; // steps Edit3 within 2 … 5
    toolkit::UpDown* UpDown4; // steps Edit4 within 1 … 5
    toolkit::Label* Label4;   // attenuation as shown
    QPushButton* Button1;     // "Просчитать"
    QPushButton* Button2;     // "Показать график"
    // Memo1: the report, newest calculation first.

    // N1 "Меню" (N4, N5), N2 "Опции" and N3 "Помощь": the task window's common menu.
    QAction* N7; //   "Показать график"
    QAction* N6; //   "Справка"

    void Button1Click();
    void Button2Click();
    void N6Click();
};
