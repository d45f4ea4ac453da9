// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for start-up: a bare Qt dialog with one label (or none, with --empty).
#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    if (argc < 2 || std::strcmp(argv[1], "--empty") != 0)
        new QLabel(QStringLiteral("Математическая модель оптического аттенюатора"), &dialog);
    dialog.show();
    return QApplication::exec();
}
