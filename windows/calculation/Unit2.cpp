// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The radial offset calculation window: the loss for a core radius, an offset and a fibre kind.
#include "windows/calculation/Unit2.h"

#include "tasks/calculation_runs.h"
#include "tasks/curve_reader.h"
#include "tasks/radial_calculation_task.h"
#include "toolkit/accessibility.h"
#include "toolkit/key_filter.h"
#include "toolkit/up_down.h"
#include "windows/fibre_kind_list.h"

#include <QMenu>

using namespace toolkit;

using fibre_kind_list::coefficientText;
using fibre_kind_list::menuText;

namespace radial = tasks::radial_calculation;

TForm2::TForm2(TaskServices& services)
    : TaskWindow(tasks::TaskId::RadialCalculation,
                 {.caption = "Радиальное смещение (децентровка)", .left = 240, .top = 76},
                 services) {
    QWidget* area = client();
    Image1 = addBackground(":/pictures/radial_background.jpg");
    Label1 = addLabel(area, 24, 432, "Вид волокна", labelFont);
    Label6 = addLabel(area, 24, 392, "Смещение", labelFont);
    Label7 = addLabel(area, 24, 360, "Радиус сердцевины", labelFont);
    Label8 = addLabel(area, 24, 496, "Коэффициент эффективности совмещения", labelFont);
    Label9 = addLabel(area, 320, 496, "", windowFont);
    Label10 = addLabel(area, 24, 528, "Затухание =", labelFont);
    Label11 = addLabel(area, 120, 528, "", windowFont);
    Image2 = addPicture(area, 48, 16, 505, 305, ":/pictures/white_panel.png");
    Label12 = addLabel(area, 168, 392, "мкм", labelFont);
    Label13 = addLabel(area, 232, 360, "мкм", labelFont);
    Label14 = addLabel(area, 256, 528, "дБ", windowFont);
    Label2 = addLabel(area, 528, 456, "k=", labelFont);
    Label3 = addLabel(area, 560, 456, "", labelFont);
    Image3 = addPicture(area, 64, 48, 481, 217, ":/pictures/radial_drawing.png");
    Label4 = addLabel(area, 112, 288, "a - радиус сердцевины", labelFont);
    Label5 = addLabel(area, 296, 288, "x - смещение", labelFont);
    Edit1 = addField(area, "radius", 168, 360, 41, 21);
    UpDown1 = addUpDown(area, Edit1, 209, 360, 16, 21, 3, 50, 3);
    Edit2 = addField(area, "offset", 104, 392, 41, 21);
    UpDown2 = addUpDown(area, Edit2, 145, 392, 16, 21, 0, 65, 0);
    Button1 = addButton(area, 296, 352, 121, 33, "Просчитать", windowFont);
    Button2 = addButton(area, 432, 352, 137, 33, "Показать график", windowFont);
    ComboBox1 = addDropDownList(area, 24, 456, 473, 22, 16, windowFont);

    nameByCaption(Edit1, Label7, Label13);
    nameByCaption(Edit2, Label6, Label12);
    nameByCaption(ComboBox1, Label1);
    nameByCaption(Label3, Label2);
    nameByCaption(Label9, Label8);
    nameByCaption(Label11, Label10, Label14);
    describeByLegend(Image3, {Label4->text(), Label5->text()});
    // The legend labels the drawing, for a screen reader as for the eye.
    Label4->setBuddy(Image3);
    Label5->setBuddy(Image3);

    setTabSequence({Edit1, Edit2, Button1, Button2, ComboBox1});

    addCommonMenu({.kindSubmenu = &N6, .graph = &N11, .helpItem = &N12});
    N7 = addMenuItem(N6, menuText(0));
    N8 = addMenuItem(N6, menuText(1));
    N9 = addMenuItem(N6, menuText(2));
    N10 = addMenuItem(N6, menuText(3));

    installKeyPressHandler(Edit1, [this](char32_t& key) { Edit1KeyPress(key); });
    installKeyPressHandler(Edit2, [this](char32_t& key) { Edit1KeyPress(key); });
    on(Button1, &QPushButton::clicked, &TForm2::Button1Click);
    on(Button2, &QPushButton::clicked, &TForm2::Button2Click);
    on(ComboBox1, &QComboBox::activated, &TForm2::ComboBox1Select);
    on(N7, &QAction::triggered, &TForm2::N7Click);
    on(N8, &QAction::triggered, &TForm2::N8Click);
    on(N9, &QAction::triggered, &TForm2::N9Click);
    on(N10, &QAction::triggered, &TForm2::N10Click);
    on(N11, &QAction::triggered, &TForm2::Button2Click);
    on(N12, &QAction::triggered, &TForm2::N12Click);

    FormCreate();
}

void TForm2::FormCreate() {
    fibre_kind_list::fill(ComboBox1);
}

void TForm2::Edit1KeyPress(char32_t& key) {
    keepDigits(key);
}

void TForm2::ComboBox1Select() {
    if (const tasks::Choice kind = choiceOf(ComboBox1))
        Label3->setCaption(coefficientText(*kind));
}

void TForm2::chooseFibreKind(std::size_t kind) {
    ComboBox1->setCurrentIndex(static_cast<int>(kind));
    Label3->setCaption(coefficientText(kind));
}

// The submenu's items choose the kinds in the order of the list.
void TForm2::N7Click() {
    chooseFibreKind(0);
}

void TForm2::N8Click() {
    chooseFibreKind(1);
}

void TForm2::N9Click() {
    chooseFibreKind(2);
}

void TForm2::N10Click() {
    chooseFibreKind(3);
}

void TForm2::N12Click() {
    runHelpCommand();
}

void TForm2::Button1Click() {
    const tasks::RadialCalculationOutcome outcome =
        tasks::radialCalculation({.fields = fieldTexts(radial::fields),
                                  .kind = choiceOf(ComboBox1),
                                  .attenuationShown = Label11->text().toStdString()},
                                 separator());
    if (outcome.error)
        return showError(*outcome.error);
    if (outcome.reset) {
        showFields(radial::fields, *outcome.reset);
        announceReset({Edit1, Edit2});
    }
    showNotice(outcome.notice);
    if (outcome.shown) {
        Label9->setCaption(fromUtf8(outcome.shown->efficiency));
        Label11->setCaption(fromUtf8(outcome.shown->attenuation));
    }
    insertReport(outcome.report);
}

void TForm2::Button2Click() {
    requestGraph(tasks::radialCurveSource(fieldTexts(radial::fields), choiceOf(ComboBox1)));
}
