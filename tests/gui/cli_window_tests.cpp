// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// attenuator-cli against the windows themselves: the same inputs typed into a fresh window give
// the text the program prints, and the file the save dialog writes is the bytes of --report.
#include "app/forms.h"
#include "cli/commands.h"
#include "output/Unit12.h"
#include "output/Unit4.h"
#include "output/chart_export.h"
#include "shell/shell_folders.h"
#include "tests/support/gui_actions.h"
#include "tests/support/modal.h"
#include "tests/support/window_session.h"
#include "toolkit/completing_combo_box.h"
#include "windows/calculation/Unit2.h"
#include "windows/calculation/Unit3.h"
#include "windows/calculation/Unit8.h"
#include "windows/parameter/Unit10.h"
#include "windows/parameter/Unit11.h"
#include "windows/parameter/Unit9.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using gui_test::click;
using gui_test::pickFromList;
using gui_test::pickFromPopup;
using gui_test::typeInto;

// What the command line prints with these arguments in a locale of this separator: in the
// window's form (--as-window) unless `machine`.
std::string cliOutput(std::vector<std::string> arguments, const char* separator,
                      bool machine = false) {
    if (!machine)
        arguments.emplace_back("--as-window");
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::run(arguments, separator, in, out, err), 0) << err.str();
    return out.str();
}

// Ends each line with a newline, the last one too, as the program prints them. An empty list gives
// an empty string.
std::string printed(const QStringList& lines) {
    std::string text;
    for (const QString& line : lines)
        text += line.toStdString() + "\n";
    return text;
}

// A fresh set of windows, the save dialog writing into an empty temporary desktop.
struct Session {
    explicit Session(const char* separator)
        : forms(toolkit::NumberText(separator)) {
        // Set before any test can open the dialog, so that reports land in the temporary folder
        // and not on the real desktop.
        forms.Form12->ShellComboBox1->setDesktopFolder(desktop.path());
    }

