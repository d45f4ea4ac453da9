// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the graph window reaches outside itself. Declared here, below the windows, and
// implemented once by the application shell, which creates every window.

namespace toolkit {
class NumberText;
}
class TForm12;

class GraphWindowServices {
public:
    // The decimal separator of the chart's axis labels.
    virtual const toolkit::NumberText& numbers() const = 0;
    // Where the graph is armed by every request and saved from "Сохранить в файл".
    virtual TForm12& saveDialog() = 0;

protected:
    ~GraphWindowServices() = default;
};
