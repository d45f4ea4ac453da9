// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <utility>

class QWidget;

namespace toolkit {

inline const QString applicationTitle =
    QStringLiteral("Математическая модель оптического аттенюатора");

// The error box text: the message with a full stop appended unless it already ends with "."
// or a character that sorts before it.
QString errorBoxText(const QString& message);

// The modal error box of the event loop: stop icon, one "OK", the application title.
void showErrorBox(const QString& message);

// Runs a command; an error it raises ends it and is shown in the error box. No exception
// ever crosses the event loop.
void runGuarded(const std::function<void()>& command);

// A slot that runs `command` guarded, for connect().
template <class Command> auto guarded(Command command) {
    return [command = std::move(command)](auto&&...) { runGuarded(command); };
}

} // namespace toolkit
