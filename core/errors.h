// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace core {

// Every error a command can raise; the event loop shows its message in the error box.
// Messages are UTF-8 and may hold NUL characters (a field's text): what() ends at the first of
// them, message() is the whole message.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message)
        : std::runtime_error(message)
        , message_(std::make_shared<const std::string>(message)) {}

    const std::string& message() const noexcept { return *message_; }

private:
    // Shared, so that copying the error cannot throw.
    std::shared_ptr<const std::string> message_;
};

enum class FaultKind { InvalidOperation, DivisionByZero, Overflow };

// A floating-point fault ("Invalid floating point operation", ...) or "Integer overflow".
class ArithmeticFault : public CommandError {
public:
    explicit ArithmeticFault(FaultKind kind);
    static ArithmeticFault integerOverflow();
    // True for "Integer overflow", which has no floating-point kind.
    bool isIntegerOverflow() const { return integerOverflow_; }

private:
    ArithmeticFault(const std::string& message, bool integerOverflow);
    bool integerOverflow_;
};

// A field text that does not convert to a number.
class ConversionError : public CommandError {
public:
    using CommandError::CommandError;
};

// A file that cannot be created or written.
class FileError : public CommandError {
public:
    using CommandError::CommandError;
};

} // namespace core
