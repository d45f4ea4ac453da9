// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pieces of what a task's run hands back to its window or to the command line.

#include "core/errors.h"
#include "tasks/messages.h"
#include "tasks/task_texts.h"

#include <optional>
#include <string>
#include <vector>

namespace tasks {

// A box a window shows of its own before it reports.
enum class Notice {
    None,
    FibreKind,            // the fibre kind notice, "Выберите вид волокна !"
    OffsetBeyondDiameter, // the warning box "Warning", offsetBeyondDiameterWarning
};

// Why a parameter window's command silently did nothing.
enum class Refusal {
    None,
    ZeroAttenuationOrRadius,
    NoFibreKind,
};

// Runs `steps`, which build the outcome; an error they raise (a conversion error, a fault)
// gives instead an outcome that holds only the error box's text.
template <class Outcome, class Steps> Outcome stoppedAtError(Steps steps) {
    try {
        return steps();
    } catch (const core::CommandError& error) {
        Outcome outcome;
        outcome.error = errorBoxText(error.message());
        return outcome;
    }
}

} // namespace tasks
