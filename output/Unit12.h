// The save dialog: writes every armed output (the graph image, the task windows' reports)
// into one chosen folder.
#pragma once

#include "toolkit/form.h"

#include <QSet>
#include <array>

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

    // The name fields of targets 1 … 7 (the graph, then the six task reports), stacked at one
    // place; a target is armed exactly while its field is visible.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;

    // Target 1, by every graph request: the graph's name is emptied; the dialog is not shown.
    void armGraphTarget(const toolkit::Chart& chart);
    // Targets 2 … 7, by the task windows' save commands: 2 to 4 (calculation windows) empty the
    // name, 5 to 7 (parameter windows) keep the last one. The caller then shows the dialog.
    void armReportTarget(int target, toolkit::ReportBuffer& buffer);
    bool isArmed(int target) const;

    void BitBtn1Click();
    void Edit1KeyPress(char32_t& key);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What target n writes: the chart for target 1, a report buffer for the others.
    struct Target {
        QLineEdit* nameField = nullptr;
        const toolkit::Chart* chart = nullptr;
        toolkit::ReportBuffer* report = nullptr;
        const char* extension = ".txt";
    };
    static constexpr int targetCount = 7;

    Target& target(int number) { return targets_.at(number - 1); }
    const Target& target(int number) const { return targets_.at(number - 1); }
    void showNameField(Target& target, bool emptied);
    // Writes one armed target into `folder`, then empties its report and disarms it; a file
    // already written by this save is never replaced.
    void writeTarget(Target& armed, const QString& folder, QSet<QString>& writtenFiles);

    std::array<Target, targetCount> targets_;
};
