// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The intro window: the first window shown and the application's main window; closing it ends
// the process.
#include "app/Unit6.h"

#include "app/Unit1.h"
#include "app/forms.h"
#include "toolkit/accessibility.h"

#include <QCoreApplication>

using namespace toolkit;

TForm6::TForm6(Forms& forms)
    : Form({.name = "Form6",
            .caption = applicationTitle,
            .clientWidth = 620,
            .clientHeight = 418,
            .left = 228,
            .top = 160,
            .borderIcons = BorderIcon::SystemMenu})
    , forms_(forms) {
    QWidget* area = client();
    const QFont text = pixelFont(13);
    Image1 = addPicture(area, 0, 0, 620, 418, ":/pictures/main_background.jpg");
    Label5 =
        addLabel(area, 40, 48, applicationTitle, pixelFont(19, {.bold = true, .italic = true}));
    Label1 = addLabel(area, 72, 160, "Программа предназначена", text);
    Label2 = addLabel(area, 264, 160, "для расчета потерь,", text);
    Label3 = addLabel(area, 72, 184, "возникающих в оптических", text);
    Label4 = addLabel(area, 72, 208, "соединителях (аттенюаторах).", text);
    readAsOneText(Label1, {Label2, Label3, Label4});
    BitBtn1 = addBitButton(area, 104, 264, 75, 25, "Ok", StandardPicture::Ok);
    BitBtn2 = addBitButton(area, 544, 360, 67, 25, "Exit", StandardPicture::Abort);
    BitBtn1->setDefault(true);

    on(BitBtn1, &QPushButton::clicked, &TForm6::BitBtn1Click);
    on(BitBtn2, &QPushButton::clicked, &TForm6::BitBtn2Click);
    connect(this, &QDialog::finished, this, [] { QCoreApplication::exit(0); });
}

void TForm6::BitBtn1Click() {
    forms_.Form1->showNonModal();
}

void TForm6::BitBtn2Click() {
    close();
}
