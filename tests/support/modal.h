// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

namespace gui_test {

// What a test saw of one modal window when it became the active modal widget.
struct ModalRecord {
    QString objectName;
    QString title;
    // Message boxes only: their text, icon and buttons.
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standardButtons;
    qsizetype buttonCount = 0;
};

// While it lives, polls the active modal widget every millisecond; records each new one and
// answers it once, from the event loop, so an answer may itself open further modal windows.
// A message box gets its "OK" clicked; any other window gets the answer set for its object
// name, else the default answer. A modal window still open after a bounded number of polls
// fails the test and is rejected, so a test never hangs on it.
class ModalWatcher : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(QWidget& modal)>;

    explicit ModalWatcher(Answer defaultAnswer = closeWindow);

    void setAnswer(const QString& objectName, Answer answer);
    // A message box that offers `button` gets it clicked instead (a question's "Yes").
    void setBoxAnswer(QMessageBox::StandardButton button) { boxAnswer_ = button; }

    const std::vector<ModalRecord>& seen() const { return seen_; }
    QStringList seenNames() const;
    // The texts of the error boxes seen, in order.
    QStringList errorTexts() const;

    static void closeWindow(QWidget& modal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        QPointer<QWidget> widget;
        int polls = 0;
        bool forced = false;
    };

    void poll();
    void answer(QWidget& modal);
    void force(Watched& watched);

    Answer defaultAnswer_;
    QMessageBox::StandardButton boxAnswer_ = QMessageBox::Ok;
    std::map<QString, Answer> answers_;
    std::vector<ModalRecord> seen_;
    std::vector<Watched> open_;
    QTimer timer_;
};

// While it lives, counts Qt's messages that contain `text` (printing every message as before).
// One at a time.
class QtMessageCounter {
public:
    explicit QtMessageCounter(QString text);
    ~QtMessageCounter();
    QtMessageCounter(const QtMessageCounter&) = delete;
    QtMessageCounter& operator=(const QtMessageCounter&) = delete;

    int count() const { return count_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QString text_;
    int count_ = 0;
    QtMessageHandler previous_;
};

} // namespace gui_test
