// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every task window test stands on: a fresh set of windows per test with one window shown,
// the decimal separators each test runs with, and case tables run as parameterised tests with a
// name per row.

#include "app/Unit5.h"
#include "app/forms.h"
#include "output/Unit12.h"
#include "tests/support/gui_actions.h"
#include "tests/support/modal.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace gui_test {

// A fresh set of windows with `Window` shown; the fibre kind notice is answered by its "OK",
// message boxes by theirs, and every modal window is recorded.
template <class Window, const std::unique_ptr<Window> Forms::*instance> struct Session {
    explicit Session(const char* separator)
        : forms(toolkit::NumberText(separator))
        , window(*(forms.*instance)) {
        window.show();
        watcher.setAnswer(
            "Form5", [this](QWidget&) { QTest::mouseClick(forms.Form5->BitBtn1, Qt::LeftButton); });
    }

    Forms forms;
    Window& window;
    ModalWatcher watcher;
};

// The save dialog's name field of a target.
inline QLineEdit* nameField(TForm12& dialog, SaveTarget target) {
    return dialog.nameField(target);
}

// A session with a parameter window, whose save button arms `target`. The save dialog is closed
// without saving; each showing records the name the target offered and whether it was armed,
// then types `nameToType` into it when that is set.
template <class Window, const std::unique_ptr<Window> Forms::*instance>
struct ParameterSession : Session<Window, instance> {
    ParameterSession(const char* separator, SaveTarget target)
        : Session<Window, instance>(separator)
        , dialog(*this->forms.Form12)
        , target(target) {
        this->watcher.setAnswer("Form12", [this](QWidget& shown) {
            QLineEdit* name = nameField(dialog, this->target);
            namesOffered.append(name->text());
            armedWhenShown.push_back(dialog.isArmed(this->target));
            if (!nameToType.isEmpty())
                name->setText(nameToType);
            ModalWatcher::closeWindow(shown);
        });
    }

    void save() { click(this->window.BitBtn1); }
    QStringList errors() const { return this->watcher.errorTexts(); }

    TForm12& dialog;
    const SaveTarget target;
    QString nameToType;
    QStringList namesOffered;
    std::vector<bool> armedWhenShown;
};

// A test that runs once with each decimal separator; expected numbers are written with ".".
class SeparatorTest : public testing::TestWithParam<const char*> {
protected:
    const char* separator() const { return GetParam(); }
    QString shown(const QString& number) const { return withSeparator(number, separator()); }
};

// A row of a case table (a struct with a `name`) with a decimal separator.
template <class Case> struct CaseRow {
    Case row;
    const char* separator;

    friend void PrintTo(const CaseRow& caseRow, std::ostream* out) {
        *out << '"' << caseRow.row.name << "\" with \"" << caseRow.separator << '"';
    }
};

// Every row of a case table with each decimal separator.
template <class Case, std::size_t rows> auto casesWithSeparators(const Case (&cases)[rows]) {
    std::vector<CaseRow<Case>> caseRows;
    for (const Case& row : cases) {
        for (const char* separator : {".", ","})
            caseRows.push_back({row, separator});
    }
    return testing::ValuesIn(caseRows);
}

// A row's test name: its `name` (see rowName), then the separator's name.
template <class Case> std::string caseName(const testing::TestParamInfo<CaseRow<Case>>& info) {
    return rowName(info.param.row.name) + "_" + separatorName({info.param.separator, info.index});
}

// A test of one row of a case table, run once with each decimal separator.
template <class Case> class CaseTest : public testing::TestWithParam<CaseRow<Case>> {
protected:
    const Case& row() const { return this->GetParam().row; }
    const char* separator() const { return this->GetParam().separator; }
    QString shown(const QString& number) const { return withSeparator(number, separator()); }
};

} // namespace gui_test

// The fixture `Fixture` of the case table `cases` (rows of `Case`), each row run with each decimal
// separator as a test of its own.
#define CASE_TABLE_TEST_SUITE(Fixture, Case, cases)                                                \
    class Fixture : public gui_test::CaseTest<Case> {};                                            \
    INSTANTIATE_TEST_SUITE_P(Rows, Fixture, gui_test::casesWithSeparators(cases),                  \
                             gui_test::caseName<Case>)
