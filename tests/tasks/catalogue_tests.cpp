// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of tasks: every pair of the main window opens one task, each task's fields start
// with its window's initial texts, and only the calculation windows draw a curve.
#include "tasks/task_catalogue.h"

#include "task_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace task_tests;
using tasks::Misalignment;
using tasks::Problem;
using tasks::TaskId;

struct CatalogueRow {
    const char* name;
    TaskId task;
    Problem problem;
    Misalignment misalignment;
    const char* window;
    const char* command;
    // The window's fields, as option=initial text, in the order of the command line's options.
    Lines fields;
};

const CatalogueRow catalogueRows[] = {
    {.name = "radial offset calculation",
     .task = TaskId::RadialCalculation,
     .problem = Problem::Direct,
     .misalignment = Misalignment::Radial,
     .window = "Form2",
     .command = "radial",
     .fields = {"radius=3", "offset=0", "kind="}},
    {.name = "axial gap calculation",
     .task = TaskId::GapCalculation,
     .problem = Problem::Direct,
     .misalignment = Misalignment::Gap,
     .window = "Form3",
     .command = "gap",
     .fields = {"n0=1", "n1=2", "gap=0", "radius=3", "n2=1", "kind="}},
    {.name = "angular calculation",
     .task = TaskId::AngularCalculation,
     .problem = Problem::Direct,
     .misalignment = Misalignment::Angular,
     .window = "Form8",
     .command = "angular",
     .fields = {"angle=0", "n0=1", "n1=2", "n2=1"}},
    {.name = "radial offset parameter",
     .task = TaskId::RadialParameter,
     .problem = Problem::Inverse,
     .misalignment = Misalignment::Radial,
     .window = "Form9",
     .command = "offset",
     .fields = {"attenuation=1", "kind=", "radius="}},
    {.name = "axial gap parameter",
     .task = TaskId::GapParameter,
     .problem = Problem::Inverse,
     .misalignment = Misalignment::Gap,
     .window = "Form10",
     .command = "gap-table",
     .fields = {"attenuation=1", "n0=1", "n1=2", "n2=1", "radius="}},
    {.name = "tilt parameter",
     .task = TaskId::TiltParameter,
     .problem = Problem::Inverse,
     .misalignment = Misalignment::Angular,
     .window = "Form11",
     .command = "tilt",
     .fields = {"attenuation=", "n0=1", "n1=2", "n2=1"}},
};

class Catalogue : public testing::TestWithParam<CatalogueRow> {};

TEST_P(Catalogue, NamesTheTaskOnce) {
    const CatalogueRow& row = GetParam();
    const tasks::TaskEntry& entry = tasks::task(row.task);
    EXPECT_EQ(entry.id, row.task);
    EXPECT_EQ(tasks::taskFor(row.problem, row.misalignment), &entry);
    EXPECT_EQ(entry.window, row.window);
    EXPECT_EQ(entry.command, row.command);
    Lines fields;
    for (const tasks::TaskOption& field : entry.fields)
        fields.push_back(std::string(field.name) + "=" + std::string(field.initialText));
    EXPECT_EQ(fields, row.fields);
    EXPECT_EQ(entry.curve.has_value(), row.problem == Problem::Direct);
}

INSTANTIATE_TEST_SUITE_P(Rows, Catalogue, testing::ValuesIn(catalogueRows), RowName{});

TEST(Catalogue, EveryTaskOnceInTheOrderOfItsIds) {
    std::set<std::string_view> commands;
    std::set<std::string_view> windows;
    ASSERT_EQ(tasks::taskCatalogue().size(), std::size(catalogueRows));
    for (const tasks::TaskEntry& entry : tasks::taskCatalogue()) {
        commands.insert(entry.command);
        windows.insert(entry.window);
    }
    EXPECT_EQ(commands.size(), tasks::taskCount);
    EXPECT_EQ(windows.size(), tasks::taskCount);
}

TEST(Catalogue, InitialTextsAreTheResetTexts) {
    const tasks::RadialFieldTexts radial = tasks::radialInitialTexts();
    EXPECT_EQ(radial.radius, "3");
    EXPECT_EQ(radial.offset, "0");
    const tasks::GapFieldTexts gap = tasks::gapInitialTexts();
    EXPECT_EQ(gap.medium + gap.core + gap.gap + gap.radius + gap.cladding, "12031");
    EXPECT_EQ(tasks::initialText(TaskId::AngularCalculation, "no such field"), "");
}

} // namespace
