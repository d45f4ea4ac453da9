// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The axial gap parameter window: the gap that gives a chosen loss, with its table over the core
// radii.
#pragma once

#include "toolkit/controls.h"
#include "windows/task_window.h"

namespace toolkit {
class CompletingComboBox;
class UpDown;
} // namespace toolkit

class TForm10 : public TaskWindow {
    Q_OBJECT
public:
    explicit TForm10(TaskServices& services);

    // Background; captions and units.
    QLabel* Image1;
    toolkit::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
        *Label10;

    QLineEdit* Edit1;                       // attenuation A, whole dB; no key filter
    toolkit::UpDown* UpDown1;               // steps Edit1 within 1 … 100
    QLineEdit* Edit2;                       // n0, the medium, a whole number
    QLineEdit* Edit3;                       // n1, the core, a whole number
    QLineEdit* Edit4;                       // n2, the cladding, a whole number
    toolkit::UpDown* UpDown2;               // steps Edit2 within 1 … 5
    toolkit::UpDown* UpDown3;               // steps Edit3 within 2 … 5
    toolkit::UpDown* UpDown4;               // steps Edit4 within 1 … 5
    toolkit::CompletingComboBox* ComboBox1; // fibre kind: "Многомодовое" only; none at first
    QLineEdit* Edit5;                       // the last computed gap z, µm; never read
    toolkit::CompletingComboBox* ComboBox2; // core radius a, "3" … "62"; a pick computes
    QPushButton* BitBtn1;                   // saves the table; hidden until the first gap
    // Memo1: the tables since the last save, newest first.

    void FormCreate();
    void ComboBox2Select();
    void BitBtn1Click();
};
