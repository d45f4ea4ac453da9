// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The six task windows' report files for one fixed set of presses, typed and clicked as a user
// does and saved through the save dialog, with each decimal separator; the graph's bitmap
// beside them. With ATTENUATOR_REPORT_FOLDER set they are written there, so that
// scripts/compare_windows.sh can compare the Linux and the Windows files byte for byte.
#include "app/Unit5.h"
#include "app/forms.h"
#include "output/Unit12.h"
#include "shell/shell_folders.h"
#include "tests/support/gui_actions.h"
#include "tests/support/modal.h"
#include "toolkit/completing_combo_box.h"
#include "windows/calculation/Unit2.h"
#include "windows/calculation/Unit3.h"
#include "windows/calculation/Unit8.h"
#include "windows/parameter/Unit10.h"
#include "windows/parameter/Unit11.h"
#include "windows/parameter/Unit9.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <array>

namespace {

using gui_test::click;
using gui_test::pickFromList;
using gui_test::pickFromPopup;
using gui_test::typeInto;

// A set of windows saving into `folder`: the save dialog's answer names the armed field on
// top and presses the save button; the fibre kind notice is answered by its "OK".
class ReportSession {
public:
    ReportSession(const char* separator, const QString& folder)
        : forms(toolkit::NumberText(separator)) {
        forms.Form12->ShellComboBox1->setDesktopFolder(folder);
        watcher.setAnswer("Form5", [this](QWidget&) { click(forms.Form5->BitBtn1); });
        watcher.setAnswer("Form12", [this](QWidget&) {
            TForm12& dialog = *forms.Form12;
            const std::array fields{dialog.Edit7, dialog.Edit6, dialog.Edit5, dialog.Edit4,
                                    dialog.Edit3, dialog.Edit2, dialog.Edit1};
            for (QLineEdit* field : fields) {
                if (field->isVisible()) {
                    typeInto(field, name);
                    break;
                }
            }
            click(dialog.BitBtn1);
        });
    }

    void radial() {
        TForm2& window = *forms.Form2;
        window.show();
        typeInto(window.Edit1, "3");
        typeInto(window.Edit2, "2");
        pickFromList(window.ComboBox1, 0);
        click(window.Button1);
        typeInto(window.Edit1, "17");
        typeInto(window.Edit2, "20");
        pickFromList(window.ComboBox1, 3);
        click(window.Button1);
        click(window.Button2); // the graph, saved with the report
        save("radial", [&] { window.N4->trigger(); });
        window.close();
    }

    void gap() {
        TForm3& window = *forms.Form3;
        window.show();
        pickFromList(window.ComboBox1, 0);
        typeInto(window.Edit3, "10");
        click(window.Button1);
        pickFromList(window.ComboBox1, 1);
        typeInto(window.Edit4, "25");
        click(window.Button1);
        save("gap", [&] { window.N4->trigger(); });
        window.close();
    }

    void angular() {
        TForm8& window = *forms.Form8;
        window.show();
        typeInto(window.Edit1, "5");
        click(window.Button1);
        typeInto(window.Edit1, "2");
        typeInto(window.Edit3, "3");
        click(window.Button1);
        save("angular", [&] { window.N4->trigger(); });
        window.close();
    }

    void radialTable() {
        TForm9& window = *forms.Form9;
        window.show();
        typeInto(window.Edit1, "3");
        pickFromList(window.ComboBox1, 1);
        pickFromPopup(window.ComboBox2, 10 - 3);
        save("radial_table", [&] { click(window.BitBtn1); });
        window.close();
    }

    void gapTable() {
        TForm10& window = *forms.Form10;
        window.show();
        typeInto(window.Edit1, "2");
        pickFromList(window.ComboBox1, 0);
        pickFromPopup(window.ComboBox2, 25 - 3);
        save("gap_table", [&] { click(window.BitBtn1); });
        window.close();
    }

    void tiltReport() {
        TForm11& window = *forms.Form11;
        window.show();
        pickFromPopup(window.ComboBox1, 7);
        save("tilt", [&] { click(window.BitBtn1); });
        window.close();
    }

    Forms forms;
    gui_test::ModalWatcher watcher;

private:
    template <class Command> void save(const char* fileName, Command showDialog) {
        name = QString::fromLatin1(fileName);
        showDialog();
    }

    QString name;
};

class ReportFiles : public testing::TestWithParam<const char*> {};

TEST_P(ReportFiles, EveryWindowWritesItsReport) {
    QTemporaryDir temporary;
    const QString chosen = qEnvironmentVariable("ATTENUATOR_REPORT_FOLDER");
    const QString folder = QDir(chosen.isEmpty() ? temporary.path() : chosen)
                               .filePath(QString(GetParam()) == "," ? "comma" : "point");
    ASSERT_TRUE(QDir().mkpath(folder));
    ReportSession session(GetParam(), folder);
    session.radial();
    session.gap();
    session.angular();
    session.radialTable();
    session.gapTable();
    session.tiltReport();
    EXPECT_EQ(session.watcher.errorTexts(), QStringList());
    const QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(written, QStringList({".bmp", "angular.txt", "gap.txt", "gap_table.txt", "radial.txt",
                                    "radial_table.txt", "tilt.txt"}));
    for (const QString& file : written)
        EXPECT_GT(QFileInfo(QDir(folder).filePath(file)).size(), 0) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Separators, ReportFiles, gui_test::decimalSeparators,
                         gui_test::separatorName);

} // namespace
