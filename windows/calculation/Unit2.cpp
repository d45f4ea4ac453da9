// The radial offset calculation window: the loss for a core radius, an offset and a fibre kind.
#include "windows/calculation/Unit2.h"

#include "models/radial_offset.h"
#include "output/graph_source.h"
#include "toolkit/dialogs.h"
#include "toolkit/key_filter.h"
#include "toolkit/number_text.h"
#include "toolkit/up_down.h"
#include "windows/fibre_kind_list.h"
#include "windows/field_text.h"
#include "windows/task_services.h"

#include <QMenu>

using namespace toolkit;

using fibre_kind_list::coefficientText;
using fibre_kind_list::menuText;
using field_text::characterCount;
using field_text::firstCharacter;
using models::RadialFibreKind;

TForm2::TForm2(TaskServices& services)
    : Form({.name = "Form2",
            .caption = "Радиальное смещение (децентровка)",
            .clientWidth = 601,
            .clientHeight = 561,
            .left = 240,
            .top = 76,
            .borderIcons = BorderIcon::SystemMenu,
            .hasMenu = true})
    , services_(services) {
    const QFont windowFont = pixelFont("MS Sans Serif", 11);
    const QFont labelFont = pixelFont("MS Sans Serif", 13);
    setFont(windowFont);
    QWidget* area = client();
    Image1 = addPicture(area, 0, 0, 601, 561, ":/pictures/radial_background.jpg");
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
    Memo1 = ReportBuffer({QString()});

    setTabSequence({Edit1, Edit2, Button1, Button2, ComboBox1});

    N1 = addMenu("Меню");
    N4 = addMenuItem(N1, "Сохранить в файл");
    N5 = addMenuItem(N1, "Выход");
    N2 = addMenu("Опции");
    N6 = N2->addMenu("Вид волокна");
    N7 = addMenuItem(N6, menuText(RadialFibreKind::StepUniform));
    N8 = addMenuItem(N6, menuText(RadialFibreKind::StepCladdingModes));
    N9 = addMenuItem(N6, menuText(RadialFibreKind::GradedUniform));
    N10 = addMenuItem(N6, menuText(RadialFibreKind::GradedCladdingModes));
    N11 = addMenuItem(N2, "Показать график");
    N3 = addMenu("Помощь");
    N12 = addMenuItem(N3, "Справка");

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
    if (!(key >= U'0' && key <= U'9') && key != U'\b')
        key = 0;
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
    services_.saveReport(SaveTarget::RadialReport, Memo1);
}

void TForm2::N5Click() {
    close();
}

void TForm2::N12Click() {
    services_.runHelpCommand();
}

bool TForm2::fieldsAreValid(const QString& radius, const QString& offset) const {
    const NumberText& numbers = services_.numbers();
    // Leading characters first: a pasted non-digit is named here.
    const bool radiusLeadsWithNonZero =
        !radius.isEmpty() && numbers.toInteger(firstCharacter(radius)) != 0;
    const bool offsetLeadsWithNonZero =
        characterCount(offset) < 2 || numbers.toInteger(firstCharacter(offset)) != 0;
    const auto hasOneToThree = [](const QString& text) {
        const qsizetype length = characterCount(text);
        return length >= 1 && length <= 3;
    };
    return hasOneToThree(radius) && hasOneToThree(offset) && radiusLeadsWithNonZero &&
           offsetLeadsWithNonZero;
}

void TForm2::Button1Click() {
    std::int32_t radius = 0;
    std::int32_t offset = 0;
    const QString radiusText = Edit1->text();
    const QString offsetText = Edit2->text();
    if (!fieldsAreValid(radiusText, offsetText)) {
        Edit2->setText("0");
        Edit1->setText("3");
    } else {
        // The offset is converted before the radius, so a bad offset is the one named.
        offset = services_.numbers().toInteger(offsetText);
        radius = services_.numbers().toInteger(radiusText);
        calculate(radius, offset);
    }
    insertReport(radius, offset);
}

void TForm2::calculate(std::int32_t radius, std::int32_t offset) {
    if (2 * radius < offset) {
        showWarning(this, "Warning", "Смещение не может быть больше диаметра сердцевины");
        return;
    }
    if (ComboBox1->currentIndex() < 0) {
        services_.showFibreKindNotice();
        return;
    }
    const auto kind = static_cast<models::RadialFibreKind>(ComboBox1->currentIndex());
    const models::RadialAttenuationResult result = models::RadialAttenuation(radius, offset, kind);
    Label9->setCaption(services_.numbers().format(result.efficiency));
    Label11->setCaption(result.attenuation ? services_.numbers().format(*result.attenuation)
                                           : QString("полное затухание"));
}

void TForm2::insertReport(std::int32_t radius, std::int32_t offset) {
    const QStringList lines{
        "Радиус сердцевины = " + QString::number(radius) + " мкм",
        "Смещение = " + QString::number(offset) + " мкм",
        "Вид волокна: " + ComboBox1->currentText(),
        "Затухание " + Label11->text() + " дБ",
    };
    Memo1.insertAtTop(lines);
}

void TForm2::Button2Click() {
    const GraphSource source{
        .bottomAxisTitle = "Смещение, мкм",
        .chartTitle = "График зависимости потерь от смещения",
        .curve =
            [this](const models::CurvePointSink& sink) {
                const std::int32_t radius = services_.numbers().toInteger(Edit1->text());
                // The offset is converted too, though the curve does not use it.
                static_cast<void>(services_.numbers().toInteger(Edit2->text()));
                std::optional<models::RadialFibreKind> kind;
                if (ComboBox1->currentIndex() >= 0)
                    kind = static_cast<models::RadialFibreKind>(ComboBox1->currentIndex());
                models::RadialLossCurve(radius, kind, sink);
            },
    };
    services_.requestGraph(source, this);
}
