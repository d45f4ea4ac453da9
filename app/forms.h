// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The registry of the twelve windows, and the services the task windows and the graph window
// reach through it.

#include "output/graph_window_services.h"
#include "tasks/task_catalogue.h"
#include "toolkit/number_text.h"
#include "windows/task_services.h"

#include <QList>
#include <functional>
#include <memory>

class QWidget;
class TaskWindow;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class JointWindow;

// The single instance of every window, created hidden in the start-up order. Members are
// declared in that order, so they are destroyed in reverse.
class Forms final : public TaskServices, public GraphWindowServices {
public:
    // `introCreated` runs on the intro window before the other windows are created, so the
    // intro can go on screen first.
    explicit Forms(toolkit::NumberText numbers,
                   const std::function<void(TForm6&)>& introCreated = {});
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    const toolkit::NumberText& numbers() const override { return numbers_; }
    void showFibreKindNotice() override;
    void runHelpCommand() override;
    void saveReport(SaveTarget target, toolkit::ReportBuffer& report) override;
    void requestGraph(const GraphSource& source, QWidget* requester) override;
    TForm12& saveDialog() override { return *Form12; }

    // The windows in the order they were created.
    const QList<QWidget*>& creationOrder() const { return creationOrder_; }
    // The window of a task of the catalogue.
    TaskWindow& taskWindow(tasks::TaskId task) const;
    // The single-mode joint's window, beside the twelve: made when first asked for, so that
    // start-up stays as it is.
    JointWindow& jointWindow();

private:
    toolkit::NumberText numbers_;
    QList<QWidget*> creationOrder_;

    TaskServices& services() { return *this; }
    GraphWindowServices& graphServices() { return *this; }
    template <class Window, class... Arguments>
    std::unique_ptr<Window> create(Arguments&... arguments);
    std::unique_ptr<JointWindow> jointWindow_;
    static std::unique_ptr<TForm6> announced(std::unique_ptr<TForm6> intro,
                                             const std::function<void(TForm6&)>& introCreated);

public:
    const std::unique_ptr<TForm6> Form6;   // intro; the application's main window
    const std::unique_ptr<TForm1> Form1;   // main window: task type and kind of misalignment
    const std::unique_ptr<TForm2> Form2;   // radial offset calculation
    const std::unique_ptr<TForm3> Form3;   // axial gap calculation
    const std::unique_ptr<TForm4> Form4;   // graph of one loss curve
    const std::unique_ptr<TForm5> Form5;   // fibre kind notice
    const std::unique_ptr<TForm7> Form7;   // About
    const std::unique_ptr<TForm8> Form8;   // angular misalignment calculation
    const std::unique_ptr<TForm9> Form9;   // radial offset parameter (offset for a loss)
    const std::unique_ptr<TForm10> Form10; // axial gap parameter (gap for a loss)
    const std::unique_ptr<TForm11> Form11; // angular misalignment parameter (tilt for a loss)
    const std::unique_ptr<TForm12> Form12; // save dialog
};
