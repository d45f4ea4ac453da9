// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/key_filter.h"

#include "toolkit/guard.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <string>

namespace toolkit {

namespace {

constexpr char32_t backspace = U'\b';
constexpr char32_t enter = U'\r';

bool isTypedCharacter(char32_t character) {
    return character == backspace || character == enter || (character >= 0x20 && character != 0x7f);
}

// The characters a key event types; none for shortcuts and keys such as Tab or Escape.
std::u32string typedCharacters(const QKeyEvent& event) {
    constexpr auto shortcutModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((event.modifiers() & shortcutModifiers) != 0)
        return {};
    const QList<uint> codePoints = event.text().toUcs4();
    std::u32string characters(codePoints.begin(), codePoints.end());
    if (std::none_of(characters.begin(), characters.end(), isTypedCharacter))
        return {};
    return characters;
}

} // namespace

KeyFilter::KeyFilter(QWidget* field, KeyPressHandler handler)
    : QObject(field)
    , handler_(std::move(handler)) {
    field->installEventFilter(this);
}

bool KeyFilter::refusesAny(const std::u32string& characters) {
    return std::any_of(characters.begin(), characters.end(), [this](char32_t character) {
        char32_t key = character;
        runGuarded([&] { handler_(key); });
        return key == 0;
    });
}

bool KeyFilter::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const std::u32string characters = typedCharacters(*static_cast<QKeyEvent*>(event));
    return !characters.empty() && refusesAny(characters);
}

void installKeyPressHandler(QWidget* field, KeyPressHandler handler) {
    new KeyFilter(field, std::move(handler));
}

void keepDigits(char32_t& key, char32_t first, char32_t last) {
    if (!(key >= first && key <= last) && key != backspace)
        key = 0;
}

} // namespace toolkit
