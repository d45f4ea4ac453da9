// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The single-mode joint window: the loss of a joint of two single-mode fibres with Gaussian mode
// fields (mismatch, offset, gap, tilt, Fresnel), its inverse, its spectrum and its curves.
#pragma once

#include "tasks/joint_task.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/report_buffer.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TaskServices;

class JointWindow : public toolkit::Form {
    Q_OBJECT
public:
    explicit JointWindow(TaskServices& services);

    // The fields; an empty MFD and core leave the standard fibre.
    QComboBox* wavelengthField; // λ, nm, typed or one of 1310, 1550, 1625
    QLineEdit* firstMfdField;   // µm
    QLineEdit* secondMfdField;  // µm, empty: as the first
    QLineEdit* coreRadiusField; // µm, with the aperture
    QLineEdit* apertureField;
    QLineEdit* mediumField; // n0
    QLineEdit* offsetField; // µm
    QLineEdit* gapField;    // µm
    QLineEdit* tiltField;   // degrees, > 0 away from the axis on the offset's side
    QCheckBox* fresnelBox;  // the reflections across a gap, with n1
    QLineEdit* coreIndexField;

    QPushButton* calculateButton; // "Просчитать"
    QPushButton* spectrumButton;  // "Спектр": the table
    QComboBox* graphVariableList; // what the graph runs over
    QPushButton* graphButton;     // "Показать график"

    QLineEdit* targetField;       // the inverse's attenuation, dB
    QComboBox* solveVariableList; // gap, offset or tilt
    QPushButton* solveButton;     // "Подобрать"
    toolkit::Label* solvedLabel;  // the value found, or why none

    toolkit::Label* efficiencyLabel;  // η as shown
    toolkit::Label* attenuationLabel; // A as shown, dB
    // Each cause's share, dB: mismatch, offset, gap, tilt, reflections.
    std::array<toolkit::Label*, 5> shareLabels;
    toolkit::Label* warningLabel; // Marcuse's formula out of its range
    QTableWidget* spectrumTable;  // wavelength, attenuation

    toolkit::ReportBuffer report; // the newest command's lines first

    QMenu* fileMenu;   // "Меню"
    QAction* saveItem; //   "Сохранить отчёт…"
    QAction* exitItem; //   "Выход"
    QMenu* helpMenu;   // "Помощь"
    QAction* helpItem; //   "Справка"

    void calculate();
    void showSpectrum();
    void showGraph();
    void solve();
    // The report into a file the user names in a dialog of this window's own.
    void saveReportFile();
    // The report as a report file (Windows-1251, CR LF) through the one writer; emptied once
    // the file is whole.
    void writeReport(const QString& path);

private:
    void layOutFields();
    void layOutResults();
    tasks::JointFieldTexts fieldTexts() const;
    std::string separator() const;
    void insertReport(const tasks::Lines& lines);

    TaskServices& services_;
    QFont font_;
};
