// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The axial gap calculation window: the loss for a gap between the fibre ends.
#include "windows/calculation/Unit3.h"

#include "models/axial_gap.h"
#include "output/graph_source.h"
#include "tasks/curve_texts.h"
#include "tasks/task_texts.h"
#include "toolkit/accessibility.h"
#include "toolkit/key_filter.h"
#include "toolkit/number_text.h"
#include "toolkit/up_down.h"

#include <QMenu>

#include <cstdint>
#include <string>

using namespace toolkit;

namespace {

// The items of ComboBox1, in the order of their indices.
enum GapFibreKind { SingleMode = 0, Multimode = 1 };

} // namespace

TForm3::TForm3(TaskServices& services)
    : TaskWindow(calculationFrame("Form3", "Осевое рассогласование", 241, 76), services,
                 SaveTarget::GapReport) {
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
    Edit1 = addEdit(area, 256, 416, 65, 21, "1", windowFont);
    Edit2 = addEdit(area, 288, 496, 65, 21, "2", windowFont);
    Edit3 = addEdit(area, 384, 384, 65, 21, "0", windowFont);
    Edit4 = addEdit(area, 160, 352, 65, 21, "3", windowFont);
    Button1 = addButton(area, 424, 424, 137, 33, "Просчитать", windowFont);
    Button2 = addButton(area, 424, 472, 137, 33, "Показать график", windowFont);
    UpDown1 = addUpDown(area, Edit1, 321, 416, 16, 21, 1, 100, 1);
    UpDown2 = addUpDown(area, Edit2, 353, 496, 16, 21, 2, 100, 2);
    UpDown3 = addUpDown(area, Edit3, 449, 384, 16, 21, 0, 100, 0);
    UpDown4 = addUpDown(area, Edit4, 225, 352, 16, 21, 3, 65, 3);
    ComboBox1 = addDropDownList(area, 408, 352, 129, 22, 16, windowFont);
    Edit5 = addEdit(area, 288, 528, 65, 21, "1", windowFont);
    UpDown5 = addUpDown(area, Edit5, 353, 528, 16, 21, 1, 5, 1);

    nameByCaption(Edit1, Label2);
    nameByCaption(Edit2, Label3);
    nameByCaption(Edit3, Label4, Label8);
    nameByCaption(Edit4, Label5, Label9);
    nameByCaption(Edit5, Label11);
    nameByCaption(ComboBox1, Label1);
    nameByCaption(Label7, Label6, Label10);
    describeByLegend(Image3, {Label12->text(), Label13->text()});

    setTabSequence({Edit1, Edit2, Edit3, Edit4, Button1, Button2, ComboBox1, Edit5});

    addCommonMenu({.menu = &N1,
                   .save = &N4,
                   .exit = &N5,
                   .options = &N2,
                   .kindSubmenu = &N6,
                   .graph = &N9,
                   .help = &N3,
                   .helpItem = &N10,
                   .helpCaption = "Сравка"});
    N7 = addMenuItem(N6, "Одномодовое");
    N8 = addMenuItem(N6, "Многомодовое");

    for (QLineEdit* index : {Edit1, Edit2, Edit5})
        installKeyPressHandler(index, [this](char32_t& key) { Edit1KeyPress(key); });
    for (QLineEdit* length : {Edit3, Edit4})
        installKeyPressHandler(length, [this](char32_t& key) { Edit4KeyPress(key); });
    on(Button1, &QPushButton::clicked, &TForm3::Button1Click);
    on(Button2, &QPushButton::clicked, &TForm3::Button2Click);
    on(N4, &QAction::triggered, &TForm3::N4Click);
    on(N5, &QAction::triggered, &TForm3::N5Click);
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

void TForm3::N4Click() {
    saveReport();
}

void TForm3::N5Click() {
    exitWindow();
}

void TForm3::N7Click() {
    ComboBox1->setCurrentIndex(SingleMode);
}

void TForm3::N8Click() {
    ComboBox1->setCurrentIndex(Multimode);
}

void TForm3::N10Click() {
    runHelpCommand();
}

void TForm3::Button1Click() {
    const std::optional<Fields> fields = readFields();
    if (!fields)
        resetFields();
    else if (const std::optional<double> attenuation = compute(*fields))
        showResult(*attenuation);
    insertReport();
}

namespace {

// The five fields' texts in UTF-8, as the tasks library reads them.
struct GapTexts {
    std::string medium, core, gap, radius, cladding;

    tasks::GapFieldTexts view() const {
        return {.medium = medium, .core = core, .gap = gap, .radius = radius, .cladding = cladding};
    }
};

GapTexts gapTexts(const TForm3& window) {
    return {.medium = window.Edit1->text().toStdString(),
            .core = window.Edit2->text().toStdString(),
            .gap = window.Edit3->text().toStdString(),
            .radius = window.Edit4->text().toStdString(),
            .cladding = window.Edit5->text().toStdString()};
}

} // namespace

std::optional<TForm3::Fields> TForm3::readFields() const {
    if (!tasks::convertAndCheckGapFields(gapTexts(*this).view()))
        return std::nullopt;
    // Converted in this order, so the first bad text is the one named.
    return Fields{.gap = numbers().toInteger(Edit3->text()),
                  .radius = numbers().toInteger(Edit4->text()),
                  .medium = numbers().toInteger(Edit1->text()),
                  .core = numbers().toInteger(Edit2->text()),
                  .cladding = numbers().toInteger(Edit5->text())};
}

void TForm3::resetFields() {
    Edit1->setText("1");
    Edit2->setText("2");
    Edit3->setText("0");
    Edit4->setText("3");
    Edit5->setText("1");
}

std::optional<double> TForm3::compute(const Fields& fields) {
    switch (ComboBox1->currentIndex()) {
    case SingleMode:
        return models::SingleModeGapAttenuation(fields.gap, fields.radius);
    case Multimode:
        return models::MultimodeGapAttenuation(fields.gap, fields.radius, fields.medium,
                                               fields.core, fields.cladding);
    default:
        showFibreKindNotice();
        return std::nullopt;
    }
}

void TForm3::showResult(double attenuation) {
    Label7->setCaption(numbers().format(attenuation));
}

// The lines repeat the field texts as they stand, not the converted numbers.
void TForm3::insertReport() {
    Memo1.insertAtTop(reportLines(tasks::gapReportLines(gapTexts(*this).view(),
                                                        ComboBox1->currentText().toStdString(),
                                                        Label7->text().toStdString())));
}

void TForm3::Button2Click() {
    requestGraph({
        .bottomAxisTitle = QString::fromUtf8(tasks::gapCurveTitles.bottomAxis),
        .chartTitle = QString::fromUtf8(tasks::gapCurveTitles.chart),
        .parameters = {"a = " + Edit4->text() + " мкм", "n0 = " + Edit1->text(),
                       "n1 = " + Edit2->text(), "n2 = " + Edit5->text(), ComboBox1->currentText()},
        .curve =
            [this](const models::CurvePointSink& sink) {
                // Every curve starts at a gap of 0, so the gap field is not read.
                const std::int32_t radius = numbers().toInteger(Edit4->text());
                const std::int32_t medium = numbers().toInteger(Edit1->text());
                const std::int32_t core = numbers().toInteger(Edit2->text());
                const std::int32_t cladding = numbers().toInteger(Edit5->text());
                if (ComboBox1->currentIndex() == SingleMode)
                    models::SingleModeGapLossCurve(radius, sink);
                else if (ComboBox1->currentIndex() == Multimode)
                    models::MultimodeGapLossCurve(radius, medium, core, cladding, sink);
            },
    });
}
