// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The axial gap calculation window: the loss for a gap between the fibre ends.
#include "windows/calculation/Unit3.h"

#include "tasks/calculation_runs.h"
#include "tasks/curve_reader.h"
#include "tasks/gap_calculation_task.h"
#include "toolkit/accessibility.h"
#include "toolkit/key_filter.h"
#include "toolkit/up_down.h"

#include <QMenu>

using namespace toolkit;

namespace gap = tasks::gap_calculation;

TForm3::TForm3(TaskServices& services)
    : TaskWindow(tasks::TaskId::GapCalculation,
                 {.caption = "Осевое рассогласование", .left = 241, .top = 76}, services) {
    QWidget* area = client();
    Image1 = addBackground(":/pictures/radial_background.jpg");
    Label1 = addLabel(area, 312, 352, "Вид волокна", labelFont);
    Label2 = addLabel(area, 24, 416, "Показатель преломления среды", labelFont);
    Label3 = addLabel(area, 24, 496, "Показатель преломления сердцевины", labelFont);
    Label4 = addLabel(area, 24, 384, "Расстояние между торцами волоконных световодов", labelFont);
    Label5 = addLabel(area, 24, 352, "Радиус сердцевины", labelFont);
    Label6 = addLabel(area, 392, 520, "Затухание", labelFont);
    Image2 = addPicture(area, 48, 24, 505, 305, ":/pictures/white_panel.png");
    // The result has 88 pixels before "дБ": the narrow face of the window font's size keeps the
    // 15 digits of a value clear of it, as the design's bitmap font did.
    Label7 = addLabel(area, 472, 520, "", pixelFont("Arial Narrow", 11));
    Label8 = addLabel(area, 480, 384, "мкм", labelFont);
    Label9 = addLabel(area, 256, 352, "мкм", labelFont);
    Label10 = addLabel(area, 560, 520, "дБ", labelFont);
    Label11 = addLabel(area, 24, 528, "Показатель преломления оболочки", labelFont);
    Image3 = addPicture(area, 80, 56, 457, 177, ":/pictures/gap_drawing.png");
    Label12 = addLabel(area, 112, 264, "a - радиус сердцевины", labelFont);
    Label13 =
        addLabel(area, 112, 288, "z - расстояние между торцами волоконных световодов", labelFont);
    Edit1 = addField(area, "n0", 256, 416, 65, 21);
    Edit2 = addField(area, "n1", 288, 496, 65, 21);
    Edit3 = addField(area, "gap", 384, 384, 65, 21);
    Edit4 = addField(area, "radius", 160, 352, 65, 21);
    Button1 = addButton(area, 424, 424, 137, 33, "Просчитать", windowFont);
    Button2 = addButton(area, 424, 472, 137, 33, "Показать график", windowFont);
    UpDown1 = addUpDown(area, Edit1, 321, 416, 16, 21, 1, 100, 1);
    UpDown2 = addUpDown(area, Edit2, 353, 496, 16, 21, 2, 100, 2);
    UpDown3 = addUpDown(area, Edit3, 449, 384, 16, 21, 0, 100, 0);
    UpDown4 = addUpDown(area, Edit4, 225, 352, 16, 21, 3, 65, 3);
    ComboBox1 = addDropDownList(area, 408, 352, 129, 22, 16, windowFont);
    Edit5 = addField(area, "n2", 288, 528, 65, 21);
    UpDown5 = addUpDown(area, Edit5, 353, 528, 16, 21, 1, 5, 1);

    nameByCaption(Edit1, Label2);
    nameByCaption(Edit2, Label3);
    nameByCaption(Edit3, Label4, Label8);
    nameByCaption(Edit4, Label5, Label9);
    nameByCaption(Edit5, Label11);
    nameByCaption(ComboBox1, Label1);
    nameByCaption(Label7, Label6, Label10);
    describeByLegend(Image3, {Label12->text(), Label13->text()});
    // The legend labels the drawing, for a screen reader as for the eye.
    Label12->setBuddy(Image3);
    Label13->setBuddy(Image3);

    setTabSequence({Edit1, Edit2, Edit3, Edit4, Button1, Button2, ComboBox1, Edit5});

    addCommonMenu({.kindSubmenu = &N6, .graph = &N9, .helpItem = &N10, .helpCaption = "Сравка"});
    N7 = addMenuItem(N6, "Одномодовое");
    N8 = addMenuItem(N6, "Многомодовое");

    for (QLineEdit* index : {Edit1, Edit2, Edit5})
        installKeyPressHandler(index, [this](char32_t& key) { Edit1KeyPress(key); });
    for (QLineEdit* length : {Edit3, Edit4})
        installKeyPressHandler(length, [this](char32_t& key) { Edit4KeyPress(key); });
    on(Button1, &QPushButton::clicked, &TForm3::Button1Click);
    on(Button2, &QPushButton::clicked, &TForm3::Button2Click);
    on(N7, &QAction::triggered, &TForm3::N7Click);
    on(N8, &QAction::triggered, &TForm3::N8Click);
    on(N9, &QAction::triggered, &TForm3::Button2Click);
    on(N10, &QAction::triggered, &TForm3::N10Click);

    FormCreate();
}

void TForm3::FormCreate() {
    for (const std::string_view kind : tasks::gapKindTexts)
        ComboBox1->addItem(QString::fromUtf8(kind));
    ComboBox1->setCurrentIndex(-1);
}

// The refractive indices: the digits 1 to 5.
void TForm3::Edit1KeyPress(char32_t& key) {
    keepDigits(key, U'1', U'5');
}

// The radius and the gap: the digits 0 to 9.
void TForm3::Edit4KeyPress(char32_t& key) {
    keepDigits(key);
}

void TForm3::N7Click() {
    ComboBox1->setCurrentIndex(static_cast<int>(tasks::singleModeKind));
}

void TForm3::N8Click() {
    ComboBox1->setCurrentIndex(static_cast<int>(tasks::multimodeKind));
}

void TForm3::N10Click() {
    runHelpCommand();
}

void TForm3::Button1Click() {
    const tasks::GapCalculationOutcome outcome =
        tasks::gapCalculation({.fields = fieldTexts(gap::fields),
                               .kind = choiceOf(ComboBox1),
                               .attenuationShown = Label7->text().toStdString()},
                              separator());
    if (outcome.error)
        return showError(*outcome.error);
    if (outcome.reset) {
        showFields(gap::fields, *outcome.reset);
        announceReset({Edit1, Edit2, Edit3, Edit4, Edit5});
    }
    showNotice(outcome.notice);
    if (outcome.shown)
        Label7->setCaption(fromUtf8(*outcome.shown));
    insertReport(outcome.report);
}

void TForm3::Button2Click() {
    requestGraph(tasks::gapCurveSource(fieldTexts(gap::fields), choiceOf(ComboBox1)));
}
