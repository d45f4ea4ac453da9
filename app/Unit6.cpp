#include "app/Unit6.h"

#include "app/Unit1.h"
#include "app/forms.h"
#include "toolkit/guard.h"

#include <QCoreApplication>

using namespace toolkit;

TForm6::TForm6(Forms& forms)
    : Form({.caption = applicationTitle,
            .clientWidth = 620,
            .clientHeight = 418,
            .left = 228,
            .top = 160,
            .borderIcons = BorderIcon::SystemMenu})
    , forms_(forms) {
    setObjectName("Form6");
    QWidget* area = client();
    const QFont text = pixelFont(13);
    Image1 = addPicture(area, 0, 0, 620, 418, ":/pictures/main_background.jpg");
    Label5 =
        addLabel(area, 40, 48, applicationTitle, pixelFont(19, {.bold = true, .italic = true}));
    Label1 = addLabel(area, 72, 160, "Программа предназначена", text);
    Label2 = addLabel(area, 264, 160, "для расчета потерь,", text);
    Label3 = addLabel(area, 72, 184, "возникающих в оптических", text);
    Label4 = addLabel(area, 72, 208, "соединителях (аттенюаторах).", text);
    BitBtn1 = addBitButton(area, 104, 264, 75, 25, "Ok", StandardPicture::Ok);
    BitBtn2 = addBitButton(area, 544, 360, 67, 25, "Exit", StandardPicture::Abort);
    BitBtn1->setDefault(true);

    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this] { BitBtn2Click(); }));
    connect(this, &QDialog::finished, this, [] { QCoreApplication::exit(0); });
}

void TForm6::BitBtn1Click() {
    forms_.Form1->showNonModal();
}

void TForm6::BitBtn2Click() {
    close();
}
