// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/task_window.h"

#include "models/loss_curve.h"
#include "output/graph_source.h"
#include "tasks/curve_reader.h"
#include "toolkit/announcement.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/guard.h"
#include "toolkit/number_text.h"
#include "windows/graph_request.h"
#include "windows/task_services.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <stdexcept>

using namespace toolkit;

namespace {

QStringList initialReportLines(tasks::TaskId task) {
    QStringList lines;
    for (const std::string& line : tasks::initialReport(task))
        lines.append(QString::fromStdString(line));
    return lines;
}

} // namespace

TaskWindow::TaskWindow(tasks::TaskId task, const Placement& placement, TaskServices& services)
    : Form(frame(task, placement))
    , Memo1(initialReportLines(task))
    , windowFont(pixelFont("MS Sans Serif", 11))
    , labelFont(pixelFont("MS Sans Serif", 13))
    , task_(task)
    , services_(services)
    , saveTarget_(reportTarget(task)) {
    setFont(windowFont);
}

FrameDesign TaskWindow::frame(tasks::TaskId task, const Placement& placement) {
    const bool calculation = tasks::task(task).problem == tasks::Problem::Direct;
    return {.name = fromUtf8(tasks::task(task).window),
            .caption = placement.caption,
            .clientWidth = calculation ? 601 : 507,
            .clientHeight = calculation ? 561 : 327,
            .left = placement.left,
            .top = placement.top,
            .borderIcons = BorderIcon::SystemMenu,
            .hasMenu = calculation};
}

QString TaskWindow::initialText(std::string_view option) const {
    return fromUtf8(tasks::initialText(task_, option));
}

QLineEdit* TaskWindow::addField(QWidget* area, std::string_view option, int left, int top,
                                int width, int height) {
    QLineEdit* field = addEdit(area, left, top, width, height, initialText(option), windowFont);
    boundFields_.push_back({.option = option, .field = field});
    return field;
}

void TaskWindow::bindField(std::string_view option, QComboBox* list) {
    boundFields_.push_back({.option = option, .list = list});
}

TaskWindow::BoundTexts::BoundTexts(const std::vector<BoundField>& bound) {
    for (const BoundField& each : bound)
        texts_.emplace_back(each.option,
                            each.field != nullptr ? textOf(each.field) : textOf(each.list));
}

const std::string& TaskWindow::BoundTexts::text(std::string_view option) const {
    for (const auto& [name, text] : texts_)
        if (name == option)
            return text;
    throw std::logic_error("the window has no field " + std::string(option));
}

bool TaskWindow::BoundTexts::given(std::string_view) const {
    return true;
}

void TaskWindow::setFieldText(std::string_view option, const std::string& text) {
    for (const BoundField& each : boundFields_)
        if (each.option == option && each.field != nullptr)
            each.field->setText(fromUtf8(text));
}

QLabel* TaskWindow::addBackground(const char* resource) {
    return addPicture(client(), 0, 0, client()->width(), client()->height(), resource);
}

void TaskWindow::addCommonMenu(const CommonMenu& items) {
    N1 = addMenu("Меню");
    N4 = addMenuItem(N1, "Сохранить в файл");
    N5 = addMenuItem(N1, "Выход");
    N2 = addMenu("Опции");
    if (items.kindSubmenu != nullptr)
        *items.kindSubmenu = N2->addMenu("Вид волокна");
    *items.graph = addMenuItem(N2, "Показать график");
    N3 = addMenu("Помощь");
    *items.helpItem = addMenuItem(N3, items.helpCaption);
    runOnF1(*items.helpItem);
    on(N4, &QAction::triggered, &TaskWindow::N4Click);
    on(N5, &QAction::triggered, &TaskWindow::N5Click);
}

void TaskWindow::N4Click() {
    saveReport();
}

void TaskWindow::N5Click() {
    exitWindow();
}

QPushButton* TaskWindow::addSaveButton(int left, int top) {
    QPushButton* button = addPictureButton(client(), left, top, 45, 45, "Сохранить в файл",
                                           ":/pictures/green_floppy.png");
    button->setIconSize({37, 37});
    button->setAutoDefault(false);
    button->hide();
    return button;
}

void TaskWindow::fillRadiusList(QComboBox* list) {
    for (std::int32_t radius = models::firstTableRadius; radius <= models::lastTableRadius;
         ++radius)
        list->addItem(QString::number(radius));
    list->setCurrentIndex(-1);
}

std::string TaskWindow::textOf(const QLineEdit* field) {
    return field->text().toStdString();
}

std::string TaskWindow::textOf(const QComboBox* list) {
    return list->currentText().toStdString();
}

QString TaskWindow::fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

tasks::Choice TaskWindow::choiceOf(const QComboBox* list) {
    if (list->currentIndex() < 0)
        return std::nullopt;
    return static_cast<std::size_t>(list->currentIndex());
}

std::string TaskWindow::separator() const {
    return services_.numbers().decimalSeparator().toStdString();
}

void TaskWindow::showInField(QLineEdit* field, std::string_view text) {
    field->setText(fromUtf8(text));
    field->setCursorPosition(0);
}

void TaskWindow::insertReport(const tasks::Lines& lines) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        texts.append(fromUtf8(line));
    Memo1.insertAtTop(texts);
}

void TaskWindow::announceReset(std::initializer_list<const QLineEdit*> fields) {
    QStringList texts;
    for (const QLineEdit* field : fields)
        texts << field->accessibleName() + ' ' + field->text();
    announce(this, "Поля сброшены: " + texts.join(", "));
}

namespace {

// What a screen reader says where a pick silently computes nothing.
QString refusalText(tasks::Refusal refusal) {
    switch (refusal) {
    case tasks::Refusal::None:
        break;
    case tasks::Refusal::ZeroAttenuationOrRadius:
        return "Затухание или радиус 0: результат не рассчитан";
    case tasks::Refusal::NoFibreKind:
        return "Вид волокна не выбран: результат не рассчитан";
    }
    return {};
}

} // namespace

const std::string* TaskWindow::pickedResult(const tasks::PickOutcome& outcome,
                                            QPushButton* saveButton) {
    if (outcome.refusal != tasks::Refusal::None) {
        announce(this, refusalText(outcome.refusal));
        return nullptr;
    }
    if (outcome.showsSaveButton)
        saveButton->show();
    if (outcome.error) {
        showError(*outcome.error);
        return nullptr;
    }
    return outcome.shown ? &*outcome.shown : nullptr;
}

void TaskWindow::saveBlock(const tasks::SaveOutcome& outcome) {
    if (outcome.refusal != tasks::Refusal::None)
        return;
    insertReport(outcome.report);
    if (outcome.error)
        return showError(*outcome.error);
    saveReport();
}

void TaskWindow::saveReport() {
    services_.saveReport(saveTarget_, Memo1);
}

void TaskWindow::exitWindow() {
    close();
}

void TaskWindow::runHelpCommand() {
    services_.runHelpCommand();
}

void TaskWindow::requestGraph(const tasks::CurveSource& source) {
    services_.requestGraph(graphSourceOf(source), this);
}

void TaskWindow::showNotice(tasks::Notice notice) {
    switch (notice) {
    case tasks::Notice::None:
        return;
    case tasks::Notice::FibreKind:
        services_.showFibreKindNotice();
        return;
    case tasks::Notice::OffsetBeyondDiameter:
        showWarning(this, "Warning", fromUtf8(tasks::offsetBeyondDiameterWarning));
        return;
    }
}

void TaskWindow::showError(const std::string& errorBoxText) {
    showErrorBox(fromUtf8(errorBoxText));
}
