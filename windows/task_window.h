// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The skeleton of the six task windows: what they all share, so that a unit keeps only its
// layout and its model calls.
//
// A task window lays out its design in its constructor (a control a line), then its tab order,
// menus and handlers. Each command handler has the same three steps:
//   readFields()     converts the fields; conversion errors surface here,
//   compute(...)     the model call, whose faults stop the command,
//   showResult(...)  and insertReport(...): the labels, then the report lines.
// insertReport holds the whole composition of the lines the window adds to its report buffer.
#pragma once

#include "output/save_target.h"
#include "toolkit/form.h"
#include "toolkit/report_buffer.h"

#include <QFont>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TaskServices;
struct GraphSource;
namespace toolkit {
class NumberText;
}

class TaskWindow : public toolkit::Form {
    Q_OBJECT
public:
    toolkit::ReportBuffer Memo1; // the report, the newest command's lines first

protected:
    TaskWindow(const toolkit::FrameDesign& design, TaskServices& services, SaveTarget saveTarget,
               QStringList initialReport = {});

    // The frames of the two kinds of task window, both with the close box only: a calculation
    // window's client area of 601 × 561 stands below its menu bar, a parameter window's of
    // 507 × 327 has no menu.
    static toolkit::FrameDesign calculationFrame(const char* name, const char* caption, int left,
                                                 int top);
    static toolkit::FrameDesign parameterFrame(const char* name, const char* caption, int left,
                                               int top);
    // The background picture, filling the client area.
    QLabel* addBackground(const char* resource);

    // The design's two fonts: the window font and the captions' font.
    const QFont windowFont;
    const QFont labelFont;

    // Where the common menu's menus and items go: "Меню" ("Сохранить в файл", "Выход"),
    // "Опции" (the "Вид волокна" submenu where the window has one, then "Показать график") and
    // "Помощь" with its help item.
    struct CommonMenu {
        QMenu** menu;
        QAction** save;
        QAction** exit;
        QMenu** options;
        QMenu** kindSubmenu = nullptr;
        QAction** graph;
        QMenu** help;
        QAction** helpItem;
        const char* helpCaption = "Справка";
    };
    void addCommonMenu(const CommonMenu& items);

    // The parameter windows' save button: a green floppy disk named by its command, no default
    // button (Enter in a field or a list saves nothing), hidden until the first result.
    QPushButton* addSaveButton(int left, int top);
    // The core radii of the tables, "3" … "62", none chosen.
    static void fillRadiusList(QComboBox* list);
    // A table row: the radius, 23 blanks whatever its width (so one- and two-digit rows do not
    // line up), the value.
    QString tableRow(std::int32_t radius, double value) const;
    // Lines composed by the tasks library (UTF-8) as report lines.
    static QStringList reportLines(const std::vector<std::string>& lines);
    // The decimal separator as the tasks library takes it.
    std::string separator() const;
    // A parameter window's result in its field, the value's first digits in view, as in a field
    // the user has not scrolled.
    void showInField(QLineEdit* field, double value) const;

    const toolkit::NumberText& numbers() const;
    // The refractive indices of the medium, the core and the cladding, converted as whole
    // numbers in this order.
    struct WholeIndices {
        std::int32_t n0, n1, n2;
    };
    WholeIndices readWholeIndices(const QLineEdit* medium, const QLineEdit* core,
                                  const QLineEdit* cladding) const;

    // The commands every task window has.
    void saveReport();
    void exitWindow();
    void runHelpCommand();
    void requestGraph(const GraphSource& source);
    void showFibreKindNotice();

private:
    TaskServices& services_;
    const SaveTarget saveTarget_;
};
