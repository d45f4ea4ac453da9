// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The angular misalignment calculation window: the loss for a tilt between the fibre axes.
#include "windows/calculation/Unit8.h"

#include "tasks/angular_calculation_task.h"
#include "tasks/calculation_runs.h"
#include "tasks/curve_reader.h"
#include "toolkit/accessibility.h"
#include "toolkit/up_down.h"

#include <QMenu>

using namespace toolkit;

namespace angular = tasks::angular_calculation;

TForm8::TForm8(TaskServices& services)
    // The program's own caption, though the window is about a tilt, not polarisation.
    : TaskWindow(tasks::TaskId::AngularCalculation,
                 {.caption = "Поворот плоскости поляризации", .left = 241, .top = 75}, services) {
    QWidget* area = client();
    Image1 = addBackground(":/pictures/tilt_background.jpg");
    Image2 = addPicture(area, 48, 24, 505, 305, ":/pictures/white_panel.png");
    Image3 = addPicture(area, 80, 56, 449, 249, ":/pictures/tilt_drawing.png");
    Label1 = addLabel(area, 48, 376, "Угол рассогласования", labelFont);
    Label3 = addLabel(area, 56, 512, "Потери=", labelFont);
    Label4 = addLabel(area, 128, 512, "", labelFont);
    Label5 = addLabel(area, 264, 512, "дБ", labelFont);
    Label2 = addLabel(area, 48, 408, "Показатель преломления среды", labelFont);
    Label6 = addLabel(area, 48, 440, "Показатель преломления сердцевины", labelFont);
    Label7 = addLabel(area, 48, 472, "Показатель преломления оболочки", labelFont);
    // The leading blank stands between the θ picture and the words.
    Label8 = addLabel(area, 128, 288, " - угол рассогласования", labelFont);
    Image4 = addPicture(area, 104, 280, 33, 41, ":/pictures/theta.png");
    Edit1 = addField(area, "angle", 328, 376, 41, 21);
    UpDown1 = addUpDown(area, Edit1, 369, 376, 16, 21, 0, 90, 0);
    Button1 = addButton(area, 416, 368, 129, 33, "Просчитать", labelFont);
    Button2 = addButton(area, 416, 408, 129, 33, "Показать график", labelFont);
    Edit2 = addField(area, "n0", 328, 408, 41, 21);
    Edit3 = addField(area, "n1", 328, 440, 41, 21);
    Edit4 = addField(area, "n2", 328, 472, 41, 21);
    UpDown2 = addUpDown(area, Edit2, 369, 408, 17, 21, 1, 5, 1);
    UpDown3 = addUpDown(area, Edit3, 369, 440, 16, 21, 2, 5, 2);
    UpDown4 = addUpDown(area, Edit4, 369, 472, 16, 21, 1, 5, 1);

    nameByCaption(Edit1, Label1);
    nameByCaption(Edit2, Label2);
    nameByCaption(Edit3, Label6);
    nameByCaption(Edit4, Label7);
    nameByCaption(Label4, Label3, Label5);
    // The θ glyph and Label8 read as one legend.
    const QString theta = "θ";
    describePicture(Image4, theta);
    describeByLegend(Image3, {theta + Label8->text()});
    // The legend labels the drawing, for a screen reader as for the eye.
    Label8->setBuddy(Image3);

    setTabSequence({Edit1, Button1, Button2, Edit2, Edit3, Edit4});

    addCommonMenu({.graph = &N7, .helpItem = &N6});

    on(Button1, &QPushButton::clicked, &TForm8::Button1Click);
    on(Button2, &QPushButton::clicked, &TForm8::Button2Click);
    on(N6, &QAction::triggered, &TForm8::N6Click);
    on(N7, &QAction::triggered, &TForm8::Button2Click);
}

void TForm8::Button1Click() {
    const tasks::AngularCalculationOutcome outcome =
        tasks::angularCalculation(fieldTexts(angular::fields), separator());
    if (outcome.error)
        return showError(*outcome.error);
    Label4->setCaption(fromUtf8(*outcome.shown));
    insertReport(outcome.report);
}

void TForm8::Button2Click() {
    requestGraph(tasks::angularCurveSource(fieldTexts(angular::fields), separator()));
}

void TForm8::N6Click() {
    runHelpCommand();
}
