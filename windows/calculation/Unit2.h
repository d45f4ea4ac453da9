// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The radial offset calculation window: the loss for a core radius, an offset and a fibre kind.
#pragma once

#include "toolkit/controls.h"
#include "windows/task_window.h"

#include <cstddef>

namespace toolkit {
class UpDown;
}

class TForm2 : public TaskWindow {
    Q_OBJECT
public:
    explicit TForm2(TaskServices& services);

    // Background, panel and drawing; captions and units.
    QLabel *Image1, *Image2, *Image3;
    toolkit::Label *Label1, *Label2, *Label4, *Label5, *Label6, *Label7, *Label8, *Label10,
        *Label12, *Label13, *Label14;

    QLineEdit* Edit1;         // core radius a, µm (digits only)
    toolkit::UpDown* UpDown1; // steps Edit1 within 3 … 50
    QLineEdit* Edit2;         // offset x, µm (digits only)
    toolkit::UpDown* UpDown2; // steps Edit2 within 0 … 65
    QComboBox* ComboBox1;     // fibre kind, none chosen at first
    toolkit::Label* Label3;   // profile coefficient k of the chosen kind
    toolkit::Label* Label9;   // coupling efficiency η as shown
    toolkit::Label* Label11;  // attenuation as shown, or "полное затухание"
    QPushButton* Button1;     // "Просчитать"
    QPushButton* Button2;     // "Показать график"
    // Memo1: the report, newest press first; starts with one empty line.

    // N1 "Меню" (N4, N5), N2 "Опции" and N3 "Помощь": the task window's common menu.
    QMenu* N6; //   "Вид волокна": the four kinds, as the list chooses them
    QAction *N7, *N8, *N9, *N10;
    QAction* N11; //   "Показать график"
    QAction* N12; //   "Справка"

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void ComboBox1Select();
    void Edit1KeyPress(char32_t& key);
    void N7Click();
    void N8Click();
    void N9Click();
    void N10Click();
    void N12Click();

private:
    void chooseFibreKind(std::size_t kind);
};
