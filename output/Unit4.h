#pragma once

#include "output/graph_source.h"
#include "toolkit/chart.h"
#include "toolkit/form.h"

class Forms;

// The graph window: one loss curve at a time, attenuation against the misalignment.
class TForm4 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm4(Forms& forms);

    toolkit::Chart* Chart1;
    toolkit::LineSeries* Series1;
    toolkit::LineSeries* Series2;
    toolkit::LineSeries* Series3;

    QMenu* N1;
    QAction* N2;
    QAction* N4;

    // The graph request of a calculation window: titles, the new curve, then the window shown
    // without blocking over `requester`, taking input while the requester is modal.
    void GraphRequest(const GraphSource& source, QWidget* requester);
    // The chart drawn exactly as on screen, for the bitmap file.
    QImage ChartImage() const;

    void N4Click();

private:
    void showOver(QWidget* requester);
};
