// The graph window: one loss curve at a time, attenuation against the misalignment.
#pragma once

#include "output/graph_source.h"
#include "toolkit/chart.h"
#include "toolkit/form.h"

#include <QPointer>

class GraphWindowServices;

class TForm4 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm4(GraphWindowServices& services);

    toolkit::Chart* Chart1;       // the chart, filling the client area
    toolkit::LineSeries* Series1; // red, never filled
    toolkit::LineSeries* Series2; // green, never filled
    toolkit::LineSeries* Series3; // blue: the requested curve

    QMenu* N1;   // "Меню"
    QAction* N2; //   "Сохранить в файл"
    QAction* N4; //   "Выход"

    // The graph request of a calculation window: titles, the new curve, then the window shown
    // without blocking over `requester`. It takes input while that showing of the requester is
    // the topmost modal window, and no longer once the requester is hidden.
    void graphRequest(const GraphSource& source, QWidget* requester);
    // The chart drawn exactly as on screen, for the bitmap file.
    QImage chartImage() const;

    void N2Click();
    void N4Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameAfterChart();
    void showOver(QWidget* requester);
    // Makes the window a transient child of `requester` (none: of no window), so that a modal
    // requester lets it take input.
    void followRequester(QWidget* requester);

    QPointer<QWidget> requester_;

    GraphWindowServices& services_;
};
