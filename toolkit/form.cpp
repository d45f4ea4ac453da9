// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include "toolkit/accessibility.h"
#include "toolkit/announcement.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace toolkit {

namespace {

Qt::WindowFlags frameFlags(const FrameDesign& design) {
    Qt::WindowFlags flags = design.style == FrameStyle::ToolWindow ? Qt::Tool : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design.borderIcons.testFlag(BorderIcon::SystemMenu))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.borderIcons.testFlag(BorderIcon::Minimize))
        flags |= Qt::WindowMinimizeButtonHint;
    if (design.borderIcons.testFlag(BorderIcon::Maximize))
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// The desktop's menu bar font with every property set, so that a window's own small font never
// reaches its menu bar. (The drop-down menus are windows of their own and take the desktop's
// menu font anyway.)
QFont desktopMenuBarFont() {
    QFont font = QApplication::font("QMenuBar");
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// The nearest value to `wanted` from `lowest` to `highest`; `lowest` if they cross.
int nearestWithin(int wanted, int lowest, int highest) {
    return std::max(lowest, std::min(wanted, highest));
}

} // namespace

Form::Form(const FrameDesign& design, QWidget* parent)
    : QDialog(parent, frameFlags(design))
    // Qt keeps the first accessible interface it makes for a widget, so the toolkit's own are
    // installed before the first control exists.
    , client_((installAccessibleInterfaces(), new ClientArea(this))) {
    setObjectName(design.name);
    // Qt shows the application name for an empty title; a blank keeps the caption empty.
    setWindowTitle(design.caption.isEmpty() ? QStringLiteral(" ") : design.caption);
    if (design.hasMenu) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuBar_->setFont(desktopMenuBarFont());
        menuBar_->installEventFilter(this);
        connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this, &Form::enterMenuBar);
    }
    client_->resize(design.clientWidth, design.clientHeight);
    placeClientBelowMenu();
    move(design.left, design.top);
}

int Form::menuHeight() const {
    return menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
}

void Form::placeClientBelowMenu() {
    if (menuBar_ != nullptr)
        menuBar_->setGeometry(0, 0, client_->width(), menuHeight());
    client_->move(0, menuHeight());
    setFixedSize(client_->width(), client_->height() + menuHeight());
}

void Form::showEvent(QShowEvent* event) {
    // Before the window reaches the screen, its frame's margins known.
    if (!event->spontaneous())
        fitIntoScreen();
    QDialog::showEvent(event);
}

void Form::fitIntoScreen() {
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (screen == nullptr)
        screen = this->screen();
    const QRect available = screen->availableGeometry();
    const QMargins frame = windowHandle()->frameMargins();
    const QSize room = available.size().shrunkBy(frame);
    const QSize designed(client_->width(), client_->height() + menuHeight());
    if (designed.width() <= room.width() && designed.height() <= room.height())
        unscrollClient();
    else
        scrollClientWithin(designed, room);
    // The frame where it was put, or as near to it as keeps it whole on the screen.
    const QRect placed(pos(), size().grownBy(frame));
    if (available.contains(placed))
        return;
    move(nearestWithin(placed.x(), available.left(), available.right() + 1 - placed.width()),
         nearestWithin(placed.y(), available.top(), available.bottom() + 1 - placed.height()));
}

void Form::scrollClientWithin(QSize designed, QSize room) {
    if (scrollArea_ == nullptr) {
        scrollArea_ = new QScrollArea(this);
        scrollArea_->setObjectName(QStringLiteral("clientScrollArea"));
        scrollArea_->setFrameShape(QFrame::NoFrame);
        // Tab goes on through the controls, and the scroll area brings each into view.
        scrollArea_->setFocusPolicy(Qt::NoFocus);
        scrollArea_->setWidget(client_);
        // The client's own ground shows, as it does unscrolled.
        client_->setAutoFillBackground(false);
        scrollArea_->show();
    }
    // A scroll bar in one direction takes room from the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool down = designed.height() > room.height() ||
                      (designed.width() > room.width() && designed.height() + bar > room.height());
    const bool across =
        designed.width() > room.width() || (down && designed.width() + bar > room.width());
    const QSize scrolled(std::min(room.width(), designed.width() + (down ? bar : 0)),
                         std::min(room.height(), designed.height() + (across ? bar : 0)));
    scrollArea_->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scrollArea_->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    if (menuBar_ != nullptr)
        menuBar_->setGeometry(0, 0, scrolled.width(), menuHeight());
    scrollArea_->setGeometry(0, menuHeight(), scrolled.width(), scrolled.height() - menuHeight());
    setFixedSize(scrolled);
}

void Form::unscrollClient() {
    if (scrollArea_ == nullptr)
        return;
    scrollArea_->takeWidget();
    client_->setParent(this);
    client_->show();
    delete scrollArea_;
    scrollArea_ = nullptr;
    placeClientBelowMenu();
}

QMenu* Form::addMenu(const QString& caption) {
    QMenu* menu = menuBar_->addMenu(caption);
    connect(menu, &QMenu::aboutToHide, this, &Form::leaveMenuBarOnceClosed);
    // Right or Left opens the next menu with its first item chosen, and a screen reader reads
    // the item alone: the menu's name is announced.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        if (menuClosedThisTurn_)
            announce(menuBar_, menu->title());
    });
    placeClientBelowMenu();
    return menu;
}

QAction* Form::addMenuItem(QMenu* menu, const QString& caption) {
    return menu->addAction(caption);
}

void Form::runOnF1(QAction* helpItem) {
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, helpItem, &QAction::trigger);
}

void Form::enterMenuBar() {
    if (menuBar_->actions().isEmpty())
        return;
    // F10 again, in the menu bar, keeps the control to return to.
    if (QApplication::focusWidget() != menuBar_)
        focusBeforeMenuBar_ = QApplication::focusWidget();
    // The menu bar holds the focus while its menus are open, as after Alt: moving from menu to
    // menu then never hands the focus back to the control in between, which a screen reader
    // would read instead of the menu's name.
    menuBar_->setFocus(Qt::MenuBarFocusReason);
    menuBar_->setActiveAction(menuBar_->actions().first());
}

void Form::leaveMenuBarOnceClosed() {
    // A menu hides before the next one opens; after an item or a click elsewhere none opens and
    // the menu bar is left. A menu closed by Escape keeps the menu bar active (see eventFilter).
    menuClosedThisTurn_ = true;
    QTimer::singleShot(0, this, [this] {
        menuClosedThisTurn_ = false;
        if (QApplication::activePopupWidget() == nullptr && menuBar_->activeAction() == nullptr &&
            focusWidget() == menuBar_ && focusBeforeMenuBar_ != nullptr)
            focusBeforeMenuBar_->setFocus(Qt::MenuBarFocusReason);
    });
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    // A menu closed by Escape leaves the menu bar focused; a second Escape leaves it.
    if (watched == menuBar_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        menuBar_->setActiveAction(nullptr);
        if (focusBeforeMenuBar_ != nullptr)
            focusBeforeMenuBar_->setFocus(Qt::MenuBarFocusReason);
        else
            menuBar_->clearFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Form::showNonModal() {
    show();
    raise();
    activateWindow();
}

int Form::showModal() {
    // A second exec while the first one is still returning would only be refused by Qt.
    if (showingModally_) {
        if (!isVisible())
            showAgain_ = true;
        return QDialog::Rejected;
    }
    showingModally_ = true;
    int result = QDialog::Rejected;
    do {
        showAgain_ = false;
        result = exec();
    } while (showAgain_);
    showingModally_ = false;
    return result;
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace toolkit
