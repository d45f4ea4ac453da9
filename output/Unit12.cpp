// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog: writes every armed output (the graph image, the task windows' reports)
// into one chosen folder.
#include "output/Unit12.h"

#include "chart/chart.h"
#include "output/report_file.h"
#include "shell/shell_folders.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/key_filter.h"
#include "toolkit/report_buffer.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>

using namespace toolkit;

namespace {

bool isNameCharacter(char32_t code) {
    const bool asciiLetterOrDigit = (code >= U'0' && code <= U'9') ||
                                    (code >= U'A' && code <= U'Z') ||
                                    (code >= U'a' && code <= U'z');
    // А … я only: Ё and ё lie outside this range and are dropped.
    const bool cyrillicLetter = code >= U'А' && code <= U'я';
    return asciiLetterOrDigit || cyrillicLetter || code == U'_' || code == U'\b';
}

// The file as it stands on disk, so that two names for one file compare equal.
QString fileIdentity(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

// What a screen reader says of a save: the names of the files written.
QString writtenText(const QStringList& names) {
    if (names.size() == 1)
        return "Файл " + names.front() + " записан";
    return "Файлы " + names.join(", ") + " записаны";
}

} // namespace

TForm12::TForm12()
    : Form({.name = "Form12",
            .caption = "Сохранение в файл",
            .clientWidth = 369,
            .clientHeight = 289,
            .left = 349,
            .top = 197,
            .borderIcons = BorderIcon::SystemMenu | BorderIcon::Minimize | BorderIcon::Maximize,
            .style = FrameStyle::Normal,
            .hasMenu = false}) {
    setFont(pixelFont("MS Sans Serif", 11));
    QWidget* area = client();
    const QFont nameFont = pixelFont(13);
    Image1 = addPicture(area, 0, 0, 369, 289, ":/pictures/save_background.jpg");
    ShellListView1 = addShellListView(area, 16, 16, 337, 153);
    ShellComboBox1 = addShellComboBox(area, 40, 184, 177, 22);
    Label1 = addLabel(area, 40, 216, "Имя файла:", pixelFont(13, {.bold = true}), {86, 16});
    BitBtn1 = addPictureButton(area, 280, 200, 45, 45, "Сохранить в файл", ":/pictures/floppy.png");
    BitBtn1->setIconSize({32, 32});
    // Enter in a name field saves through the key filter: no default button saves again.
    BitBtn1->setAutoDefault(false);
    Edit1 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    Edit2 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    Edit3 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    Edit4 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    Edit5 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    Edit6 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    Edit7 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    ShellComboBox1->setShellListView(ShellListView1);
    // No caption stands beside the folder controls: they are named by what they show.
    ShellComboBox1->setAccessibleName("Папка");
    ShellListView1->setAccessibleName("Содержимое папки");

    setTabSequence(
        {Edit1, BitBtn1, ShellComboBox1, ShellListView1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7});

    const std::array nameFields{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    static_assert(nameFields.size() == allSaveTargets.size());
    for (std::size_t index = 0; index < nameFields.size(); ++index) {
        targets_[index].nameField = nameFields[index];
        nameFields[index]->hide();
        nameByCaption(nameFields[index], Label1);
        installKeyPressHandler(nameFields[index], [this](char32_t& key) { Edit1KeyPress(key); });
    }
    target(SaveTarget::Graph).extension = ".bmp";
    on(BitBtn1, &QPushButton::clicked, &TForm12::BitBtn1Click);
}

void TForm12::showNameField(Target& armed, bool emptied) {
    if (emptied)
        armed.nameField->clear();
    armed.nameField->show();
    // Created in target order, so the highest armed field lies on top of the others.
}

void TForm12::armGraphTarget(const Chart& chart) {
    Target& graph = target(SaveTarget::Graph);
    graph.chart = &chart;
    showNameField(graph, armingEmptiesName(SaveTarget::Graph));
}

void TForm12::armReportTarget(SaveTarget which, ReportBuffer& buffer) {
    Target& report = target(which);
    report.report = &buffer;
    showNameField(report, armingEmptiesName(which));
}

bool TForm12::isArmed(SaveTarget which) const {
    return !target(which).nameField->isHidden();
}

void TForm12::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // The field on top, the one the user sees, takes the typing.
    for (auto which = allSaveTargets.rbegin(); which != allSaveTargets.rend(); ++which) {
        if (isArmed(*which)) {
            target(*which).nameField->setFocus();
            return;
        }
    }
}

void TForm12::Edit1KeyPress(char32_t& key) {
    if (key == U'\r') {
        BitBtn1Click();
        return;
    }
    if (!isNameCharacter(key))
        key = 0;
}

void TForm12::BitBtn1Click() {
    const QString folder = ShellComboBox1->folderPath();
    QSet<QString> writtenFiles;
    QStringList writtenNames;
    // A save that stops at a file error has written the files before it: they are told too.
    const auto tellWritten = qScopeGuard([this, &writtenNames] {
        if (!writtenNames.isEmpty())
            announce(this, writtenText(writtenNames));
    });
    for (Target& armed : targets_) {
        if (!armed.nameField->isHidden()) {
            writeTarget(armed, folder, writtenFiles);
            writtenNames << armed.nameField->text() + armed.extension;
        }
    }
    close();
}

void TForm12::writeTarget(Target& armed, const QString& folder, QSet<QString>& writtenFiles) {
    // The platform's separator, always inserted, even after a drive's root.
    const QString path = QDir::toNativeSeparators(folder) + QDir::separator() +
                         armed.nameField->text() + armed.extension;
    if (folder.isEmpty())
        report_file::failToCreate(path, "Выбранный элемент не является папкой");
    if (writtenFiles.contains(fileIdentity(path)))
        report_file::failToCreate(path, "Этот файл уже записан при этом сохранении");
    if (armed.report != nullptr) {
        report_file::writeReport(path, armed.report->lines());
        armed.report->clear();
    } else {
        report_file::writeBitmap(path, armed.chart->renderImage());
    }
    writtenFiles.insert(fileIdentity(path));
    armed.nameField->hide();
}
