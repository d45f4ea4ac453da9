// The axial gap calculation window: the loss for a gap between the fibre ends.
#include "windows/calculation/Unit3.h"

#include "models/axial_gap.h"
#include "output/graph_source.h"
#include "toolkit/key_filter.h"
#include "toolkit/number_text.h"
#include "toolkit/up_down.h"
#include "windows/field_text.h"
#include "windows/task_services.h"

#include <QMenu>

#include <cstdint>

using namespace toolkit;

using field_text::characterCount;
using field_text::firstCharacter;

namespace {

// The items of ComboBox1, in the order of their indices.
enum GapFibreKind { SingleMode = 0, Multimode = 1 };

} // namespace

TForm3::TForm3(TaskServices& services)
    : Form({.name = "Form3",
            .caption = "Осевое рассогласование",
            .clientWidth = 601,
            .clientHeight = 561,
            .left = 241,
            .top = 76,
            .borderIcons = BorderIcon::SystemMenu,
            .hasMenu = true})
    , services_(services) {
    const QFont windowFont = pixelFont("MS Sans Serif", 11);
    const QFont labelFont = pixelFont("MS Sans Serif", 13);
    setFont(windowFont);
    QWidget* area = client();
    Image1 = addPicture(area, 0, 0, 601, 561, ":/pictures/radial_background.jpg");
    Label1 = addLabel(area, 312, 352, "Вид волокна", labelFont);
    Label2 = addLabel(area, 24, 416, "Показатель преломления среды", labelFont);
    Label3 = addLabel(area, 24, 496, "Показатель преломления сердцевины", labelFont);
    Label4 = addLabel(area, 24, 384, "Расстояние между торцами волоконных световодов", labelFont);
    Label5 = addLabel(area, 24, 352, "Радиус сердцевины", labelFont);
    Label6 = addLabel(area, 392, 520, "Затухание", labelFont);
    Image2 = addPicture(area, 48, 24, 505, 305, ":/pictures/white_panel.png");
    // The result has 88 pixels before "дБ": a narrow face of the window font's size keeps the 15
    // digits of a value clear of it, as the design's bitmap font did.
    Label7 = addLabel(area, 472, 520, "", pixelFont("Nimbus Sans Narrow", 11));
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

    setTabSequence({Edit1, Edit2, Edit3, Edit4, Button1, Button2, ComboBox1, Edit5});

    N1 = addMenu("Меню");
    N4 = addMenuItem(N1, "Сохранить в файл");
    N5 = addMenuItem(N1, "Выход");
    N2 = addMenu("Опции");
    N6 = N2->addMenu("Вид волокна");
    N7 = addMenuItem(N6, "Одномодовое");
    N8 = addMenuItem(N6, "Многомодовое");
    N9 = addMenuItem(N2, "Показать график");
    N3 = addMenu("Помощь");
    N10 = addMenuItem(N3, "Сравка");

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
    ComboBox1->addItem("Одномодовое");
    ComboBox1->addItem("Многомодовое");
    ComboBox1->setCurrentIndex(-1);
}

// The refractive indices: the digits 1 to 5.
void TForm3::Edit1KeyPress(char32_t& key) {
    if (!(key >= U'1' && key <= U'5') && key != U'\b')
        key = 0;
}

// The radius and the gap: the digits 0 to 9.
void TForm3::Edit4KeyPress(char32_t& key) {
    if (!(key >= U'0' && key <= U'9') && key != U'\b')
        key = 0;
}

void TForm3::N4Click() {
    services_.saveReport(SaveTarget::GapReport, Memo1);
}

void TForm3::N5Click() {
    close();
}

void TForm3::N7Click() {
    ComboBox1->setCurrentIndex(SingleMode);
}

void TForm3::N8Click() {
    ComboBox1->setCurrentIndex(Multimode);
}

void TForm3::N10Click() {
    services_.runHelpCommand();
}

bool TForm3::fieldsAreValid() const {
    const NumberText& numbers = services_.numbers();
    const QString gap = Edit3->text();
    const QString radius = Edit4->text();
    // Leading characters first, the gap's before the radius's: a pasted non-digit is named here.
    const bool gapLeadsWithNonZero =
        characterCount(gap) <= 1 || numbers.toInteger(firstCharacter(gap)) != 0;
    const bool radiusLeadsWithNonZero =
        !radius.isEmpty() && numbers.toInteger(firstCharacter(radius)) != 0;
    const auto hasOne = [](const QLineEdit* field) { return characterCount(field->text()) == 1; };
    const auto hasOneToThree = [](const QString& text) {
        const qsizetype length = characterCount(text);
        return length >= 1 && length <= 3;
    };
    return hasOne(Edit1) && hasOne(Edit2) && hasOne(Edit5) && hasOneToThree(gap) &&
           hasOneToThree(radius) && gapLeadsWithNonZero && radiusLeadsWithNonZero;
}

void TForm3::resetFields() {
    Edit1->setText("1");
    Edit2->setText("2");
    Edit3->setText("0");
    Edit4->setText("3");
    Edit5->setText("1");
}

void TForm3::Button1Click() {
    if (fieldsAreValid())
        calculate();
    else
        resetFields();
    insertReport();
}

void TForm3::calculate() {
    const NumberText& numbers = services_.numbers();
    const std::int32_t gap = numbers.toInteger(Edit3->text());
    const std::int32_t radius = numbers.toInteger(Edit4->text());
    const std::int32_t medium = numbers.toInteger(Edit1->text());
    const std::int32_t core = numbers.toInteger(Edit2->text());
    const std::int32_t cladding = numbers.toInteger(Edit5->text());
    switch (ComboBox1->currentIndex()) {
    case SingleMode:
        Label7->setCaption(numbers.format(models::SingleModeGapAttenuation(gap, radius)));
        break;
    case Multimode:
        Label7->setCaption(
            numbers.format(models::MultimodeGapAttenuation(gap, radius, medium, core, cladding)));
        break;
    default:
        services_.showFibreKindNotice();
        break;
    }
}

// The lines repeat the field texts as they stand, not the converted numbers.
void TForm3::insertReport() {
    const QStringList lines{
        "Радиус сердцевины = " + Edit4->text() + " мкм",
        "Расстояние между торцами волоконных световодов = " + Edit3->text() + " мкм",
        "Вид волокна: " + ComboBox1->currentText(),
        "Показатель преломления среды = " + Edit1->text(),
        "Показатель преломления сердцевины = " + Edit2->text(),
        "Показатель преломления оболочки = " + Edit5->text(),
        "Затухание = " + Label7->text() + " дБ",
    };
    Memo1.insertAtTop(lines);
}

void TForm3::Button2Click() {
    const GraphSource source{
        .bottomAxisTitle = "Расстояние между ВС, мкм",
        .chartTitle = "График зависимости потерь от расстояния между торцами волоконных "
                      "световодов",
        .curve =
            [this](const models::CurvePointSink& sink) {
                const NumberText& numbers = services_.numbers();
                // Every curve starts at a gap of 0, so the gap field is not read.
                const std::int32_t radius = numbers.toInteger(Edit4->text());
                const std::int32_t medium = numbers.toInteger(Edit1->text());
                const std::int32_t core = numbers.toInteger(Edit2->text());
                const std::int32_t cladding = numbers.toInteger(Edit5->text());
                if (ComboBox1->currentIndex() == SingleMode)
                    models::SingleModeGapLossCurve(radius, sink);
                else if (ComboBox1->currentIndex() == Multimode)
                    models::MultimodeGapLossCurve(radius, medium, core, cladding, sink);
            },
    };
    services_.requestGraph(source, this);
}
