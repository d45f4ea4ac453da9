// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The angular misalignment parameter window: the tilt that gives a chosen loss, with its report.
#pragma once

#include "toolkit/controls.h"
#include "windows/task_window.h"

namespace toolkit {
class CompletingComboBox;
class UpDown;
} // namespace toolkit

class TForm11 : public TaskWindow {
    Q_OBJECT
public:
    explicit TForm11(TaskServices& services);

    // Background; captions.
    QLabel* Image1;
    toolkit::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;

    QLineEdit* Edit2;                       // the last tilt angle, whole degrees; never read
    QLineEdit* Edit3;                       // n0, the medium, a whole number
    QLineEdit* Edit4;                       // n1, the core, a whole number
    QLineEdit* Edit5;                       // n2, the cladding, a whole number
    toolkit::UpDown* UpDown2;               // steps Edit3 within 1 … 5
    toolkit::UpDown* UpDown3;               // steps Edit4 within 2 … 5
    toolkit::UpDown* UpDown4;               // steps Edit5 within 1 … 5
    toolkit::CompletingComboBox* ComboBox1; // attenuation A: "0.1" … "5" dB, or typed text
    QPushButton* BitBtn1;                   // saves the report; hidden until the first choice
    // Memo1: the reports since the last save, newest first; starts with one empty line.

    void FormCreate();
    void ComboBox1Select();
    void BitBtn1Click();
};
