// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About window, shown without blocking from the main window's "?" menu.
#include "app/Unit7.h"

#include "toolkit/accessibility.h"

#include <QKeyEvent>

using namespace toolkit;

TForm7::TForm7()
    : Form({.name = "Form7",
            .caption = "About",
            .clientWidth = 512,
            .clientHeight = 384,
            .left = 283,
            .top = 170,
            .borderIcons = BorderIcon::SystemMenu | BorderIcon::Minimize | BorderIcon::Maximize}) {
    QWidget* area = client();
    const FontStyle emphasis{.bold = true, .italic = true};
    Image1 = addPicture(area, 0, 0, 512, 384, ":/pictures/about_background.jpg");
    Label1 = addLabel(area, 16, 32, applicationTitle, pixelFont("Comic Sans MS", 19, emphasis));
    Label2 = addLabel(area, 104, 104, "Автор", pixelFont("Palatino Linotype", 16, emphasis));
    Label3 = addLabel(area, 176, 104, "Команда проекта «Аттенюатор»", pixelFont(16, emphasis));
    Label1->shrinkToWidth(512 - 2 * 16);
    for (Label* label : {Label1, Label2, Label3})
        label->setStyleSheet("color: white;");
    Image2 = addPicture(area, 352, 352, 145, 25, ":/pictures/about_inscription.png");
    nameByCaption(Label3, Label2);
    describePicture(Image2, "Версия 1.0 © 2026");
    Button1 = addButton(area, 232, 304, 75, 25, "OK", font());
    Button1->setDefault(true);
    on(Button1, &QPushButton::clicked, &TForm7::Button1Click);
}

void TForm7::keyPressEvent(QKeyEvent* event) {
    // A window that only informs closes on Escape as its OK does.
    if (event->key() == Qt::Key_Escape) {
        Button1->click();
        return;
    }
    Form::keyPressEvent(event);
}

void TForm7::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    announce(this, Image2->accessibleDescription());
}

void TForm7::Button1Click() {
    close();
}
