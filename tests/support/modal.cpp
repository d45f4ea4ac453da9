// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace gui_test {

namespace {

// Finds modal windows from a timer, which keeps firing in the nested event loop of a blocking
// dialog and so reaches the window while its opener still waits. A new window is recorded, put on
// open_ and answered by a queued call; hiding or deleting it takes it off, so showing it again
// counts as new. Message counting is separate: Qt's message handler is a plain function without
// user data, so this pointer leads it to the live counter.
QtMessageCounter* activeCounter = nullptr;

// About five seconds of polling: far more than any answer takes, far less than a hung run.
constexpr int pollLimit = 5000;

ModalRecord recordOf(const QWidget& modal) {
    ModalRecord record;
    record.objectName = modal.objectName();
    record.title = modal.windowTitle();
    if (const auto* box = qobject_cast<const QMessageBox*>(&modal)) {
        record.text = box->text();
        record.icon = box->icon();
        record.standardButtons = box->standardButtons();
        record.buttonCount = box->buttons().size();
    }
    return record;
}

void clickOk(QMessageBox& box) {
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    // A box without OK falls back to its default button, and one with neither is rejected, so it
    // closes either way.
    if (ok == nullptr)
        ok = box.defaultButton();
    if (ok == nullptr) {
        box.reject();
        return;
    }
    QTest::mouseClick(ok, Qt::LeftButton);
}

} // namespace

ModalWatcher::ModalWatcher(Answer defaultAnswer)
    : defaultAnswer_(std::move(defaultAnswer)) {
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::poll);
    timer_.start();
}

void ModalWatcher::setAnswer(const QString& objectName, Answer answer) {
    answers_[objectName] = std::move(answer);
}

QStringList ModalWatcher::seenNames() const {
    QStringList names;
    for (const ModalRecord& record : seen_)
        names.append(record.objectName);
    return names;
}

QStringList ModalWatcher::errorTexts() const {
    QStringList texts;
    for (const ModalRecord& record : seen_) {
        if (record.objectName == "ErrorBox")
            texts.append(record.text);
    }
    return texts;
}

void ModalWatcher::closeWindow(QWidget& modal) {
    modal.close();
}

bool ModalWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        // Once off the list, the same widget shown again is recorded and answered afresh.
        std::erase_if(open_, [&](const Watched& open) { return open.widget == watched; });
        watched->removeEventFilter(this);
    }
    return false;
}

void ModalWatcher::poll() {
    // A deleted window leaves a null pointer behind.
    std::erase_if(open_, [](const Watched& open) { return open.widget.isNull(); });
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return;
    const auto known = std::find_if(open_.begin(), open_.end(),
                                    [&](const Watched& open) { return open.widget == modal; });
    if (known != open_.end()) {
        // Only the active modal window ages; one waiting behind another keeps its count. The
        // 5001st poll after discovery forces it, and the flag keeps the failure from being
        // reported twice.
        if (++known->polls > pollLimit && !known->forced)
            force(*known);
        return;
    }
    seen_.push_back(recordOf(*modal));
    // Listed before it is answered, so polls that run during the answer find it known.
    open_.push_back({.widget = modal});
    modal->installEventFilter(this);
    // Queued so that poll returns first: Qt does not fire a timer again while its slot is running,
    // so an answer that opened another modal window from here would stop the polling.
    QMetaObject::invokeMethod(
        this,
        [this, target = QPointer<QWidget>(modal)] {
            // The window may have closed or been deleted before the queued call runs.
            if (target && target->isVisible())
                answer(*target);
        },
        Qt::QueuedConnection);
}

void ModalWatcher::answer(QWidget& modal) {
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        if (QAbstractButton* chosen = box->button(boxAnswer_))
            QTest::mouseClick(chosen, Qt::LeftButton);
        else
            clickOk(*box);
        return;
    }
    const auto own = answers_.find(modal.objectName());
    (own != answers_.end() ? own->second : defaultAnswer_)(modal);
}

void ModalWatcher::force(Watched& watched) {
    // Set first, because hiding the window below erases the element this reference points to.
    watched.forced = true;
    // Hiding the window drops it from open_, so hold it by its own pointer from here on.
    const QPointer<QWidget> modal = watched.widget;
    ADD_FAILURE() << "modal window \"" << modal->objectName().toStdString() << "\" was left open";
    if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
        dialog->reject();
    // An overridden reject() may leave the dialog open, and a modal window need not be a QDialog.
    if (modal && modal->isVisible())
        modal->hide();
}

QtMessageCounter::QtMessageCounter(QString text)
    : text_(std::move(text))
    , previous_(qInstallMessageHandler(&QtMessageCounter::handle)) {
    activeCounter = this;
}

QtMessageCounter::~QtMessageCounter() {
    // The old handler goes back before the pointer is cleared, since handle() dereferences it
    // unchecked.
    qInstallMessageHandler(previous_);
    activeCounter = nullptr;
}

void QtMessageCounter::handle(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    // A message counts once, however often the text occurs in it.
    if (message.contains(activeCounter->text_))
        ++activeCounter->count_;
    if (activeCounter->previous_ != nullptr)
        activeCounter->previous_(type, context, message);
}

} // namespace gui_test
