#include "app/Unit1.h"

#include "app/Unit6.h"
#include "app/Unit7.h"
#include "app/forms.h"
#include "app/help.h"
#include "toolkit/guard.h"
#include "windows/calculation/Unit2.h"
#include "windows/calculation/Unit3.h"
#include "windows/calculation/Unit8.h"
#include "windows/parameter/Unit10.h"
#include "windows/parameter/Unit11.h"
#include "windows/parameter/Unit9.h"

#include <QGroupBox>
#include <QMenu>

using namespace toolkit;

namespace {

void paintWhiteGround(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

TForm1::TForm1(Forms& forms)
    : Form({.caption = applicationTitle,
            .clientWidth = 620,
            .clientHeight = 418,
            .left = 229,
            .top = 151,
            .borderIcons = BorderIcon::SystemMenu,
            .hasMenu = true})
    , forms_(forms) {
    setObjectName("Form1");
    QWidget* area = client();
    const QFont text = pixelFont(13);
    const QFont caption = pixelFont(16);
    Image1 = addPicture(area, 0, 0, 620, 418, ":/pictures/main_background.jpg");
    Label1 = addLabel(area, 40, 24, applicationTitle, pixelFont(19, {.bold = true, .italic = true}),
                      {523, 24});
    paintWhiteGround(Label1);
    GroupBox1 = addGroupBox(area, 56, 80, 273, 121, "Тип задачи", caption);
    paintWhiteGround(GroupBox1);
    RadioButton1 =
        addRadioButton(GroupBox1, 16, 32, 241, 17, "Расчет коэффициента затухания", text);
    RadioButton2 =
        addRadioButton(GroupBox1, 16, 56, 241, 17, "Расчет параметров оптического", text);
    Label3 = addLabel(GroupBox1, 32, 72, "соединителя для заданного коэф-", text, {225, 16});
    Label4 = addLabel(GroupBox1, 32, 88, "фициента затухания", text, {137, 16});
    Label2 = addLabel(area, 56, 240, "Вид аттенюатора", caption, {137, 20});
    ComboBox1 = addDropDownList(area, 56, 280, 273, 24, 22, pixelFont("Times New Roman", 16));
    Label5 = addLabel(area, 8, 392, "Для продолжения нажмите ОК", text, {196, 16});
    BitBtn1 = addBitButton(area, 544, 360, 65, 33, "OK", ":/pictures/ok_tick.png");
    BitBtn1->setDefault(true);

    setTabSequence({ComboBox1, RadioButton1, RadioButton2, BitBtn1});

    N1 = addMenu("Меню");
    N8 = addMenuItem(N1, "Выход");
    N2 = addMenu("?");
    N12 = addMenuItem(N2, "Справка");
    About1 = addMenuItem(N2, "About");

    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(RadioButton1, &RadioButton::doubleClicked, this,
            guarded([this] { RadioButton1DblClick(); }));
    connect(Label3, &Label::clicked, this, guarded([this] { Label3Click(); }));
    connect(Label4, &Label::clicked, this, guarded([this] { Label4Click(); }));
    connect(N8, &QAction::triggered, this, guarded([this] { N8Click(); }));
    connect(N12, &QAction::triggered, this, guarded([this] { N12Click(); }));
    connect(About1, &QAction::triggered, this, guarded([this] { About1Click(); }));

    FormCreate();
}

void TForm1::FormCreate() {
    ComboBox1->addItems(
        {"Радиальное смещение(децентровка)", "Осевое рассогласование", "Угловое рассогласование"});
    ComboBox1->setCurrentIndex(-1);
}

void TForm1::BitBtn1Click() {
    if (ComboBox1->currentIndex() == 0) {
        if (RadioButton1->isChecked())
            forms_.Form2->showModal();
        if (RadioButton2->isChecked())
            forms_.Form9->showModal();
    }
    if (ComboBox1->currentIndex() == 1) {
        if (RadioButton1->isChecked())
            forms_.Form3->showModal();
        if (RadioButton2->isChecked())
            forms_.Form10->showModal();
    }
    if (ComboBox1->currentIndex() == 2) {
        if (RadioButton1->isChecked())
            forms_.Form8->showModal();
        if (RadioButton2->isChecked())
            forms_.Form11->showModal();
    }
}

void TForm1::RadioButton1DblClick() {
    // One past the last entry: the list is left with no entry selected.
    ComboBox1->setCurrentIndex(3);
}

void TForm1::Label3Click() {
    RadioButton2->setChecked(true);
}

void TForm1::Label4Click() {
    RadioButton2->setChecked(true);
}

void TForm1::N8Click() {
    close();
    forms_.Form6->close();
}

void TForm1::N12Click() {
    runHelpCommand();
}

void TForm1::About1Click() {
    forms_.Form7->showNonModal();
}
