// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The angular misalignment parameter window: the tilt that gives a chosen loss, with its report.
#include "windows/parameter/Unit11.h"

#include "models/angular_misalignment.h"
#include "models/attenuation_choices.h"
#include "tasks/task_texts.h"
#include "toolkit/accessibility.h"
#include "toolkit/completing_combo_box.h"
#include "toolkit/number_text.h"
#include "toolkit/up_down.h"

using namespace toolkit;

TForm11::TForm11(TaskServices& services)
    : TaskWindow(parameterFrame("Form11", "Поворот плоскости поляризации", 291, 171), services,
                 SaveTarget::TiltTable, {QString()}) {
    QWidget* area = client();
    Image1 = addBackground(":/pictures/parameter_background.jpg");
    Label1 = addLabel(area, 56, 56, "Затухание", labelFont);
    Label2 = addLabel(area, 232, 56, "дБ", labelFont);
    Label4 = addLabel(area, 64, 256, "Угол поворота плоскости поляризации", labelFont);
    Label3 = addLabel(area, 64, 104, "Показатель преломления среды", labelFont);
    Label5 = addLabel(area, 64, 136, "Показатель преломления сердцевины", labelFont);
    Label6 = addLabel(area, 64, 168, "Показатель преломления оболочки", labelFont);
    Edit2 = addEdit(area, 336, 256, 49, 21, "", windowFont);
    Edit3 = addEdit(area, 336, 104, 33, 21, "1", windowFont);
    Edit4 = addEdit(area, 336, 136, 33, 21, "2", windowFont);
    Edit5 = addEdit(area, 336, 168, 33, 21, "1", windowFont);
    UpDown2 = addUpDown(area, Edit3, 369, 104, 16, 21, 1, 5, 1);
    UpDown3 = addUpDown(area, Edit4, 369, 136, 16, 21, 2, 5, 2);
    UpDown4 = addUpDown(area, Edit5, 369, 168, 16, 21, 1, 5, 1);
    ComboBox1 = addCompletingComboBox(area, 136, 56, 73, 21, 13, windowFont);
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
    for (const double attenuation : models::attenuationChoices())
        ComboBox1->addItem(numbers().format(attenuation));
    ComboBox1->setCurrentIndex(-1);
}

void TForm11::ComboBox1Select() {
    // First, so the button stays even when the conversions or the angle fail.
    BitBtn1->show();
    showResult(compute(readFields()));
}

void TForm11::BitBtn1Click() {
    // Computed afresh from the current texts; Edit2 may show an older choice.
    insertReport(compute(readFields()));
    saveReport();
}

TForm11::Fields TForm11::readFields() const {
    return {.attenuation = numbers().toFloat(ComboBox1->currentText()),
            .indices = readWholeIndices(Edit3, Edit4, Edit5)};
}

std::int64_t TForm11::compute(const Fields& fields) const {
    const WholeIndices& indices = fields.indices;
    return models::TiltAngleForAttenuation(fields.attenuation, indices.n0, indices.n1, indices.n2);
}

void TForm11::showResult(std::int64_t angle) {
    Edit2->setText(QString::fromStdString(tasks::tiltAngleShown(angle, separator())));
}

void TForm11::insertReport(std::int64_t angle) {
    // The texts as they stand.
    const std::string attenuation = ComboBox1->currentText().toStdString();
    const std::string medium = Edit3->text().toStdString();
    const std::string core = Edit4->text().toStdString();
    const std::string cladding = Edit5->text().toStdString();
    Memo1.insertAtTop(reportLines(tasks::tiltReportLines(
        {.attenuation = attenuation, .medium = medium, .core = core, .cladding = cladding}, angle,
        separator())));
}
