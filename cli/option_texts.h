// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the pieces of attenuator-cli hand each other: a command's option texts, the outcome of
// its run and the two ways it fails.

#include "cli/command_table.h"
#include "tasks/task_descriptor.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A usage error: the arguments are not a command line of this program.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a window shows in a message box of its own, or refuses silently, or its error box:
// written as it stands.
using Notice = tasks::CommandNotice;
// What a command prints, and the report buffer it leaves when it writes one.
using Outcome = tasks::CommandOutcome;

constexpr std::string_view noReportRefusal =
    "--report: эта команда с этими параметрами не пишет отчёт";

// The texts of one command's options, each preset to its window's initial text.
class OptionTexts final : public tasks::OptionValues {
public:
    struct Slot {
        const OptionEntry* entry;
        std::string text;
        bool given = false;
    };

    void add(const OptionEntry& entry) {
        slots_.push_back({.entry = &entry, .text = std::string(entry.defaultValue)});
    }
    const std::string& text(std::string_view name) const override { return slot(name).text; }
    bool given(std::string_view name) const override { return slot(name).given; }

    bool offers(std::string_view name) const {
        return std::any_of(slots_.begin(), slots_.end(),
                           [&](const Slot& each) { return each.entry->name == name; });
    }
    // The option of this name, or none.
    Slot* find(std::string_view name) {
        for (Slot& each : slots_)
            if (each.entry->name == name)
                return &each;
        return nullptr;
    }
    // The options whose names begin with `prefix`.
    std::vector<Slot*> startingWith(std::string_view prefix) {
        std::vector<Slot*> found;
        for (Slot& each : slots_)
            if (each.entry->name.starts_with(prefix))
                found.push_back(&each);
        return found;
    }
    const std::vector<Slot>& slots() const { return slots_; }

private:
    const Slot& slot(std::string_view name) const {
        for (const Slot& each : slots_)
            if (each.entry->name == name)
                return each;
        throw std::logic_error("no option --" + std::string(name));
    }

    std::vector<Slot> slots_;
};

} // namespace cli
