// The graph window: one loss curve at a time, attenuation against the misalignment.
#include "output/Unit4.h"

#include "output/Unit12.h"
#include "output/graph_window_services.h"
#include "toolkit/number_text.h"

#include <QMenu>
#include <QWindow>

using namespace toolkit;

TForm4::TForm4(GraphWindowServices& services)
    : Form({.name = "Form4",
            .caption = "",
            .clientWidth = 682,
            .clientHeight = 416,
            .left = 204,
            .top = 123,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::ToolWindow,
            .hasMenu = true})
    , services_(services) {
    Chart1 = addChart(client(), 0, 0, 682, 416, services_.numbers().decimalSeparator());
    Chart1->addTitleLine("График зависимости потерь от смещения");
    Chart1->setLeftAxisTitle("Затухание, дБ");
    Series1 = &Chart1->addSeries(Qt::red, 1);
    Series2 = &Chart1->addSeries(Qt::green, 1);
    Series3 = &Chart1->addSeries(Qt::blue, 1);
    nameAfterChart();

    N1 = addMenu("Меню");
    N2 = addMenuItem(N1, "Сохранить в файл");
    N4 = addMenuItem(N1, "Выход");
    on(N2, &QAction::triggered, &TForm4::N2Click);
    on(N4, &QAction::triggered, &TForm4::N4Click);
}

void TForm4::graphRequest(const GraphSource& source, QWidget* requester) {
    services_.saveDialog().armGraphTarget(*Chart1);
    Chart1->setLeftAxisTitle("Затухание, дБ");
    Chart1->setBottomAxisTitle(source.bottomAxisTitle);
    Chart1->clearTitle();
    Chart1->addTitleLine(source.chartTitle);
    Series3->clear();
    nameAfterChart();
    source.curve([this](double x, double y) { Series3->append(x, y); });
    showOver(requester);
}

void TForm4::nameAfterChart() {
    // The window has no caption: it is read as the chart's title.
    setAccessibleName(Chart1->titleLines().join(' '));
}

void TForm4::showOver(QWidget* requester) {
    followRequester(requester != nullptr ? requester->window() : nullptr);
    showNonModal();
}

void TForm4::followRequester(QWidget* requester) {
    if (requester_ != nullptr)
        requester_->removeEventFilter(this);
    requester_ = requester;
    // Qt blocks every window but the topmost modal one and its transient children.
    winId();
    QWindow* parent = nullptr;
    if (requester != nullptr) {
        requester->installEventFilter(this);
        requester->winId();
        parent = requester->windowHandle();
    }
    windowHandle()->setTransientParent(parent);
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    // The showing that made the request has ended: a later showing of the same window, or
    // any other modal window, blocks the graph until a new request.
    if (watched == requester_ && event->type() == QEvent::Hide)
        followRequester(nullptr);
    return Form::eventFilter(watched, event);
}

QImage TForm4::chartImage() const {
    return Chart1->renderImage();
}

void TForm4::N2Click() {
    // Arms nothing: the graph is written only while a graph request has armed it.
    services_.saveDialog().showModal();
}

void TForm4::N4Click() {
    close();
}