    // Saves the report of `window` through the dialog: `command` arms its target, "report" is
    // typed into its name field. Returns the file's bytes.
    std::string save(const std::function<void()>& command, const TaskWindow& window) {
        TForm12& dialog = *forms.Form12;
        watcher.setAnswer("Form12", [&](QWidget&) {
            typeInto(gui_test::nameField(dialog, reportTarget(window.task())), "report");
            click(dialog.BitBtn1);
        });
        command();
        QFile file(desktop.filePath("report.txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    // Declared first and so destroyed last: the folder is still there while the forms and the
    // watcher are torn down.
    QTemporaryDir desktop;
    Forms forms;
    gui_test::ModalWatcher watcher;
};

// One command line and what a user does in the window for the same inputs: `drive` returns,
// as the command line prints it, what the window then shows or the lines its command adds, or
// (with --report) the file its report is saved as. List items are picked by index: radius r is
// item r - 3, attenuation k/10 item k - 1.
struct WindowCase {
    const char* name;
    // Goes to both sides, the program and the windows, so numbers in the arguments and in the
    // typed text have to be written with it.
    const char* separator;
    std::vector<std::string> arguments;
    std::function<std::string(Session&)> drive;
};

// The kind is the item's index counted from 0, while the command line counts from 1: --kind 3 is
// item 2. The window belongs to the session and must not be used after it.
TForm2& radial(Session& session, const QString& radius, const QString& offset, int kind) {
    TForm2& window = *session.forms.Form2;
    typeInto(window.Edit1, radius);
    typeInto(window.Edit2, offset);
    pickFromList(window.ComboBox1, kind);
    click(window.Button1);
    return window;
}

TForm3& gap(Session& session, const QString& gap, int kind) {
    TForm3& window = *session.forms.Form3;
    typeInto(window.Edit3, gap);
    pickFromList(window.ComboBox1, kind);
    click(window.Button1);
    return window;
}

TForm8& angular(Session& session, const QString& angle, const QString& medium) {
    TForm8& window = *session.forms.Form8;
    typeInto(window.Edit1, angle);
    typeInto(window.Edit2, medium);
    click(window.Button1);
    return window;
}

// No button is pressed here. The result is read right after the radius is picked, when the
// attenuation and the kind are already in place. Radius 11 is item 8.
TForm9& offset(Session& session, const QString& attenuation, int kind, int radiusItem) {
    TForm9& window = *session.forms.Form9;
    window.Edit1->setText(attenuation);
    pickFromList(window.ComboBox1, kind);
    pickFromPopup(window.ComboBox2, radiusItem);
    return window;
}

TForm10& gapTable(Session& session, const QString& attenuation, int radiusItem) {
    TForm10& window = *session.forms.Form10;
    window.Edit1->setText(attenuation);
    pickFromPopup(window.ComboBox1, 0);
    pickFromPopup(window.ComboBox2, radiusItem);
    return window;
}

// The attenuation comes from the list and not from typed text: 2.5 is 25 tenths, so item 24.
TForm11& tilt(Session& session, int item, const QString& medium) {
    TForm11& window = *session.forms.Form11;
    window.Edit3->setText(medium);
    pickFromPopup(window.ComboBox1, item);
    return window;
}

// Where an argument is left out, the window still gets a value, which checks the program's
// default: the 3/6 row passes no radius but types 3. The radial rows that read the memo compare
// just its first four lines.
const WindowCase shownCases[] = {
    {.name = "radial 3/2 step uniform",
     .separator = ",",
     .arguments = {"radial", "--radius", "3", "--offset", "2", "--kind", "1"},
     .drive = [](Session& s) { return printed(radial(s, "3", "2", 0).Memo1.lines().mid(0, 4)); }},
    {.name = "radial 17/20 graded uniform efficiency",
     .separator = ".",
     .arguments = {"radial", "--radius", "17", "--offset", "20", "--kind", "3", "--efficiency"},
     .drive =
         [](Session& s) { return radial(s, "17", "20", 2).Label9->text().toStdString() + "\n"; }},
    {.name = "radial 3/6 total loss",
     .separator = ".",
     .arguments = {"radial", "--offset", "6", "--kind", "2"},
     .drive = [](Session& s) { return printed(radial(s, "3", "6", 1).Memo1.lines().mid(0, 4)); }},
    {.name = "gap 2 multimode",
     .separator = ",",
     .arguments = {"gap", "--gap", "2", "--kind", "multi"},
     .drive = [](Session& s) { return printed(gap(s, "2", 1).Memo1.lines()); }},
    {.name = "gap 100 single-mode attenuation alone",
     .separator = ",",
     .arguments = {"gap", "--gap", "100", "--kind", "single", "--value"},
     .drive = [](Session& s) { return gap(s, "100", 0).Label7->text().toStdString() + "\n"; }},
    {.name = "gap 100 single-mode",
     .separator = ".",
     .arguments = {"gap", "--gap", "100", "--kind", "single"},
     .drive = [](Session& s) { return printed(gap(s, "100", 0).Memo1.lines()); }},
    {.name = "angular 45 and a typed comma",
     .separator = ",",
     .arguments = {"angular", "--angle", "45", "--n0", "1,25"},
     .drive = [](Session& s) { return printed(angular(s, "45", "1,25").Memo1.lines()); }},
    {.name = "offset 7 dB graded cladding radius 11",
     .separator = ",",
     .arguments = {"offset", "--attenuation", "7", "--kind", "4", "--radius", "11"},
     .drive = [](Session& s) { return offset(s, "7", 3, 8).Edit2->text().toStdString() + "\n"; }},
    {.name = "gap-table 3 dB radius 40",
     .separator = ".",
     .arguments = {"gap-table", "--attenuation", "3", "--radius", "40"},
     .drive = [](Session& s) { return gapTable(s, "3", 37).Edit5->text().toStdString() + "\n"; }},
    {.name = "tilt 2.5 dB n0 2",
     .separator = ",",
     .arguments = {"tilt", "--attenuation", "2,5", "--n0", "2"},
     .drive = [](Session& s) { return tilt(s, 24, "2").Edit2->text().toStdString() + "\n"; }},
};

// --report: the same lines, or the table the save button writes, as the dialog saves them.
const WindowCase savedCases[] = {
    {.name = "radial 3/2 step uniform",
     .separator = ",",
     .arguments = {"radial", "--radius", "3", "--offset", "2", "--kind", "1"},
     .drive =
         [](Session& s) {
             TForm2& window = radial(s, "3", "2", 0);
             return s.save([&] { window.N4->trigger(); }, window);
         }},
    {.name = "gap 2 multimode",
     .separator = ",",
     .arguments = {"gap", "--gap", "2", "--kind", "multi"},
     .drive =
         [](Session& s) {
             TForm3& window = gap(s, "2", 1);
             return s.save([&] { window.N4->trigger(); }, window);
         }},
    {.name = "angular 45 and a typed comma",
     .separator = ",",
     .arguments = {"angular", "--angle", "45", "--n0", "1,25"},
     .drive =
         [](Session& s) {
             TForm8& window = angular(s, "45", "1,25");
             return s.save([&] { window.N4->trigger(); }, window);
         }},
    {.name = "offset 7 dB graded cladding",
     .separator = ".",
     .arguments = {"offset", "--attenuation", "7", "--kind", "4"},
     .drive =
         [](Session& s) {
             TForm9& window = offset(s, "7", 3, 8);
             return s.save([&] { click(window.BitBtn1); }, window);
         }},
    {.name = "gap-table 3 dB",
     .separator = ",",
     .arguments = {"gap-table", "--attenuation", "3"},
     .drive =
         [](Session& s) {
             TForm10& window = gapTable(s, "3", 37);
             return s.save([&] { click(window.BitBtn1); }, window);
         }},
    {.name = "tilt 2.5 dB n0 2",
     .separator = ",",
     .arguments = {"tilt", "--attenuation", "2,5", "--n0", "2"},
     .drive =
         [](Session& s) {
             TForm11& window = tilt(s, 24, "2");
             return s.save([&] { click(window.BitBtn1); }, window);
         }},
};

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique within a suite. Other characters become underscores, so "gap 2 multimode" turns into
// gap_2_multimode; two names must not differ in punctuation alone.
std::string caseName(const testing::TestParamInfo<WindowCase>& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class CliPrints : public testing::TestWithParam<WindowCase> {};
INSTANTIATE_TEST_SUITE_P(SameInputs, CliPrints, testing::ValuesIn(shownCases), caseName);

TEST_P(CliPrints, WhatTheWindowShows) {
    const WindowCase& row = GetParam();
    // A new session for each row, so no input or result from another row can be left in the
    // windows.
    Session session(row.separator);
    EXPECT_EQ(cliOutput(row.arguments, row.separator), row.drive(session));
}

class CliReport : public testing::TestWithParam<WindowCase> {};
INSTANTIATE_TEST_SUITE_P(SameInputs, CliReport, testing::ValuesIn(savedCases), caseName);

TEST_P(CliReport, IsTheFileTheSaveDialogWrites) {
    const WindowCase& row = GetParam();
    Session session(row.separator);
    // Copied because the row is constant. The option is added here, which lets the rows list the
    // same arguments as for plain printing.
    std::vector<std::string> arguments = row.arguments;
    arguments.emplace_back("--report");
    EXPECT_EQ(cliOutput(arguments, row.separator), row.drive(session));
}

// --csv: the file the graph window exports for the same request.
TEST(CliCurve, CsvIsTheGraphWindowsExport) {
    // Both separators are tried because the exported numbers are text, and the program and the
    // window have to write them alike.
    for (const char* separator : {".", ","}) {
        Session session(separator);
        TForm3& gapWindow = *session.forms.Form3;
        pickFromList(gapWindow.ComboBox1, 1);
        typeInto(gapWindow.Edit4, "7");
        // Draws the curve into the graph window, whose chart is exported below as the expected
        // text. The list item and the radius typed above match --kind multi and --radius 7.
        click(gapWindow.Button2);
        EXPECT_EQ(
            cliOutput({"curve", "gap", "--kind", "multi", "--radius", "7", "--csv"}, separator),
            chart_export::csvText(*session.forms.Form4->Chart1))
            << separator;
        // Its first loss is -0.
        click(session.forms.Form8->Button2);
        // The second curve goes into the same chart as the gap curve, so the export must hold
        // nothing of the first. Nothing was typed and no values are passed, so both sides work
        // from their defaults.
        EXPECT_EQ(cliOutput({"curve", "angular", "--csv"}, separator),
                  chart_export::csvText(*session.forms.Form4->Chart1))
            << separator;
    }
}

// --csv without --as-window: the graph window's plain CSV, the same under every locale. With
// ATTENUATOR_EXPORT_FOLDER set, the export of the Russian window is left there as plain.csv
// for the readers' test (tests/cli/readers_test.sh).
TEST(CliCurve, PlainCsvIsTheGraphWindowsPlainExport) {
    for (const char* separator : {".", ","}) {
        Session session(separator);
        pickFromList(session.forms.Form3->ComboBox1, 1);
        click(session.forms.Form3->Button2);
        const toolkit::Chart& chart = *session.forms.Form4->Chart1;
        const std::string plain = chart_export::plainCsvText(chart);
        EXPECT_EQ(cliOutput({"curve", "gap", "--kind", "multi", "--csv"}, separator, true), plain)
            << separator;
        EXPECT_TRUE(plain.starts_with("Расстояние между ВС (мкм),Затухание (дБ)\r\n0,0\r\n0.01,"));
        if (const char* folder = std::getenv("ATTENUATOR_EXPORT_FOLDER");
            folder != nullptr && std::string_view(separator) == ",")
            chart_export::writeFile(QString::fromUtf8(folder) + "/plain.csv",
                                    chart_export::FileType::PlainCsv, chart, 1);
    }
}

} // namespace
