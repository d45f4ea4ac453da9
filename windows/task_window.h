// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The skeleton of the six task windows: what they all share, so that a unit keeps only its
// layout and its model calls.
//
// A task window lays out its design in its constructor (a control a line), then its tab order,
// menus and handlers. Each command handler has the same three steps:
//   read the fields  their texts and the chosen kind, as they stand,
//   run the task     tasks/ converts, calls the model and composes the texts, as a value,
//   show the outcome the error box, the reset fields, a notice, the labels, then the report
//                    lines.
#pragma once

#include "output/save_target.h"
#include "tasks/kind_texts.h"
#include "tasks/parameter_runs.h"
#include "tasks/run_outcome.h"
#include "tasks/task_catalogue.h"
#include "toolkit/form.h"
#include "toolkit/report_buffer.h"

#include <QFont>
#include <QStringList>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TaskServices;
namespace tasks {
struct CurveSource;
}

class TaskWindow : public toolkit::Form {
    Q_OBJECT
public:
    toolkit::ReportBuffer Memo1; // the report, the newest command's lines first

    // The calculation windows' common menu, made by addCommonMenu; a parameter window has none.
    QMenu* N1 = nullptr;   // "Меню"
    QAction* N4 = nullptr; //   "Сохранить в файл"
    QAction* N5 = nullptr; //   "Выход"
    QMenu* N2 = nullptr; // "Опции": the "Вид волокна" submenu where there is one, the graph
    QMenu* N3 = nullptr; // "Помощь"

    void N4Click();
    void N5Click();

    // The task of the catalogue this window runs.
    tasks::TaskId task() const { return task_; }

protected:
    // Where a task window stands at first, under its caption.
    struct Placement {
        const char* caption;
        int left;
        int top;
    };
    // The window of a task of the catalogue: its name, its frame, its save target and its
    // report's first lines are the task's.
    TaskWindow(tasks::TaskId task, const Placement& placement, TaskServices& services);

    // A field's initial text, by the option the command line gives it.
    QString initialText(std::string_view option) const;
    // A field of the task's descriptor as an edit in the window font, starting with the field's
    // initial text; fieldTexts and showFields read and set it.
    QLineEdit* addField(QWidget* area, std::string_view option, int left, int top, int width,
                        int height);
    // A list whose text is a field of the descriptor, read by fieldTexts.
    void bindField(std::string_view option, QComboBox* list);
    // The input struct the descriptor's fields fill, from the texts of their widgets.
    template <class Input, std::size_t count>
    Input fieldTexts(const std::array<tasks::Field<Input>, count>& fields) const {
        return tasks::filled(fields, BoundTexts(boundFields_));
    }
    // The fields' widgets set to the texts of the input struct (a run's reset).
    template <class Input, std::size_t count>
    void showFields(const std::array<tasks::Field<Input>, count>& fields, const Input& texts) {
        for (const tasks::Field<Input>& field : fields)
            if (field.text != nullptr)
                setFieldText(field.option.name, texts.*field.text);
    }
    // The background picture, filling the client area.
    QLabel* addBackground(const char* resource);

    // The design's two fonts: the window font and the captions' font.
    const QFont windowFont;
    const QFont labelFont;

    // The common menu: "Меню" ("Сохранить в файл", "Выход"), "Опции" (the "Вид волокна"
    // submenu where the window has one, then "Показать график") and "Помощь" with its help
    // item; these are where the items named differently in each window go.
    struct CommonMenu {
        QMenu** kindSubmenu = nullptr;
        QAction** graph;
        QAction** helpItem;
        const char* helpCaption = "Справка";
    };
    void addCommonMenu(const CommonMenu& items);

    // The parameter windows' save button: a green floppy disk named by its command, no default
    // button (Enter in a field or a list saves nothing), hidden until the first result.
    QPushButton* addSaveButton(int left, int top);
    // The core radii of the tables, "3" … "62", none chosen.
    static void fillRadiusList(QComboBox* list);
    // Texts between the widgets and the tasks library, which reads and writes UTF-8.
    static std::string textOf(const QLineEdit* field);
    static std::string textOf(const QComboBox* list);
    static QString fromUtf8(std::string_view text);
    // The chosen item of a list, none while nothing is chosen.
    static tasks::Choice choiceOf(const QComboBox* list);
    // The decimal separator as the tasks library takes it.
    std::string separator() const;
    // A parameter window's result in its field, its first characters in view, as in a field the
    // user has not scrolled.
    static void showInField(QLineEdit* field, std::string_view text);
    // Lines a run composed, inserted at the top of the report buffer as one block.
    void insertReport(const tasks::Lines& lines);
    // A parameter window's pick: the save button shown where the pick got that far, then the
    // error box where it failed. Returns the result to show, none when there is none.
    const std::string* pickedResult(const tasks::PickOutcome& outcome, QPushButton* saveButton);
    // A parameter window's save button: its lines into the report buffer, then the save dialog,
    // or the error box.
    void saveBlock(const tasks::SaveOutcome& outcome);

    // The commands every task window has.
    void saveReport();
    void exitWindow();
    void runHelpCommand();
    void requestGraph(const tasks::CurveSource& source);
    // Fields a run reset to their initial texts, which the window shows without a word, are
    // announced: "Поля сброшены: Радиус сердцевины 3, Смещение 0".
    void announceReset(std::initializer_list<const QLineEdit*> fields);
    // A run's notice: the fibre kind notice or the warning box.
    void showNotice(tasks::Notice notice);
    // The error box of a run stopped by an error.
    static void showError(const std::string& errorBoxText);

private:
    struct BoundField {
        std::string_view option;
        QLineEdit* field = nullptr;
        QComboBox* list = nullptr;
    };
    // The bound widgets' texts as the descriptor's fields read them.
    class BoundTexts final : public tasks::OptionValues {
    public:
        explicit BoundTexts(const std::vector<BoundField>& bound);
        const std::string& text(std::string_view option) const override;
        bool given(std::string_view option) const override;

    private:
        std::vector<std::pair<std::string_view, std::string>> texts_;
    };
    void setFieldText(std::string_view option, const std::string& text);

    // The frames of the two kinds of task window, both with the close box only: a calculation
    // window's client area of 601 × 561 stands below its menu bar, a parameter window's of
    // 507 × 327 has no menu.
    static toolkit::FrameDesign frame(tasks::TaskId task, const Placement& placement);

    const tasks::TaskId task_;
    TaskServices& services_;
    const SaveTarget saveTarget_;
    std::vector<BoundField> boundFields_;
};
