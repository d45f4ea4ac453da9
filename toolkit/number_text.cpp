#include "toolkit/number_text.h"

#include "core/conversion.h"
#include "core/number_format.h"

#include <QLocale>

namespace toolkit {

NumberText::NumberText(QString decimalSeparator)
    : separator_(std::move(decimalSeparator))
    , separatorUtf8_(separator_.toStdString()) {}

NumberText NumberText::fromSystemLocale() {
    return NumberText(QLocale::system().decimalPoint());
}

QString NumberText::format(double value) const {
    return QString::fromStdString(core::formatGeneral(value, separatorUtf8_));
}

std::int32_t NumberText::toInteger(const QString& text) const {
    return core::convertInteger(text.toStdString());
}

double NumberText::toFloat(const QString& text) const {
    return core::convertFloat(text.toStdString(), separatorUtf8_);
}

} // namespace toolkit
