// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog: writes every armed output (the graph image, the task windows' reports)
// into one chosen folder.
#pragma once

#include "output/save_target.h"
#include "toolkit/form.h"

#include <QSet>
#include <array>
#include <cstddef>

class QLabel;
class QLineEdit;
class QPushButton;
namespace toolkit {
class Chart;
class Label;
class ReportBuffer;
class ShellComboBox;
class ShellListView;
} // namespace toolkit

class TForm12 : public toolkit::Form {
    Q_OBJECT
public:
    TForm12();

    // Background; the caption "Имя файла:".
    QLabel* Image1;
    toolkit::Label* Label1;

    toolkit::ShellListView* ShellListView1; // the chosen folder's folders and files
    toolkit::ShellComboBox* ShellComboBox1; // the folder written into, the desktop at first
    QPushButton* BitBtn1;                   // the save (floppy disk, no caption)

    // The name fields of the targets in their order (the graph, then the six task reports),
    // stacked at one place; a target is armed exactly while its field is visible.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;

    // The graph target, by every graph request: the graph's name is emptied; the dialog is not
    // shown.
    void armGraphTarget(const toolkit::Chart& chart);
    // A report target, by the task windows' save commands; whether the name is emptied is the
    // target's (armingEmptiesName). The caller then shows the dialog.
    void armReportTarget(SaveTarget target, toolkit::ReportBuffer& buffer);
    bool isArmed(SaveTarget target) const;
    // The name field of a target.
    QLineEdit* nameField(SaveTarget which) const { return target(which).nameField; }

    void BitBtn1Click();
    void Edit1KeyPress(char32_t& key);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What a target writes: the chart for the graph, a report buffer for the others.
    struct Target {
        QLineEdit* nameField = nullptr;
        const toolkit::Chart* chart = nullptr;
        toolkit::ReportBuffer* report = nullptr;
        const char* extension = ".txt";
    };
    Target& target(SaveTarget which) { return targets_.at(static_cast<std::size_t>(which)); }
    const Target& target(SaveTarget which) const {
        return targets_.at(static_cast<std::size_t>(which));
    }
    void showNameField(Target& target, bool emptied);
    // Writes one armed target into `folder`, then empties its report and disarms it; a file
    // already written by this save is never replaced.
    void writeTarget(Target& armed, const QString& folder, QSet<QString>& writtenFiles);

    std::array<Target, allSaveTargets.size()> targets_;
};
