#include "toolkit/form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>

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

} // namespace

Form::Form(const FrameDesign& design, QWidget* parent)
    : QDialog(parent, frameFlags(design))
    , client_(new QWidget(this)) {
    setWindowTitle(design.caption);
    int menuHeight = 0;
    if (design.hasMenu) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuHeight = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, design.clientWidth, menuHeight);
    }
    client_->setGeometry(0, menuHeight, design.clientWidth, design.clientHeight);
    setFixedSize(design.clientWidth, design.clientHeight + menuHeight);
    move(design.left, design.top);
}

QMenu* Form::addMenu(const QString& caption) {
    return menuBar_->addMenu(caption);
}

QAction* Form::addMenuItem(QMenu* menu, const QString& caption) {
    return menu->addAction(caption);
}

QLabel* Form::setBackground(const QString& resource, int width, int height) {
    auto* picture = new QLabel(client_);
    picture->setGeometry(0, 0, width, height);
    picture->setPixmap(QPixmap(resource));
    picture->lower();
    return picture;
}

void Form::showNonModal() {
    show();
    raise();
    activateWindow();
}

int Form::showModal() {
    return exec();
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace toolkit
