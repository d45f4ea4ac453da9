// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The radial offset calculation window: the loss for a core radius, an offset and a fibre kind.
#include "windows/calculation/Unit2.h"

#include "output/graph_source.h"
#include "tasks/curve_texts.h"
#include "tasks/messages.h"
#include "tasks/task_texts.h"
#include "toolkit/accessibility.h"
#include "toolkit/dialogs.h"
#include "toolkit/key_filter.h"
#include "toolkit/number_text.h"
#include "toolkit/up_down.h"
#include "windows/fibre_kind_list.h"

#include <QMenu>

using namespace toolkit;

using fibre_kind_list::coefficientText;
using fibre_kind_list::menuText;
using models::RadialFibreKind;

TForm2::TForm2(TaskServices& services)
    : TaskWindow(calculationFrame("Form2", "Радиальное смещение (децентровка)", 240, 76), services,
                 SaveTarget::RadialReport, {QString()}) {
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
    Edit1 = addEdit(area, 168, 360, 41, 21, "3", windowFont);
    UpDown1 = addUpDown(area, Edit1, 209, 360, 16, 21, 3, 50, 3);
    Edit2 = addEdit(area, 104, 392, 41, 21, "0", windowFont);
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

    setTabSequence({Edit1, Edit2, Button1, Button2, ComboBox1});

    addCommonMenu({.menu = &N1,
                   .save = &N4,
                   .exit = &N5,
                   .options = &N2,
                   .kindSubmenu = &N6,
                   .graph = &N11,
                   .help = &N3,
                   .helpItem = &N12});
    N7 = addMenuItem(N6, menuText(RadialFibreKind::StepUniform));
    N8 = addMenuItem(N6, menuText(RadialFibreKind::StepCladdingModes));
    N9 = addMenuItem(N6, menuText(RadialFibreKind::GradedUniform));
    N10 = addMenuItem(N6, menuText(RadialFibreKind::GradedCladdingModes));

    installKeyPressHandler(Edit1, [this](char32_t& key) { Edit1KeyPress(key); });
    installKeyPressHandler(Edit2, [this](char32_t& key) { Edit1KeyPress(key); });
    on(Button1, &QPushButton::clicked, &TForm2::Button1Click);
    on(Button2, &QPushButton::clicked, &TForm2::Button2Click);
    on(ComboBox1, &QComboBox::activated, &TForm2::ComboBox1Select);
    on(N4, &QAction::triggered, &TForm2::N4Click);
    on(N5, &QAction::triggered, &TForm2::N5Click);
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
    if (ComboBox1->currentIndex() >= 0)
        Label3->setCaption(
            coefficientText(static_cast<RadialFibreKind>(ComboBox1->currentIndex())));
}

void TForm2::chooseFibreKind(RadialFibreKind kind) {
    ComboBox1->setCurrentIndex(static_cast<int>(kind));
    Label3->setCaption(coefficientText(kind));
}

void TForm2::N7Click() {
    chooseFibreKind(RadialFibreKind::StepUniform);
}

void TForm2::N8Click() {
    chooseFibreKind(RadialFibreKind::StepCladdingModes);
}

void TForm2::N9Click() {
    chooseFibreKind(RadialFibreKind::GradedUniform);
}

void TForm2::N10Click() {
    chooseFibreKind(RadialFibreKind::GradedCladdingModes);
}

void TForm2::N4Click() {
    saveReport();
}

void TForm2::N5Click() {
    exitWindow();
}

void TForm2::N12Click() {
    runHelpCommand();
}

void TForm2::Button1Click() {
    const std::optional<Fields> fields = readFields();
    if (!fields)
        resetFields();
    else if (const std::optional<models::RadialAttenuationResult> result = compute(*fields))
        showResult(*result);
    insertReport(fields.value_or(Fields{}));
}

std::optional<TForm2::Fields> TForm2::readFields() const {
    const QString radius = Edit1->text();
    const QString offset = Edit2->text();
    if (!tasks::convertAndCheckRadialFields(radius.toStdString(), offset.toStdString()))
        return std::nullopt;
    // The offset is converted before the radius, so a bad offset is the one named.
    const std::int32_t offsetValue = numbers().toInteger(offset);
    return Fields{.radius = numbers().toInteger(radius), .offset = offsetValue};
}

void TForm2::resetFields() {
    Edit2->setText("0");
    Edit1->setText("3");
}

std::optional<models::RadialAttenuationResult> TForm2::compute(const Fields& fields) {
    if (2 * fields.radius < fields.offset) {
        showWarning(this, "Warning", QString::fromUtf8(tasks::offsetBeyondDiameterWarning));
        return std::nullopt;
    }
    if (ComboBox1->currentIndex() < 0) {
        showFibreKindNotice();
        return std::nullopt;
    }
    const auto kind = static_cast<RadialFibreKind>(ComboBox1->currentIndex());
    return models::RadialAttenuation(fields.radius, fields.offset, kind);
}

void TForm2::showResult(const models::RadialAttenuationResult& result) {
    const tasks::RadialShownTexts shown = tasks::radialShownTexts(result, separator());
    Label9->setCaption(QString::fromStdString(shown.efficiency));
    Label11->setCaption(QString::fromStdString(shown.attenuation));
}

void TForm2::insertReport(const Fields& fields) {
    Memo1.insertAtTop(reportLines(tasks::radialReportLines(fields.radius, fields.offset,
                                                           ComboBox1->currentText().toStdString(),
                                                           Label11->text().toStdString())));
}

void TForm2::Button2Click() {
    requestGraph({
        .bottomAxisTitle = QString::fromUtf8(tasks::radialCurveTitles.bottomAxis),
        .chartTitle = QString::fromUtf8(tasks::radialCurveTitles.chart),
        .parameters = {"a = " + Edit1->text() + " мкм", ComboBox1->currentText()},
        .curve =
            [this](const models::CurvePointSink& sink) {
                const std::int32_t radius = numbers().toInteger(Edit1->text());
                // The offset is converted too, though the curve does not use it.
                static_cast<void>(numbers().toInteger(Edit2->text()));
                std::optional<RadialFibreKind> kind;
                if (ComboBox1->currentIndex() >= 0)
                    kind = static_cast<RadialFibreKind>(ComboBox1->currentIndex());
                models::RadialLossCurve(radius, kind, sink);
            },
    });
}
