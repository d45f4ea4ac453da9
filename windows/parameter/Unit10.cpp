// The axial gap parameter window: the gap that gives a chosen loss, with its table over the core
// radii.
#include "windows/parameter/Unit10.h"

#include "models/axial_gap.h"
#include "toolkit/completing_combo_box.h"
#include "toolkit/number_text.h"
#include "toolkit/up_down.h"
#include "windows/task_services.h"

using namespace toolkit;

namespace {

CompletingComboBox* addCompletingList(QWidget* parent, int left, int top, int width, int height,
                                      const QFont& font) {
    auto* list = new CompletingComboBox(parent, 16);
    list->setGeometry(left, top, width, height);
    list->setFont(font);
    return list;
}

} // namespace

TForm10::TForm10(TaskServices& services)
    : Form({.name = "Form10",
            .caption = "Осевое рассогласование",
            .clientWidth = 507,
            .clientHeight = 327,
            .left = 290,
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
    Edit1 = addEdit(area, 112, 32, 65, 21, "1", windowFont);
    UpDown1 = addUpDown(area, Edit1, 177, 32, 16, 21, 1, 100, 1);
    Edit2 = addEdit(area, 240, 72, 33, 21, "1", windowFont);
    Edit3 = addEdit(area, 296, 104, 33, 21, "2", windowFont);
    Edit4 = addEdit(area, 280, 136, 33, 21, "1", windowFont);
    UpDown2 = addUpDown(area, Edit2, 273, 72, 16, 21, 1, 5, 1);
    UpDown3 = addUpDown(area, Edit3, 329, 104, 16, 21, 2, 5, 2);
    UpDown4 = addUpDown(area, Edit4, 313, 136, 16, 21, 1, 5, 1);
    ComboBox1 = addCompletingList(area, 136, 168, 129, 24, labelFont);
    Edit5 = addEdit(area, 24, 296, 73, 21, "", windowFont);
    ComboBox2 = addCompletingList(area, 176, 208, 57, 24, labelFont);
    BitBtn1 = addBitButton(area, 424, 248, 45, 45, "", ":/pictures/green_floppy.png");
    BitBtn1->setIconSize({37, 37});
    // No default button: Enter in a field or a list saves nothing.
    BitBtn1->setAutoDefault(false);
    BitBtn1->hide();

    setTabSequence({Edit1, Edit2, Edit3, Edit4, ComboBox1, Edit5, ComboBox2, BitBtn1});

    on(ComboBox2, &QComboBox::activated, &TForm10::ComboBox2Select);
    on(BitBtn1, &QPushButton::clicked, &TForm10::BitBtn1Click);

    FormCreate();
}

void TForm10::FormCreate() {
    ComboBox1->addItem("Многомодовое");
    ComboBox1->setCurrentIndex(-1);
    for (std::int32_t radius = models::firstTableRadius; radius <= models::lastTableRadius;
         ++radius)
        ComboBox2->addItem(QString::number(radius));
    ComboBox2->setCurrentIndex(-1);
}

TForm10::Indices TForm10::convertIndices() const {
    const NumberText& numbers = services_.numbers();
    const std::int32_t n0 = numbers.toInteger(Edit2->text());
    const std::int32_t n1 = numbers.toInteger(Edit3->text());
    const std::int32_t n2 = numbers.toInteger(Edit4->text());
    return {n0, n1, n2};
}

void TForm10::ComboBox2Select() {
    const std::int32_t attenuation = services_.numbers().toInteger(Edit1->text());
    const Indices indices = convertIndices();
    const std::int32_t radius = services_.numbers().toInteger(ComboBox2->currentText());
    if (attenuation == 0 || radius == 0)
        return;
    if (ComboBox1->currentIndex() < 0)
        return;
    BitBtn1->show();
    const double gap =
        models::GapForAttenuation(attenuation, radius, indices.n0, indices.n1, indices.n2);
    Edit5->setText(services_.numbers().format(gap));
    // The value's first digits in view, as in a field the user has not scrolled.
    Edit5->setCursorPosition(0);
}

void TForm10::BitBtn1Click() {
    const std::int32_t attenuation = services_.numbers().toInteger(Edit1->text());
    const Indices indices = convertIndices();
    insertHeader();
    // A fault among the rows leaves the header and the rows before it, and opens no dialog.
    insertRows(attenuation, indices);
    services_.saveReport(SaveTarget::GapTable, Memo1);
}

void TForm10::insertHeader() {
    // The texts as they stand. "реломления" and "Вид волокна:" without a space are the
    // program's own.
    Memo1.insertAtTop({
        "Затухание = " + Edit1->text() + " дБ",
        "Показатель реломления среды = " + Edit2->text(),
        "Показатель преломления сердцевины = " + Edit3->text(),
        "Показатель преломления оболочки = " + Edit4->text(),
        "Вид волокна:" + ComboBox1->currentText(),
    });
}

void TForm10::insertRows(std::int32_t attenuation, const Indices& indices) {
    const QString gap(23, ' ');
    models::GapTableRows(attenuation, indices.n0, indices.n1, indices.n2,
                         [&](std::int32_t radius, double value) {
                             Memo1.insert(radius + 2, QString::number(radius) + gap +
                                                          services_.numbers().format(value));
                         });
}
