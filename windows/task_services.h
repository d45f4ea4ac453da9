// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the task windows reach outside themselves. Declared here, next to the windows, and
// implemented once by the application shell, which creates every window. A window hands over
// what it wants saved or drawn; it never drives the save dialog or the graph window itself.

#include "output/save_target.h"

class QWidget;
struct GraphSource;
namespace toolkit {
class NumberText;
class ReportBuffer;
} // namespace toolkit

class TaskServices {
public:
    // The decimal separator of every conversion and formatted value.
    virtual const toolkit::NumberText& numbers() const = 0;
    // "Выберите вид волокна !", shown modally.
    virtual void showFibreKindNotice() = 0;
    // The "Справка" command: the help document in the desktop's viewer.
    virtual void runHelpCommand() = 0;
    // Save this report buffer as this target: arms the target, then shows the save dialog
    // modally.
    virtual void saveReport(SaveTarget target, toolkit::ReportBuffer& report) = 0;
    // Request this graph source: the graph window draws its curve and shows without blocking
    // over `requester`.
    virtual void requestGraph(const GraphSource& source, QWidget* requester) = 0;

protected:
    ~TaskServices() = default;
};
