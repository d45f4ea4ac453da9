// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QWidget;

namespace toolkit {

// A key-press handler on a field: it sees every typed character (a code point; backspace as
// '\b', Enter as '\r') and drops it by setting it to 0. A key event that types several
// characters (a character beyond one UTF-16 unit, an input method's text) shows each to the
// handler and is dropped whole if any is dropped. Keys that type nothing (arrows, Delete, Home,
// Tab, Escape) and shortcuts (Ctrl+V ...) pass untouched, so paste works.
using KeyPressHandler = std::function<void(char32_t& key)>;

class KeyFilter : public QObject {
    Q_OBJECT
public:
    KeyFilter(QWidget* field, KeyPressHandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool refusesAny(const std::u32string& characters);

    KeyPressHandler handler_;
};

void installKeyPressHandler(QWidget* field, KeyPressHandler handler);

// The rule of a digit field's handler: drops every typed character but the digits `first` to
// `last` and backspace.
void keepDigits(char32_t& key, char32_t first = U'0', char32_t last = U'9');

} // namespace toolkit
