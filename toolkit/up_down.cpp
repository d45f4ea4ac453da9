// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/up_down.h"

#include "core/conversion.h"
#include "core/errors.h"
#include "toolkit/announcement.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>
#include <algorithm>

namespace toolkit {

UpDown::UpDown(QWidget* parent, QLineEdit* buddy, int minimum, int maximum, int position)
    : QWidget(parent)
    , buddy_(buddy)
    , up_(new QToolButton(this))
    , down_(new QToolButton(this))
    , minimum_(minimum)
    , maximum_(maximum)
    , position_(position) {
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
    buddy_->installEventFilter(this);
}

int UpDown::currentPosition() const {
    try {
        return std::clamp(core::convertInteger(buddy_->text().toStdString()), minimum_, maximum_);
    } catch (const core::ConversionError&) {
        return position_;
    }
}

void UpDown::moveTo(int position) {
    position_ = std::clamp(position, minimum_, maximum_);
    buddy_->setText(QString::number(position_));
    // A screen reader reads a field's text only as it takes the focus: the step is announced.
    announce(buddy_,
             QStringList{buddy_->accessibleName(), buddy_->text(), buddy_->accessibleDescription()}
                 .join(' ')
                 .trimmed());
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            key == Qt::Key_Up ? stepUp() : stepDown();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int upperHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upperHeight);
    down_->setGeometry(0, upperHeight, width(), height() - upperHeight);
}

UpDown* addUpDown(QWidget* parent, QLineEdit* buddy, int left, int top, int width, int height,
                  int minimum, int maximum, int position) {
    auto* upDown = new UpDown(parent, buddy, minimum, maximum, position);
    upDown->setGeometry(left, top, width, height);
    return upDown;
}

} // namespace toolkit
