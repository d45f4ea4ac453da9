// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/guard.h"

#include "core/errors.h"
#include "toolkit/accessibility.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <exception>
#include <string>

namespace toolkit {

namespace {

// The part of the screen that the text of an error box may take.
QSize textRoom(const QWidget& box) {
    // A box without a screen is measured against the primary one. An available area of 1920 x 1040
    // leaves 960 x 520 for the text.
    const QScreen* screen =
        box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    const QSize available = screen->availableGeometry().size();
    return {available.width() / 2, available.height() / 2};
}

// Wrapping happens only between words, so one long word, such as a path, can exceed the width even
// when the height is small.
bool fitsInALabel(const QString& text, const QFont& font, QSize room) {
    const QRect wrapped = QFontMetrics(font).boundingRect(QRect(QPoint(), QSize(room.width(), 0)),
                                                          Qt::TextWordWrap, text);
    return wrapped.width() <= room.width() && wrapped.height() <= room.height();
}

// Shows the box's text in a read-only view of the given size instead of its label: wrapped,
// anywhere inside a word wider than the view, and scrollable.
void showTextScrollable(QMessageBox& box, QSize room) {
    // This is the name Qt gives the text label inside a message box. If it is not found, the box
    // keeps its normal look.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr)
        return;
    auto* view = new QPlainTextEdit(box.text(), &box);
    view->setReadOnly(true);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setFixedSize(room);
    view->setAccessibleName(box.windowTitle());
    box.layout()->replaceWidget(label, view);
    // replaceWidget takes the label out of the layout but leaves it a child of the box, so it must
    // be hidden.
    label->hide();
}

} // namespace

QString errorBoxText(const QString& message) {
    // Compares character codes: "failed" gains a full stop, while text ending in '.', '!' or ')'
    // stays as it is, as does an empty message.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, applicationTitle, QString(), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setText(errorBoxText(message));
    const QSize room = textRoom(box);
    if (!fitsInALabel(box.text(), box.font(), room))
        showTextScrollable(box, room);
    describeByText(box);
    box.exec();
}

void runGuarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const core::CommandError& error) {
        // The length is passed along, so a null character inside the message does not cut it
        // short.
        const std::string& message = error.message();
        showErrorBox(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    } catch (const std::exception& error) {
        showErrorBox(QString::fromUtf8(error.what()));
    }
}

} // namespace toolkit
