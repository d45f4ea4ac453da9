// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/task_window.h"

#include "models/loss_curve.h"
#include "tasks/task_texts.h"
#include "toolkit/controls.h"
#include "toolkit/number_text.h"
#include "windows/task_services.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace toolkit;

TaskWindow::TaskWindow(const FrameDesign& design, TaskServices& services, SaveTarget saveTarget,
                       QStringList initialReport)
    : Form(design)
    , Memo1(std::move(initialReport))
    , windowFont(pixelFont("MS Sans Serif", 11))
    , labelFont(pixelFont("MS Sans Serif", 13))
    , services_(services)
    , saveTarget_(saveTarget) {
    setFont(windowFont);
}

FrameDesign TaskWindow::calculationFrame(const char* name, const char* caption, int left, int top) {
    return {.name = name,
            .caption = caption,
            .clientWidth = 601,
            .clientHeight = 561,
            .left = left,
            .top = top,
            .borderIcons = BorderIcon::SystemMenu,
            .hasMenu = true};
}

FrameDesign TaskWindow::parameterFrame(const char* name, const char* caption, int left, int top) {
    return {.name = name,
            .caption = caption,
            .clientWidth = 507,
            .clientHeight = 327,
            .left = left,
            .top = top,
            .borderIcons = BorderIcon::SystemMenu,
            .hasMenu = false};
}

QLabel* TaskWindow::addBackground(const char* resource) {
    return addPicture(client(), 0, 0, client()->width(), client()->height(), resource);
}

void TaskWindow::addCommonMenu(const CommonMenu& items) {
    *items.menu = addMenu("Меню");
    *items.save = addMenuItem(*items.menu, "Сохранить в файл");
    *items.exit = addMenuItem(*items.menu, "Выход");
    *items.options = addMenu("Опции");
    if (items.kindSubmenu != nullptr)
        *items.kindSubmenu = (*items.options)->addMenu("Вид волокна");
    *items.graph = addMenuItem(*items.options, "Показать график");
    *items.help = addMenu("Помощь");
    *items.helpItem = addMenuItem(*items.help, items.helpCaption);
    runOnF1(*items.helpItem);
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

QString TaskWindow::tableRow(std::int32_t radius, double value) const {
    return QString::fromStdString(tasks::tableRow(radius, value, separator()));
}

QStringList TaskWindow::reportLines(const std::vector<std::string>& lines) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        texts.append(QString::fromStdString(line));
    return texts;
}

std::string TaskWindow::separator() const {
    return numbers().decimalSeparator().toStdString();
}

void TaskWindow::showInField(QLineEdit* field, double value) const {
    field->setText(numbers().format(value));
    field->setCursorPosition(0);
}

const NumberText& TaskWindow::numbers() const {
    return services_.numbers();
}

TaskWindow::WholeIndices TaskWindow::readWholeIndices(const QLineEdit* medium,
                                                      const QLineEdit* core,
                                                      const QLineEdit* cladding) const {
    return {.n0 = numbers().toInteger(medium->text()),
            .n1 = numbers().toInteger(core->text()),
            .n2 = numbers().toInteger(cladding->text())};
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

void TaskWindow::requestGraph(const GraphSource& source) {
    services_.requestGraph(source, this);
}

void TaskWindow::showFibreKindNotice() {
    services_.showFibreKindNotice();
}
