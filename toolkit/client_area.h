// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace toolkit {

// The area below a form's menu bar that holds the form's controls. Assistive technology lists
// its controls, leaving out decoration.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

} // namespace toolkit
