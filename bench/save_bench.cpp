// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving reports through the save dialog against encoding the same lines once with Qt's
// converter and writing them with QSaveFile: one report of 10^5 lines, and all seven targets.

#include "app/forms.h"
#include "chart/chart.h"
#include "output/Unit12.h"
#include "output/Unit4.h"
#include "shell/shell_folders.h"
#include "toolkit/report_buffer.h"
#include "windows/calculation/Unit2.h"

#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QSaveFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The windows of the run, created in main after the application and destroyed before it.
Forms* sharedForms = nullptr;
QTemporaryDir* sharedFolder = nullptr;

constexpr SaveTarget reportTargets[] = {SaveTarget::RadialReport,  SaveTarget::GapReport,
                                        SaveTarget::AngularReport, SaveTarget::RadialTable,
                                        SaveTarget::GapTable,      SaveTarget::TiltTable};

// Lines as the task windows write them: Cyrillic texts, numbers, now and then a sign the code
// page has no byte for.
QStringList reportLines(qsizetype count) {
    const std::array<QString, 4> patterns{
        "Коэффициент передачи = 0,%1",
        "Затухание = 1,%1 дБ",
        "Радиус сердцевины = %1 мкм",
        "Δn = %1 ≈ ±0,5",
    };
    QStringList lines;
    lines.reserve(count);
    for (qsizetype index = 0; index < count; ++index)
        lines.append(patterns[index % patterns.size()].arg(index * 7919 % 1000003));
    return lines;
}

// Qt's converter once over the whole text, then QSaveFile: what a save cannot beat.
void writeDirectly(const QString& path, const QStringList& lines) {
    QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(lines.join("\r\n") + (lines.isEmpty() ? "" : "\r\n"));
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    file.write(bytes);
    file.commit();
}

void writeBitmapDirectly(const QString& path, const toolkit::Chart& chart) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    chart.renderImage().save(&buffer, "BMP");
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    file.write(bytes);
    file.commit();
}

QString pathOf(const char* name) {
    return sharedFolder->filePath(name);
}

// Arms the graph (when asked) and every given buffer with `lines`, names each target after its
// number and saves.
void saveThroughDialog(const std::vector<toolkit::ReportBuffer*>& buffers, const QStringList& lines,
                       bool withGraph) {
    TForm12& dialog = *sharedForms->Form12;
    const std::array nameFields{dialog.Edit2, dialog.Edit3, dialog.Edit4,
                                dialog.Edit5, dialog.Edit6, dialog.Edit7};
    if (withGraph) {
        dialog.armGraphTarget(*sharedForms->Form4->Chart1);
        dialog.Edit1->setText("graph");
    }
    for (std::size_t index = 0; index < buffers.size(); ++index) {
        *buffers[index] = toolkit::ReportBuffer(lines);
        dialog.armReportTarget(reportTargets[index], *buffers[index]);
        nameFields[index]->setText(QString::number(index + 2));
    }
    dialog.BitBtn1Click();
}

void OneReportThroughTheDialog(benchmark::State& state) {
    const QStringList lines = reportLines(state.range(0));
    toolkit::ReportBuffer buffer;
    for (auto _ : state)
        saveThroughDialog({&buffer}, lines, false);
    state.counters["lines"] = static_cast<double>(lines.size());
}

void OneReportDirectly(benchmark::State& state) {
    const QStringList lines = reportLines(state.range(0));
    for (auto _ : state)
        writeDirectly(pathOf("2.txt"), lines);
    state.counters["lines"] = static_cast<double>(lines.size());
}

// The graph and six reports of range(0) lines each.
void SevenTargetsThroughTheDialog(benchmark::State& state) {
    const QStringList lines = reportLines(state.range(0));
    std::array<toolkit::ReportBuffer, 6> buffers;
    std::vector<toolkit::ReportBuffer*> armed;
    for (toolkit::ReportBuffer& buffer : buffers)
        armed.push_back(&buffer);
    for (auto _ : state)
        saveThroughDialog(armed, lines, true);
}

void SevenTargetsDirectly(benchmark::State& state) {
    const QStringList lines = reportLines(state.range(0));
    const std::array names{"2.txt", "3.txt", "4.txt", "5.txt", "6.txt", "7.txt"};
    for (auto _ : state) {
        writeBitmapDirectly(pathOf("graph.bmp"), *sharedForms->Form4->Chart1);
        for (const char* name : names)
            writeDirectly(pathOf(name), lines);
    }
}

double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

// Compare min with min and median with median of one run; with
// --benchmark_enable_random_interleaving=true the repetitions of all four alternate.
BENCHMARK(OneReportThroughTheDialog)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ComputeStatistics("min", fastest);
BENCHMARK(OneReportDirectly)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ComputeStatistics("min", fastest);
BENCHMARK(SevenTargetsThroughTheDialog)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ComputeStatistics("min", fastest);
BENCHMARK(SevenTargetsDirectly)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    Forms forms(toolkit::NumberText("."));
    sharedForms = &forms;
    sharedFolder = &folder;
    forms.Form12->ShellComboBox1->setDesktopFolder(folder.path());
    // A curve of 1000 points in the graph: radius 5, the step uniform kind.
    forms.Form2->Edit1->setText("5");
    forms.Form2->ComboBox1->setCurrentIndex(1);
    forms.Form2->Button2Click();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
