// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/client_area.h"
#include "toolkit/guard.h"

#include <QDialog>
#include <QFlags>
#include <QPointer>

class QLabel;
class QMenuBar;
class QScrollArea;
class QMenu;
class QAction;

namespace toolkit {

enum class BorderIcon {
    SystemMenu = 0x1, // the close box
    Minimize = 0x2,
    Maximize = 0x4,
};
Q_DECLARE_FLAGS(BorderIcons, BorderIcon)

enum class FrameStyle { Normal, ToolWindow };

struct FrameDesign {
    QString name; // the instance name, "Form1" ... "Form12"
    QString caption;
    int clientWidth;
    int clientHeight;
    int left;
    int top;
    BorderIcons borderIcons;
    FrameStyle style = FrameStyle::Normal;
    bool hasMenu = false;
};

// A window of fixed client size at its designed position. Controls are children of client();
// an optional menu bar stands above the client area. Escape never closes a form; the close box
// hides it and ends a modal showing. F10 moves the focus into the menu bar (its first menu
// opened) and Escape leaves it again. A form that would reach beyond its screen's free area
// (a large scale on a small screen) is moved into it when shown, and where even that is not
// enough, its client area is scrolled within it.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(const FrameDesign& design, QWidget* parent = nullptr);

    QWidget* client() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }
    QMenu* addMenu(const QString& caption);
    QAction* addMenuItem(QMenu* menu, const QString& caption);
    // F1 runs the help item while the form is active; the menu shows no shortcut for it.
    void runOnF1(QAction* helpItem);

    // Shows without blocking; an already shown form comes to the front.
    void showNonModal();
    // Shows modally; returns when the form is closed. Asked while an earlier showing has closed
    // but its exec is still returning, it shows the form again once that showing has ended;
    // asked while a modal showing is on screen, it returns at once.
    int showModal();
    // Whether the client area is scrolled, the form being larger than its screen's free area.
    bool scrollsClient() const { return scrollArea_ != nullptr; }

protected:
    // Connects a control's signal to a handler of the window, always through the guard.
    template <class Sender, class Signal, class Window>
    void on(Sender* sender, Signal signal, void (Window::*handler)()) {
        auto* window = static_cast<Window*>(this);
        connect(sender, signal, this, guarded([window, handler] { (window->*handler)(); }));
    }

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int menuHeight() const;
    void placeClientBelowMenu();
    void enterMenuBar();
    void leaveMenuBarOnceClosed();
    void fitIntoScreen();
    void scrollClientWithin(QSize designed, QSize room);
    void unscrollClient();

    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    // Where Escape in the menu bar returns the focus.
    QPointer<QWidget> focusBeforeMenuBar_;
    // A menu of the menu bar has closed in this turn of the event loop: one opening now is the
    // next one along the bar.
    bool menuClosedThisTurn_ = false;
    bool showingModally_ = false;
    bool showAgain_ = false;
};

} // namespace toolkit

Q_DECLARE_OPERATORS_FOR_FLAGS(toolkit::BorderIcons)
