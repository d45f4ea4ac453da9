// The radial offset parameter window: the offset that gives a chosen loss, with its table over the
// core radii.
#include "windows/parameter/Unit9.h"

#include "models/radial_offset.h"
#include "toolkit/completing_combo_box.h"
#include "toolkit/number_text.h"
#include "toolkit/up_down.h"
#include "windows/fibre_kind_list.h"
#include "windows/task_services.h"

using namespace toolkit;

TForm9::TForm9(TaskServices& services)
    : Form({.name = "Form9",
            .caption = "Радиальное смещение(децентровка)",
            .clientWidth = 507,
            .clientHeight = 327,
            .left = 291,
            .top = 171,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::Normal,
            .hasMenu = false})
    , services_(services) {
    const QFont windowFont = pixelFont("MS Sans Serif", 11);
    const QFont labelFont = pixelFont("MS Sans Serif", 13);
    setFont(windowFont);
    QWidget* area = client();
    Image1 = addPicture(area, 0, 0, 507, 327, ":/pictures/parameter_background.jpg");
    Label1 = addLabel(area, 16, 48, "Затухание", labelFont);
    Label2 = addLabel(area, 192, 48, "дБ", labelFont);
    Label3 = addLabel(area, 16, 176, "Радиус сердцевины", labelFont);
    Label4 = addLabel(area, 232, 176, "мкм", labelFont);
    Label5 = addLabel(area, 16, 232, "Смещение", labelFont);
    Label6 = addLabel(area, 192, 232, "мкм", labelFont);
    Label7 = addLabel(area, 16, 96, "Вид волокна", labelFont);
    Edit1 = addEdit(area, 104, 48, 65, 21, "1", windowFont);
    UpDown1 = addUpDown(area, Edit1, 169, 48, 16, 21, 1, 100, 1);
    ComboBox1 = addDropDownList(area, 16, 128, 473, 19, 13, windowFont);
    Edit2 = addEdit(area, 104, 232, 73, 21, "", windowFont);
    ComboBox2 = new CompletingComboBox(area, 16);
    ComboBox2->setGeometry(160, 176, 57, 24);
    ComboBox2->setFont(labelFont);
    BitBtn1 = addBitButton(area, 424, 256, 45, 45, "", ":/pictures/green_floppy.png");
    BitBtn1->setIconSize({37, 37});
    // No default button: Enter in a field or a list saves nothing.
    BitBtn1->setAutoDefault(false);
    BitBtn1->hide();

    setTabSequence({Edit1, ComboBox1, Edit2, ComboBox2, BitBtn1});

    on(ComboBox2, &QComboBox::activated, &TForm9::ComboBox2Select);
    on(BitBtn1, &QPushButton::clicked, &TForm9::BitBtn1Click);

    FormCreate();
}

void TForm9::FormCreate() {
    fibre_kind_list::fill(ComboBox1);
    for (std::int32_t radius = models::firstTableRadius; radius <= models::lastTableRadius;
         ++radius)
        ComboBox2->addItem(QString::number(radius));
    ComboBox2->setCurrentIndex(-1);
}

void TForm9::ComboBox2Select() {
    const std::int32_t attenuation = services_.numbers().toInteger(Edit1->text());
    const std::int32_t radius = services_.numbers().toInteger(ComboBox2->currentText());
    if (attenuation == 0 || radius == 0)
        return;
    if (ComboBox1->currentIndex() < 0)
        return;
    BitBtn1->show();
    const auto kind = static_cast<models::RadialFibreKind>(ComboBox1->currentIndex());
    Edit2->setText(
        services_.numbers().format(models::OffsetForAttenuation(attenuation, radius, kind)));
    // The value's first digits in view, as in a field the user has not scrolled.
    Edit2->setCursorPosition(0);
}

void TForm9::BitBtn1Click() {
    const std::int32_t attenuation = services_.numbers().toInteger(Edit1->text());
    // Converted, though the table always covers every radius.
    static_cast<void>(services_.numbers().toInteger(ComboBox2->currentText()));
    insertTable(attenuation);
    services_.saveReport(SaveTarget::RadialTable, Memo1);
}

void TForm9::insertTable(std::int32_t attenuation) {
    // The attenuation as typed, "05" included.
    Memo1.insertAtTop({
        "Затухание = " + Edit1->text() + " дБ",
        "Вид волокна:",
        ComboBox1->currentText(),
        "Радиус сердцевины(мкм) Смещение(мкм)",
    });
    const auto kind = static_cast<models::RadialFibreKind>(ComboBox1->currentIndex());
    // 23 blanks whatever the width of the radius, so one- and two-digit rows do not line up.
    const QString gap(23, ' ');
    models::RadialOffsetTable(attenuation, kind, [&](std::int32_t radius, double offset) {
        Memo1.insert(radius + 1,
                     QString::number(radius) + gap + services_.numbers().format(offset));
    });
}
