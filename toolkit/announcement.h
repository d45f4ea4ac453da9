// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Announcements to screen readers: a window's messages read without the focus moving.

#include <QString>

class QWidget;

namespace toolkit {

// Has a screen reader announce `message` without the focus moving. The messages of one turn of
// the event loop are read together, in order, once it has finished; of several from one source
// the last.
void announce(QWidget* source, const QString& message);
// What `window` announced last, once read; empty before its first announcement.
QString lastAnnouncement(QWidget* window);

} // namespace toolkit
