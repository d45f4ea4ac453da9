// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The angular misalignment parameter window: the tilt that gives a chosen loss, with its report.
#include "windows/parameter/Unit11.h"

#include "tasks/tilt_parameter_task.h"
#include "toolkit/accessibility.h"
#include "toolkit/completing_combo_box.h"
#include "toolkit/up_down.h"

#include <string>

using namespace toolkit;

namespace tilt = tasks::tilt_parameter;

TForm11::TForm11(TaskServices& services)
    : TaskWindow(tasks::TaskId::TiltParameter,
                 {.caption = "Поворот плоскости поляризации", .left = 291, .top = 171}, services) {
    QWidget* area = client();
    Image1 = addBackground(":/pictures/parameter_background.jpg");
    Label1 = addLabel(area, 56, 56, "Затухание", labelFont);
    Label2 = addLabel(area, 232, 56, "дБ", labelFont);
    Label4 = addLabel(area, 64, 256, "Угол поворота плоскости поляризации", labelFont);
    Label3 = addLabel(area, 64, 104, "Показатель преломления среды", labelFont);
    Label5 = addLabel(area, 64, 136, "Показатель преломления сердцевины", labelFont);
    Label6 = addLabel(area, 64, 168, "Показатель преломления оболочки", labelFont);
    Edit2 = addEdit(area, 336, 256, 49, 21, "", windowFont);
    Edit3 = addField(area, "n0", 336, 104, 33, 21);
    Edit4 = addField(area, "n1", 336, 136, 33, 21);
    Edit5 = addField(area, "n2", 336, 168, 33, 21);
    UpDown2 = addUpDown(area, Edit3, 369, 104, 16, 21, 1, 5, 1);
    UpDown3 = addUpDown(area, Edit4, 369, 136, 16, 21, 2, 5, 2);
    UpDown4 = addUpDown(area, Edit5, 369, 168, 16, 21, 1, 5, 1);
    ComboBox1 = addCompletingComboBox(area, 136, 56, 73, 21, 13, windowFont);
    bindField("attenuation", ComboBox1);
    BitBtn1 = addSaveButton(424, 272);

    nameByCaption(ComboBox1, Label1, Label2);
    nameByCaption(Edit3, Label3);
    nameByCaption(Edit4, Label5);
    nameByCaption(Edit5, Label6);
    nameResultByCaption(Edit2, Label4);

    setTabSequence({Edit2, Edit3, Edit4, Edit5, ComboBox1, BitBtn1});

    on(ComboBox1, &QComboBox::activated, &TForm11::ComboBox1Select);
    on(BitBtn1, &QPushButton::clicked, &TForm11::BitBtn1Click);

    FormCreate();
}

void TForm11::FormCreate() {
    for (const std::string& attenuation : tasks::tiltAttenuationTexts(separator()))
        ComboBox1->addItem(fromUtf8(attenuation));
    ComboBox1->setCurrentIndex(-1);
}

void TForm11::ComboBox1Select() {
    const tasks::PickOutcome outcome = tasks::tiltPick(fieldTexts(tilt::fields), separator());
    if (const std::string* angle = pickedResult(outcome, BitBtn1))
        Edit2->setText(fromUtf8(*angle));
}

// Computed afresh from the current texts; Edit2 may show an older choice.
void TForm11::BitBtn1Click() {
    saveBlock(tasks::tiltReport(fieldTexts(tilt::fields), separator()));
}
