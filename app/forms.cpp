// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"

#include "app/Unit1.h"
#include "app/Unit5.h"
#include "app/Unit6.h"
#include "app/Unit7.h"
#include "app/help.h"
#include "output/Unit12.h"
#include "output/Unit4.h"
#include "windows/calculation/Unit2.h"
#include "windows/calculation/Unit3.h"
#include "windows/calculation/Unit8.h"
#include "windows/joint/joint_window.h"
#include "windows/parameter/Unit10.h"
#include "windows/parameter/Unit11.h"
#include "windows/parameter/Unit9.h"

template <class Window, class... Arguments>
std::unique_ptr<Window> Forms::create(Arguments&... arguments) {
    auto window = std::make_unique<Window>(arguments...);
    creationOrder_.append(window.get());
    return window;
}

std::unique_ptr<TForm6> Forms::announced(std::unique_ptr<TForm6> intro,
                                         const std::function<void(TForm6&)>& introCreated) {
    if (introCreated)
        introCreated(*intro);
    return intro;
}

Forms::Forms(toolkit::NumberText numbers, const std::function<void(TForm6&)>& introCreated)
    : numbers_(std::move(numbers))
    , Form6(announced(create<TForm6>(*this), introCreated))
    , Form1(create<TForm1>(*this))
    , Form2(create<TForm2>(services()))
    , Form3(create<TForm3>(services()))
    , Form4(create<TForm4>(graphServices()))
    , Form5(create<TForm5>())
    , Form7(create<TForm7>())
    , Form8(create<TForm8>(services()))
    , Form9(create<TForm9>(services()))
    , Form10(create<TForm10>(services()))
    , Form11(create<TForm11>(services()))
    , Form12(create<TForm12>()) {}

Forms::~Forms() = default;

TaskWindow& Forms::taskWindow(tasks::TaskId task) const {
    for (QWidget* window : creationOrder_)
        if (auto* taskWindow = qobject_cast<TaskWindow*>(window);
            taskWindow && taskWindow->task() == task)
            return *taskWindow;
    throw std::logic_error("no window of the task " + std::string(tasks::task(task).command));
}

JointWindow& Forms::jointWindow() {
    if (!jointWindow_)
        jointWindow_ = std::make_unique<JointWindow>(services());
    return *jointWindow_;
}

void Forms::showFibreKindNotice() {
    Form5->showModal();
}

void Forms::runHelpCommand() {
    openHelpDocument();
}

void Forms::saveReport(SaveTarget target, toolkit::ReportBuffer& report) {
    Form12->armReportTarget(target, report);
    Form12->showModal();
}

void Forms::requestGraph(const GraphSource& source, QWidget* requester) {
    Form4->graphRequest(source, requester);
}
