// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: chooses the task type and the kind of misalignment and opens the task window.
#include "app/Unit1.h"

#include "app/Unit6.h"
#include "app/Unit7.h"
#include "app/forms.h"
#include "tasks/task_catalogue.h"
#include "toolkit/accessibility.h"
#include "windows/joint/joint_window.h"
#include "windows/task_window.h"

#include <QGroupBox>
#include <QMenu>

using namespace toolkit;

namespace {

void paintWhiteGround(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QString missingChoiceText(bool kindChosen, bool problemChosen) {
    if (!kindChosen && !problemChosen)
        return "Выберите вид аттенюатора и тип задачи";
    return kindChosen ? "Выберите тип задачи" : "Выберите вид аттенюатора";
}

} // namespace

TForm1::TForm1(Forms& forms)
    : Form({.name = "Form1",
            .caption = applicationTitle,
            .clientWidth = 620,
            .clientHeight = 418,
            .left = 229,
            .top = 151,
            .borderIcons = BorderIcon::SystemMenu,
            .hasMenu = true})
    , forms_(forms) {
    QWidget* area = client();
    const QFont text = pixelFont(13);
    const QFont caption = pixelFont(16);
    Image1 = addPicture(area, 0, 0, 620, 418, ":/pictures/main_background.jpg");
    Label1 = addLabel(area, 40, 24, applicationTitle, pixelFont(19, {.bold = true, .italic = true}),
                      {523, 24});
    paintWhiteGround(Label1);
    GroupBox1 = addGroupBox(area, 56, 80, 273, 121, "Тип задачи", caption);
    paintWhiteGround(GroupBox1);
    RadioButton1 =
        addRadioButton(GroupBox1, 16, 32, 241, 17, "Расчет коэффициента затухания", text);
    RadioButton2 =
        addRadioButton(GroupBox1, 16, 56, 241, 17, "Расчет параметров оптического", text);
    Label3 = addLabel(GroupBox1, 32, 72, "соединителя для заданного коэф-", text, {225, 16});
    Label4 = addLabel(GroupBox1, 32, 88, "фициента затухания", text, {137, 16});
    Label2 = addLabel(area, 56, 240, "Вид аттенюатора", caption, {137, 20});
    ComboBox1 = addDropDownList(area, 56, 280, 273, 24, 22, pixelFont("Times New Roman", 16));
    Label5 = addLabel(area, 8, 392, "Для продолжения нажмите ОК", text, {196, 16});
    BitBtn1 = addBitButton(area, 544, 360, 65, 33, "OK", ":/pictures/ok_tick.png");
    BitBtn1->setDefault(true);
    nameByCaption(ComboBox1, Label2);
    nameByCaptionLines(RadioButton2, {RadioButton2->text(), Label3->text(), Label4->text()});

    setTabSequence({ComboBox1, RadioButton1, RadioButton2, BitBtn1});

    N1 = addMenu("Меню");
    N8 = addMenuItem(N1, "Выход");
    N2 = addMenu("?");
    N12 = addMenuItem(N2, "Справка");
    About1 = addMenuItem(N2, "About");
    runOnF1(N12);
    N1->addSeparator();
    jointItem = addMenuItem(N1, "Одномодовое соединение");
    jointItem->setShortcut(QKeySequence("Ctrl+J"));

    on(BitBtn1, &QPushButton::clicked, &TForm1::BitBtn1Click);
    on(RadioButton1, &RadioButton::doubleClicked, &TForm1::RadioButton1DblClick);
    on(Label3, &Label::clicked, &TForm1::Label3Click);
    on(Label4, &Label::clicked, &TForm1::Label4Click);
    on(N8, &QAction::triggered, &TForm1::N8Click);
    on(N12, &QAction::triggered, &TForm1::N12Click);
    on(About1, &QAction::triggered, &TForm1::About1Click);
    on(jointItem, &QAction::triggered, &TForm1::showJointWindow);

    FormCreate();
}

void TForm1::FormCreate() {
    for (const std::string_view misalignment : tasks::misalignmentTexts)
        ComboBox1->addItem(
            QString::fromUtf8(misalignment.data(), static_cast<qsizetype>(misalignment.size())));
    ComboBox1->setCurrentIndex(-1);
}

void TForm1::BitBtn1Click() {
    // The task of the kind of misalignment (the list's order) for the direct or the inverse
    // problem, as the catalogue of tasks pairs them.
    const int kind = ComboBox1->currentIndex();
    const bool kindChosen = kind >= 0 && kind < static_cast<int>(tasks::misalignmentTexts.size());
    const bool problemChosen = RadioButton1->isChecked() || RadioButton2->isChecked();
    if (!kindChosen || !problemChosen) {
        // Nothing opens and nothing shows; a screen reader says what is missing.
        announce(BitBtn1, missingChoiceText(kindChosen, problemChosen));
        return;
    }
    const auto misalignment = static_cast<tasks::Misalignment>(kind);
    if (RadioButton1->isChecked())
        showTaskWindow(tasks::Problem::Direct, misalignment);
    if (RadioButton2->isChecked())
        showTaskWindow(tasks::Problem::Inverse, misalignment);
}

void TForm1::showTaskWindow(tasks::Problem problem, tasks::Misalignment misalignment) {
    if (const tasks::TaskEntry* task = tasks::taskFor(problem, misalignment))
        forms_.taskWindow(task->id).showModal();
}

void TForm1::RadioButton1DblClick() {
    // One past the last entry: the list is left with no entry selected.
    ComboBox1->setCurrentIndex(static_cast<int>(tasks::misalignmentTexts.size()));
}

void TForm1::Label3Click() {
    RadioButton2->setChecked(true);
}

void TForm1::Label4Click() {
    RadioButton2->setChecked(true);
}

void TForm1::N8Click() {
    close();
    forms_.Form6->close();
}

void TForm1::N12Click() {
    forms_.runHelpCommand();
}

void TForm1::About1Click() {
    forms_.Form7->showNonModal();
}

void TForm1::showJointWindow() {
    forms_.jointWindow().showModal();
}
