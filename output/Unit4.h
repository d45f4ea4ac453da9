// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window: one loss curve at a time, attenuation against the misalignment.
#pragma once

#include "chart/chart.h"
#include "output/graph_source.h"
#include "toolkit/form.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QStringList>

#include <array>

class GraphWindowServices;

class TForm4 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm4(GraphWindowServices& services);

    toolkit::Chart* Chart1;       // the chart, filling the client area
    toolkit::LineSeries* Series1; // red: the first held curve
    toolkit::LineSeries* Series2; // green: the second held curve
    toolkit::LineSeries* Series3; // blue: the requested curve

    QMenu* N1;   // "Меню"
    QAction* N2; //   "Сохранить в файл"
    QAction* N4; //   "Выход"
    // Then, and in the chart's context menu:
    QAction* holdCurveItem; //   "Закрепить кривую" (Ctrl+D)
    QAction* clearHeldItem; //   "Убрать закреплённые кривые"
    QAction* copyImageItem; //   "Копировать изображение" (Ctrl+C)
    QAction* copyDataItem;  //   "Копировать данные"
    QAction* exportItem;    //   "Экспорт…"
    QMenu* chartMenu;       // the chart's context menu
    QString exportFolder;   // where the export dialog opens: the desktop, then the last one

    // The graph request of a calculation window: titles, the new curve, then the window shown
    // without blocking over `requester`. It takes input while that showing of the requester is
    // the topmost modal window, and no longer once the requester is hidden.
    void graphRequest(const GraphSource& source, QWidget* requester);

    void N2Click();
    void N4Click();
    // The requested curve kept in the first free of Series1 and Series2, in its own colour,
    // with a legend; held curves stay until another quantity is requested.
    void holdCurve();
    void clearHeldCurves();
    // The chart as drawn, or its points as a tab-separated table, onto the clipboard.
    void copyImage();
    void copyData();
    // A PNG or SVG picture or a CSV table, chosen in the desktop's file dialog.
    void exportChart();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameAfterChart();
    void showOver(QWidget* requester);
    // After a dialog of the graph window: the graph, not the window under it, is in front.
    void comeBackToFront();
    // Makes the window a transient child of `requester` (none: of no window), so that a modal
    // requester lets it take input.
    void followRequester(QWidget* requester);
    void addChartCommands();
    // Names every shown curve in the legend by its parameters that differ between them.
    void nameCurves();
    void updateCurveCommands();
    // True when `path` is free, or the user agrees to replace the file there.
    bool mayReplace(const QString& title, const QString& path);

    QPointer<QWidget> requester_;
    // Until when the graph takes the focus back from its requester (comeBackToFront).
    QDeadlineTimer frontAfterDialog_;
    QStringList requestedParameters_;
    std::array<QStringList, 2> heldParameters_; // of Series1, Series2

    GraphWindowServices& services_;
};
