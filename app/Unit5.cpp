// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fibre kind notice "Выберите вид волокна !", shown modally; left only by its "OK" (or Enter).
#include "app/Unit5.h"

#include "toolkit/accessibility.h"

#include <QCloseEvent>

using namespace toolkit;

TForm5::TForm5()
    : Form({.name = "Form5",
            .caption = {},
            .clientWidth = 313,
            .clientHeight = 105,
            .left = 388,
            .top = 392,
            .borderIcons = {},
            .style = FrameStyle::ToolWindow}) {
    QWidget* area = client();
    Image2 = addPicture(area, 0, 0, 313, 105, ":/pictures/notice_background.jpg");
    Image1 = addPicture(area, 8, 16, 65, 65, ":/pictures/notice_icon.png");
    Label1 = addLabel(area, 80, 24, "Выберите вид волокна !",
                      pixelFont("Arial", 19, {.italic = true, .underline = true}));
    Label1->setStyleSheet("color: red;");
    // Without a caption the notice is read as its message.
    nameByCaption(this, Label1);
    BitBtn1 = addBitButton(area, 152, 64, 75, 25, "OK", StandardPicture::Ok);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm5::closeEvent(QCloseEvent* event) {
    // Without a close box the notice is left only by its button.
    if (isVisible())
        event->ignore();
}
