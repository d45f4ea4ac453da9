// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The radial offset parameter window: the offset that gives a chosen loss, with its table over the
// core radii.
#include "windows/parameter/Unit9.h"

#include "tasks/offset_parameter_task.h"
#include "toolkit/accessibility.h"
#include "toolkit/completing_combo_box.h"
#include "toolkit/up_down.h"
#include "windows/fibre_kind_list.h"

#include <string>

using namespace toolkit;

namespace offset = tasks::offset_parameter;

TForm9::TForm9(TaskServices& services)
    : TaskWindow(tasks::TaskId::RadialParameter,
                 {.caption = "Радиальное смещение(децентровка)", .left = 291, .top = 171},
                 services) {
    QWidget* area = client();
    Image1 = addBackground(":/pictures/parameter_background.jpg");
    Label1 = addLabel(area, 16, 48, "Затухание", labelFont);
    Label2 = addLabel(area, 192, 48, "дБ", labelFont);
    Label3 = addLabel(area, 16, 176, "Радиус сердцевины", labelFont);
    Label4 = addLabel(area, 232, 176, "мкм", labelFont);
    Label5 = addLabel(area, 16, 232, "Смещение", labelFont);
    Label6 = addLabel(area, 192, 232, "мкм", labelFont);
    Label7 = addLabel(area, 16, 96, "Вид волокна", labelFont);
    Edit1 = addField(area, "attenuation", 104, 48, 65, 21);
    UpDown1 = addUpDown(area, Edit1, 169, 48, 16, 21, 1, 100, 1);
    ComboBox1 = addDropDownList(area, 16, 128, 473, 19, 13, windowFont);
    Edit2 = addEdit(area, 104, 232, 73, 21, "", windowFont);
    ComboBox2 = addCompletingComboBox(area, 160, 176, 57, 24, 16, labelFont);
    bindField("radius", ComboBox2);
    BitBtn1 = addSaveButton(424, 256);

    nameByCaption(Edit1, Label1, Label2);
    nameByCaption(ComboBox1, Label7);
    nameByCaption(ComboBox2, Label3, Label4);
    nameResultByCaption(Edit2, Label5, Label6);

    setTabSequence({Edit1, ComboBox1, Edit2, ComboBox2, BitBtn1});

    on(ComboBox2, &QComboBox::activated, &TForm9::ComboBox2Select);
    on(BitBtn1, &QPushButton::clicked, &TForm9::BitBtn1Click);

    FormCreate();
}

void TForm9::FormCreate() {
    fibre_kind_list::fill(ComboBox1);
    fillRadiusList(ComboBox2);
}

void TForm9::ComboBox2Select() {
    const tasks::PickOutcome outcome = tasks::offsetPick(fieldInput(), separator());
    if (const std::string* offset = pickedResult(outcome, BitBtn1))
        showInField(Edit2, *offset);
}

// The radius is converted too, though the table always covers every radius; a fault among the
// rows leaves the header and the rows before it, and opens no dialog.
void TForm9::BitBtn1Click() {
    const tasks::OffsetInput input = fieldInput();
    saveBlock(tasks::offsetTable(
        {.attenuation = input.attenuation, .radius = input.radius, .kind = input.kind},
        separator()));
}

tasks::OffsetInput TForm9::fieldInput() const {
    tasks::OffsetInput input = fieldTexts(offset::fields);
    input.kind = choiceOf(ComboBox1);
    return input;
}
