// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A repeatable random user of the whole program: each turn of the event loop it does one thing to
// the window in front (a click, typed or pasted text, a key, a menu command, a list pick) or
// answers the modal box in front, until its events run out; then it closes what is open and
// ends the event loop.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace gui_test {

// What the user saw of one message box it answered.
struct BoxRecord {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttonCount = 0;
    QString buttonText;
};

class RandomUser : public QObject {
    Q_OBJECT
public:
    // `sequence` picks one repeatable run of events.
    RandomUser(unsigned sequence, int eventCount);

    // Runs before every event: the caller's invariants.
    void setCheck(std::function<void()> check) { check_ = std::move(check); }
    // Widgets never touched (the folder controls, which reach the real file system).
    void setProtectedWidgets(std::vector<QWidget*> widgets);

    // Commands that end the program: used only now and then, so the runs reach the task windows.
    void setRarelyUsed(std::vector<QObject*> controls);

    // Starts acting from the running event loop.
    void start();
    bool done() const { return remaining_ <= 0 && !gaveUp_; }
    // A hang or a window the wind-down cannot close ended the run with a failure.
    bool gaveUp() const { return gaveUp_; }
    int eventsDone() const { return eventCount_ - remaining_; }
    const std::vector<BoxRecord>& boxes() const { return boxes_; }
    // The object names of the modal windows it acted in.
    const QStringList& modalWindowsSeen() const { return modalWindowsSeen_; }

private:
    void turn();
    void scheduleTurn();
    void stall();
    // Ends the run as a failure: no further events.
    void giveUp(const std::string& reason);
    void windDown();
    void leaveByDefaultButton(QWidget& window);
    static std::string describe(const QWidget& window);
    void act();
    void actIn(QWidget& window);
    void answerBox(QMessageBox& box);
    void clickThroughWindow(QWidget& target, bool twice);
    void typeInto(QWidget& field);
    void pasteInto(QWidget& field);
    void pressKey(QWidget& target);
    void triggerMenuItem(QWidget& window);
    void pickFromList(QWidget& list);

    bool isProtected(const QWidget& widget) const;
    bool skipsRarelyUsed(const QObject* control);
    std::vector<QWidget*> usableWidgets(QWidget& window) const;
    QString randomText(bool forPasting);
    int below(int bound);
    bool chance(int percent) { return below(100) < percent; }

    std::mt19937 random_;
    const int eventCount_;
    int remaining_;
    bool turnPending_ = false;
    bool gaveUp_ = false;
    int windDownTurns_ = 0;
    std::function<void()> check_;
    std::vector<QPointer<QWidget>> protected_;
    std::vector<QPointer<QObject>> rarelyUsed_;
    std::vector<BoxRecord> boxes_;
    QStringList modalWindowsSeen_;
    QTimer watchdog_;
};

} // namespace gui_test
