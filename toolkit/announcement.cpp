// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/announcement.h"

#include <QAccessibleObject>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace toolkit {

namespace {

// A window's announcements: a notification that is never drawn, whose name is the latest
// message. Screen readers read a notification as it shows, wherever the focus is.
class Announcer : public QObject {
public:
    static constexpr const char* objectNameOfOne = "toolkit announcer";

    explicit Announcer(QWidget* window)
        : QObject(window) {
        setObjectName(objectNameOfOne);
    }

    static Announcer& of(QWidget* window) {
        for (QObject* child :
             window->findChildren<QObject*>(objectNameOfOne, Qt::FindDirectChildrenOnly))
            if (auto* announcer = dynamic_cast<Announcer*>(child))
                return *announcer;
        return *new Announcer(window);
    }

    // A source's newer message in the same turn replaces its older one.
    void add(const QObject* source, const QString& message) {
        if (pending_.empty())
            QTimer::singleShot(0, this, [this] { flush(); });
        const auto same = std::find_if(pending_.begin(), pending_.end(),
                                       [source](const auto& item) { return item.first == source; });
        if (same != pending_.end())
            same->second = message;
        else
            pending_.emplace_back(source, message);
    }
    const QString& message() const { return message_; }
    QWidget* window() const { return static_cast<QWidget*>(parent()); }

private:
    void flush();

    std::vector<std::pair<const QObject*, QString>> pending_;
    QString message_;
};

// Where the announcements stand: an application's status bar that is never drawn. Screen
// readers read a notification in a status bar by its message alone, without its role's name
// ("уведомление") before every message.
class AnnouncementBar : public QObject {
public:
    static constexpr const char* objectNameOfOne = "toolkit announcement bar";

    static AnnouncementBar& one() {
        if (auto* bar =
                qApp->findChild<AnnouncementBar*>(objectNameOfOne, Qt::FindDirectChildrenOnly))
            return *bar;
        return *new AnnouncementBar;
    }

private:
    AnnouncementBar()
        : QObject(qApp) {
        setObjectName(objectNameOfOne);
    }
};

class AnnouncementBarAccessible : public QAccessibleObject {
public:
    explicit AnnouncementBarAccessible(AnnouncementBar* bar)
        : QAccessibleObject(bar) {}

    static QAccessibleInterface* of(AnnouncementBar& bar) {
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&bar);
        if (interface == nullptr) {
            interface = new AnnouncementBarAccessible(&bar);
            QAccessible::registerAccessibleInterface(interface);
        }
        return interface;
    }

    // The application's, not a window's: a reader reads no window around it.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
};

class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        return AnnouncementBarAccessible::of(AnnouncementBar::one());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer()->message() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    Announcer* announcer() const { return static_cast<Announcer*>(object()); }
};

void Announcer::flush() {
    QStringList messages;
    for (const auto& [source, message] : pending_)
        messages << message;
    message_ = messages.join(". ");
    pending_.clear();
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(this);
    if (interface == nullptr) {
        interface = new AnnouncerAccessible(this);
        QAccessible::registerAccessibleInterface(interface);
    }
    // The name first, so that a reader's copy of it is the new message when it reads it.
    QAccessibleEvent named(interface, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(interface, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace

void announce(QWidget* source, const QString& message) {
    Announcer::of(source->window()).add(source, message);
}

QString lastAnnouncement(QWidget* window) {
    return Announcer::of(window).message();
}

} // namespace toolkit
