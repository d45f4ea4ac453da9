// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The axial gap parameter window: the gap that gives a chosen loss, with its table over the core
// radii.
#include "windows/parameter/Unit10.h"

#include "tasks/gap_parameter_task.h"
#include "toolkit/accessibility.h"
#include "toolkit/completing_combo_box.h"
#include "toolkit/up_down.h"

using namespace toolkit;

namespace gap = tasks::gap_parameter;

TForm10::TForm10(TaskServices& services)
    : TaskWindow(tasks::TaskId::GapParameter,
                 {.caption = "Осевое рассогласование", .left = 290, .top = 171}, services) {
    QWidget* area = client();
    Image1 = addBackground(":/pictures/parameter_background.jpg");
    Label1 = addLabel(area, 24, 32, "Затухание", labelFont);
    Label2 = addLabel(area, 200, 32, "дБ", labelFont);
    // "реломления": the program's own caption, repeated by the table's header.
    Label3 = addLabel(area, 24, 72, "Показатель реломления среды", labelFont);
    Label4 = addLabel(area, 24, 104, "Показатель преломления сердцевины", labelFont);
    Label5 = addLabel(area, 24, 136, "Показатель преломления оболочки", labelFont);
    Label6 = addLabel(area, 24, 168, "Вид волокна", labelFont);
    Label7 = addLabel(area, 24, 208, "Радиус сердцевины", labelFont);
    Label8 = addLabel(area, 256, 208, "мкм", labelFont);
    Label9 = addLabel(area, 24, 264, "Расстояние между торцами волоконных световодов", labelFont);
    Label10 = addLabel(area, 112, 296, "мкм", labelFont);
    Edit1 = addField(area, "attenuation", 112, 32, 65, 21);
    UpDown1 = addUpDown(area, Edit1, 177, 32, 16, 21, 1, 100, 1);
    Edit2 = addField(area, "n0", 240, 72, 33, 21);
    Edit3 = addField(area, "n1", 296, 104, 33, 21);
    Edit4 = addField(area, "n2", 280, 136, 33, 21);
    UpDown2 = addUpDown(area, Edit2, 273, 72, 16, 21, 1, 5, 1);
    UpDown3 = addUpDown(area, Edit3, 329, 104, 16, 21, 2, 5, 2);
    UpDown4 = addUpDown(area, Edit4, 313, 136, 16, 21, 1, 5, 1);
    ComboBox1 = addCompletingComboBox(area, 136, 168, 129, 24, 16, labelFont);
    Edit5 = addEdit(area, 24, 296, 73, 21, "", windowFont);
    ComboBox2 = addCompletingComboBox(area, 176, 208, 57, 24, 16, labelFont);
    BitBtn1 = addSaveButton(424, 248);

    nameByCaption(Edit1, Label1, Label2);
    nameByCaption(Edit2, Label3);
    nameByCaption(Edit3, Label4);
    nameByCaption(Edit4, Label5);
    nameByCaption(ComboBox1, Label6);
    nameByCaption(ComboBox2, Label7, Label8);
    nameResultByCaption(Edit5, Label9, Label10);

    setTabSequence({Edit1, Edit2, Edit3, Edit4, ComboBox1, Edit5, ComboBox2, BitBtn1});

    on(ComboBox2, &QComboBox::activated, &TForm10::ComboBox2Select);
    on(BitBtn1, &QPushButton::clicked, &TForm10::BitBtn1Click);

    FormCreate();
}

void TForm10::FormCreate() {
    ComboBox1->addItem(fromUtf8(tasks::gapKindTexts[tasks::multimodeKind]));
    ComboBox1->setCurrentIndex(-1);
    fillRadiusList(ComboBox2);
}

void TForm10::ComboBox2Select() {
    const tasks::PickOutcome outcome =
        tasks::gapPick({.fields = fieldTexts(gap::fields),
                        .radius = textOf(ComboBox2),
                        .kindChosen = choiceOf(ComboBox1).has_value()},
                       separator());
    if (const std::string* gap = pickedResult(outcome, BitBtn1))
        showInField(Edit5, *gap);
}

// The kind as it stands, typed or chosen; a fault among the rows leaves the header and the rows
// before it, and opens no dialog.
void TForm10::BitBtn1Click() {
    saveBlock(tasks::gapTable(fieldTexts(gap::fields), textOf(ComboBox1), separator()));
}
