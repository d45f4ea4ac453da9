// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The radial offset parameter window: the offset that gives a chosen loss, with its table over the
// core radii.
#pragma once

#include "tasks/parameter_runs.h"
#include "toolkit/controls.h"
#include "windows/task_window.h"

namespace toolkit {
class CompletingComboBox;
class UpDown;
} // namespace toolkit

class TForm9 : public TaskWindow {
    Q_OBJECT
public:
    explicit TForm9(TaskServices& services);

    // Background; captions and units.
    QLabel* Image1;
    toolkit::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;

    QLineEdit* Edit1;                       // attenuation A, whole dB; no key filter
    toolkit::UpDown* UpDown1;               // steps Edit1 within 1 … 100
    QComboBox* ComboBox1;                   // fibre kind; none at first, never unselected
    QLineEdit* Edit2;                       // the last computed offset x, µm; never read
    toolkit::CompletingComboBox* ComboBox2; // core radius a, "3" … "62"; a pick computes
    QPushButton* BitBtn1;                   // saves the table; hidden until the first offset
    // Memo1: the tables since the last save, newest first.

    void FormCreate();
    void ComboBox2Select();
    void BitBtn1Click();

private:
    tasks::OffsetInput fieldInput() const;
};
