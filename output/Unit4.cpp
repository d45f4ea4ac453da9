#include "output/Unit4.h"

#include "toolkit/guard.h"

#include <QMenu>
#include <QWindow>

using namespace toolkit;

TForm4::TForm4(Forms&)
    : Form({.caption = "",
            .clientWidth = 682,
            .clientHeight = 416,
            .left = 204,
            .top = 123,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::ToolWindow,
            .hasMenu = true}) {
    setObjectName("Form4");
    Chart1 = new Chart(client());
    Chart1->setGeometry(0, 0, 682, 416);
    Chart1->addTitleLine("График зависимости потерь от смещения");
    Chart1->setLeftAxisTitle("Затухание, дБ");
    Series1 = &Chart1->addSeries(Qt::red, 1);
    Series2 = &Chart1->addSeries(Qt::green, 1);
    Series3 = &Chart1->addSeries(Qt::blue, 1);

    N1 = addMenu("Меню");
    N2 = addMenuItem(N1, "Сохранить в файл");
    N4 = addMenuItem(N1, "Выход");
    connect(N4, &QAction::triggered, this, guarded([this] { N4Click(); }));
}

void TForm4::GraphRequest(const GraphSource& source, QWidget* requester) {
    Chart1->setLeftAxisTitle("Затухание, дБ");
    Chart1->setBottomAxisTitle(source.bottomAxisTitle);
    Chart1->clearTitle();
    Chart1->addTitleLine(source.chartTitle);
    Series3->clear();
    source.curve([this](double x, double y) { Series3->append(x, y); });
    showOver(requester);
}

void TForm4::showOver(QWidget* requester) {
    // Qt blocks every window but the modal one and its transient children.
    if (requester != nullptr) {
        winId();
        requester->window()->winId();
        windowHandle()->setTransientParent(requester->window()->windowHandle());
    }
    showNonModal();
}

QImage TForm4::ChartImage() const {
    return Chart1->renderImage();
}

void TForm4::N4Click() {
    close();
}
