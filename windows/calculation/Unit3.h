// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The axial gap calculation window: the loss for a gap between the fibre ends.
#pragma once

#include "toolkit/controls.h"
#include "windows/task_window.h"

namespace toolkit {
class UpDown;
}

class TForm3 : public TaskWindow {
    Q_OBJECT
public:
    explicit TForm3(TaskServices& services);

    // Background, panel and drawing; captions, units and the legend.
    QLabel *Image1, *Image2, *Image3;
    toolkit::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label8, *Label9, *Label10,
        *Label11, *Label12, *Label13;

    QLineEdit* Edit1;         // n0, the medium (typed digits 1 … 5)
    QLineEdit* Edit2;         // n1, the core (typed digits 1 … 5)
    QLineEdit* Edit3;         // gap z, µm (digits only)
    QLineEdit* Edit4;         // core radius a, µm (digits only)
    QLineEdit* Edit5;         // n2, the cladding (typed digits 1 … 5)
    toolkit::UpDown* UpDown1; // steps Edit1 within 1 … 100
    toolkit::UpDown* UpDown2; // steps Edit2 within 2 … 100
    toolkit::UpDown* UpDown3; // steps Edit3 within 0 … 100
    toolkit::UpDown* UpDown4; // steps Edit4 within 3 … 65
    toolkit::UpDown* UpDown5; // steps Edit5 within 1 … 5
    QComboBox* ComboBox1;     // fibre kind: single-mode, multimode; none chosen at first
    toolkit::Label* Label7;   // attenuation as shown
    QPushButton* Button1;     // "Просчитать"
    QPushButton* Button2;     // "Показать график"
    // Memo1: the report, newest press first.

    // N1 "Меню" (N4, N5), N2 "Опции" and N3 "Помощь": the task window's common menu.
    QMenu* N6;    //   "Вид волокна"
    QAction* N7;  //     "Одномодовое"
    QAction* N8;  //     "Многомодовое"
    QAction* N9;  //   "Показать график"
    QAction* N10; //  "Сравка" (the program's own spelling)

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Edit1KeyPress(char32_t& key);
    void Edit4KeyPress(char32_t& key);
    void N7Click();
    void N8Click();
    void N10Click();

private:
};
