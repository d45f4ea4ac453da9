#pragma once

#include <QChar>
#include <QObject>
#include <functional>

class QWidget;

namespace toolkit {

// A key-press handler on a field: it sees every typed character (backspace as '\b', Enter as
// '\r') and drops it by setting it to QChar(). Keys that type nothing (arrows, Delete, Home,
// Tab, Escape) and shortcuts (Ctrl+V ...) pass untouched, so paste works.
using KeyPressHandler = std::function<void(QChar& key)>;

class KeyFilter : public QObject {
    Q_OBJECT
public:
    KeyFilter(QWidget* field, KeyPressHandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyPressHandler handler_;
};

void installKeyPressHandler(QWidget* field, KeyPressHandler handler);

} // namespace toolkit
