#include "toolkit/key_filter.h"

#include "toolkit/guard.h"

#include <QKeyEvent>
#include <QWidget>

namespace toolkit {

namespace {

constexpr char16_t backspace = u'\b';
constexpr char16_t enter = u'\r';

bool isTypedCharacter(const QKeyEvent& event) {
    constexpr auto shortcutModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((event.modifiers() & shortcutModifiers) != 0 || event.text().size() != 1)
        return false;
    const QChar character = event.text().front();
    return character == backspace || character == enter ||
           (character.unicode() >= 0x20 && character.unicode() != 0x7f);
}

} // namespace

KeyFilter::KeyFilter(QWidget* field, KeyPressHandler handler)
    : QObject(field)
    , handler_(std::move(handler)) {
    field->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& keyEvent = *static_cast<QKeyEvent*>(event);
    if (!isTypedCharacter(keyEvent))
        return false;
    QChar key = keyEvent.text().front();
    runGuarded([&] { handler_(key); });
    return key.isNull();
}

void installKeyPressHandler(QWidget* field, KeyPressHandler handler) {
    new KeyFilter(field, std::move(handler));
}

} // namespace toolkit
