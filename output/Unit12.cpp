// The save dialog: writes every armed output (the graph image, the task windows' reports)
// into one chosen folder.
#include "output/Unit12.h"

#include "toolkit/controls.h"

using namespace toolkit;

TForm12::TForm12()
    : Form({.name = "Form12",
            .caption = "Сохранение в файл",
            .clientWidth = 369,
            .clientHeight = 289,
            .left = 349,
            .top = 197,
            .borderIcons = BorderIcon::SystemMenu | BorderIcon::Minimize | BorderIcon::Maximize,
            .style = FrameStyle::Normal,
            .hasMenu = false}) {
    QWidget* area = client();
    const QFont nameFont = pixelFont(13);
    Edit1 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    Edit2 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    Edit3 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    Edit4 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    Edit5 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    Edit6 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    Edit7 = addEdit(area, 40, 240, 201, 24, "", nameFont);
    const std::array nameFields{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    for (int index = 0; index < targetCount; ++index) {
        targets_[index].nameField = nameFields[index];
        nameFields[index]->hide();
    }
}

void TForm12::showNameField(Target& armed, bool emptied) {
    if (emptied)
        armed.nameField->clear();
    armed.nameField->show();
    // Created in target order, so the highest armed field lies on top of the others.
}

void TForm12::armGraphTarget(const Chart& chart) {
    Target& graph = target(1);
    graph.chart = &chart;
    showNameField(graph, true);
}

void TForm12::armReportTarget(int number, ReportBuffer& buffer) {
    Target& report = target(number);
    report.report = &buffer;
    const bool calculationWindow = number <= 4;
    showNameField(report, calculationWindow);
}

bool TForm12::isArmed(int number) const {
    return !target(number).nameField->isHidden();
}
