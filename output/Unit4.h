// The graph window: one loss curve at a time, attenuation against the misalignment.
#pragma once

#include "output/graph_source.h"
#include "toolkit/chart.h"
#include "toolkit/form.h"

class TaskServices;

class TForm4 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm4(TaskServices& services);

    toolkit::Chart* Chart1;       // the chart, filling the client area
    toolkit::LineSeries* Series1; // red, never filled
    toolkit::LineSeries* Series2; // green, never filled
    toolkit::LineSeries* Series3; // blue: the requested curve

    QMenu* N1;   // "Меню"
    QAction* N2; //   "Сохранить в файл"
    QAction* N4; //   "Выход"

    // The graph request of a calculation window: titles, the new curve, then the window shown
    // without blocking over `requester`, taking input while the requester is modal.
    void graphRequest(const GraphSource& source, QWidget* requester);
    // The chart drawn exactly as on screen, for the bitmap file.
    QImage chartImage() const;

    void N2Click();
    void N4Click();

private:
    void showOver(QWidget* requester);

    TaskServices& services_;
};
