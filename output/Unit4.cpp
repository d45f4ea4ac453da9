// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window: one loss curve at a time, attenuation against the misalignment.
#include "output/Unit4.h"

#include "output/Unit12.h"
#include "output/chart_export.h"
#include "output/graph_window_services.h"
#include "toolkit/announcement.h"
#include "toolkit/number_text.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <span>
#include <vector>

using namespace toolkit;

namespace {

// How long after a dialog of the graph closes the desktop may still hand the focus to the
// window under the graph.
constexpr std::chrono::milliseconds frontAfterDialogTime{1000};

} // namespace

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
    Series2 = &Chart1->addSeries(QColor(0, 160, 0), 1);
    Series3 = &Chart1->addSeries(Qt::blue, 1);
    nameAfterChart();

    N1 = addMenu("Меню");
    N2 = addMenuItem(N1, "Сохранить в файл");
    N4 = addMenuItem(N1, "Выход");
    on(N2, &QAction::triggered, &TForm4::N2Click);
    on(N4, &QAction::triggered, &TForm4::N4Click);
    addChartCommands();
}

void TForm4::addChartCommands() {
    N1->addSeparator();
    holdCurveItem = addMenuItem(N1, "Закрепить кривую");
    holdCurveItem->setShortcut(Qt::CTRL | Qt::Key_D);
    clearHeldItem = addMenuItem(N1, "Убрать закреплённые кривые");
    N1->addSeparator();
    copyImageItem = addMenuItem(N1, "Копировать изображение");
    copyImageItem->setShortcut(QKeySequence::Copy);
    copyDataItem = addMenuItem(N1, "Копировать данные");
    exportItem = addMenuItem(N1, "Экспорт…");
    chartMenu = new QMenu(this);
    chartMenu->setObjectName("ChartMenu");
    chartMenu->addActions({holdCurveItem, clearHeldItem});
    chartMenu->addSeparator();
    chartMenu->addActions({copyImageItem, copyDataItem, exportItem});
    on(holdCurveItem, &QAction::triggered, &TForm4::holdCurve);
    on(clearHeldItem, &QAction::triggered, &TForm4::clearHeldCurves);
    on(copyImageItem, &QAction::triggered, &TForm4::copyImage);
    on(copyDataItem, &QAction::triggered, &TForm4::copyData);
    on(exportItem, &QAction::triggered, &TForm4::exportChart);
    connect(Chart1, &Chart::contextMenuRequested, chartMenu,
            [this](const QPoint& position) { chartMenu->popup(position); });
    exportFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QFileInfo(exportFolder).isDir())
        exportFolder = QDir::homePath();
    updateCurveCommands();
}

void TForm4::graphRequest(const GraphSource& source, QWidget* requester) {
    services_.saveDialog().armGraphTarget(*Chart1);
    // Held curves of another quantity would share no axis with the new one.
    const bool otherQuantity = source.bottomAxisTitle != Chart1->bottomAxisTitle();
    Chart1->setLeftAxisTitle("Затухание, дБ");
    Chart1->setBottomAxisTitle(source.bottomAxisTitle);
    Chart1->clearTitle();
    Chart1->addTitleLine(source.chartTitle);
    if (otherQuantity)
        clearHeldCurves();
    Series3->clearForRefill();
    // Room for the longest curve: it grows without copying its points.
    Series3->reserve(models::maxCurvePoints);
    Chart1->showWholeCurves();
    Chart1->hideReadout();
    requestedParameters_ = source.parameters;
    nameCurves();
    const auto afterCurve = qScopeGuard([this] {
        Series3->releaseSpareMemory();
        updateCurveCommands();
    });
    nameAfterChart();
    source.curve(
        [this](std::span<const double> x, std::span<const double> y) { Series3->append(x, y); });
    showOver(requester);
    // The chart's summary says "Точек: 0." only when asked: an empty curve is announced.
    if (Series3->count() == 0)
        announce(Chart1, "График пуст: у кривой нет ни одной точки");
}

void TForm4::nameAfterChart() {
    // The window has no caption: it is read as the chart's title.
    setAccessibleName(Chart1->titleLines().join(' '));
}

void TForm4::holdCurve() {
    LineSeries* free = Series1->count() == 0 ? Series1 : Series2;
    if (Series3->count() == 0 || free->count() > 0)
        return;
    free->copyPoints(*Series3);
    heldParameters_[free == Series1 ? 0 : 1] = requestedParameters_;
    nameCurves();
    updateCurveCommands();
    announce(Chart1, "Кривая закреплена: " + free->name());
}

void TForm4::clearHeldCurves() {
    Series1->clear();
    Series2->clear();
    nameCurves();
    updateCurveCommands();
}

void TForm4::nameCurves() {
    struct Curve {
        LineSeries* series;
        const QStringList* parameters;
    };
    std::vector<Curve> shown;
    if (Series1->count() > 0)
        shown.push_back({Series1, &heldParameters_[0]});
    if (Series2->count() > 0)
        shown.push_back({Series2, &heldParameters_[1]});
    Chart1->setLegendVisible(!shown.empty());
    shown.push_back({Series3, &requestedParameters_});
    const auto differs = [&](qsizetype index) {
        for (const Curve& curve : shown)
            if (curve.parameters->value(index) != shown.front().parameters->value(index))
                return true;
        return false;
    };
    for (const Curve& curve : shown) {
        QStringList differing;
        for (qsizetype index = 0; index < curve.parameters->size(); ++index)
            if (differs(index))
                differing.append(curve.parameters->at(index));
        curve.series->setName((differing.isEmpty() ? *curve.parameters : differing).join(", "));
    }
}

void TForm4::updateCurveCommands() {
    const bool heldAny = Series1->count() > 0 || Series2->count() > 0;
    const bool heldBoth = Series1->count() > 0 && Series2->count() > 0;
    holdCurveItem->setEnabled(Series3->count() > 0 && !heldBoth);
    clearHeldItem->setEnabled(heldAny);
}

void TForm4::copyImage() {
    QGuiApplication::clipboard()->setImage(Chart1->renderImage(Chart1->devicePixelRatioF()));
    announce(Chart1, "Изображение скопировано");
}

void TForm4::copyData() {
    QGuiApplication::clipboard()->setText(chart_export::clipboardText(*Chart1));
    std::size_t points = 0;
    for (const LineSeries* series : Chart1->shownSeries())
        points += series->count();
    announce(Chart1, QString("Данные скопированы: точек %1").arg(points));
}

namespace {

// The file dialog's own question, in its words and translation.
QString replaceQuestion(const QString& fileName) {
    return QCoreApplication::translate("QFileDialog",
                                       "%1 already exists.\nDo you want to replace it?")
        .arg(fileName);
}

struct ExportChoice {
    const char* filter;
    const char* suffix;
    chart_export::FileType type;
};

constexpr std::array exportChoices{
    ExportChoice{"Рисунок PNG (*.png)", "png", chart_export::FileType::Png},
#ifndef ATTENUATOR_WITHOUT_SVG
    ExportChoice{"Рисунок SVG (*.svg)", "svg", chart_export::FileType::Svg},
#endif
    ExportChoice{chart_export::spreadsheetCsvFilter, "csv", chart_export::FileType::Csv},
    ExportChoice{chart_export::plainCsvFilter, "csv", chart_export::FileType::PlainCsv},
};

const ExportChoice& choiceOfFilter(const QString& filter) {
    const auto chosen =
        std::find_if(exportChoices.begin(), exportChoices.end(), [&](const ExportChoice& choice) {
            return filter == QString::fromUtf8(choice.filter);
        });
    return chosen != exportChoices.end() ? *chosen : exportChoices.front();
}

// The desktop's save dialog; a name typed without a suffix gets the chosen type's before the
// dialog asks whether an existing file may be replaced.
class ExportDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        setDefaultSuffix(QString::fromUtf8(choiceOfFilter(selectedNameFilter()).suffix));
        // The dialog's own replace question is read by its title and its button only.
        const QFileInfo chosen(selectedFiles().value(0));
        if (chosen.exists() && !chosen.isDir())
            announce(this, replaceQuestion(chosen.fileName()).replace('\n', ' '));
        QFileDialog::accept();
    }
};

} // namespace

void TForm4::exportChart() {
    const auto focusBack = qScopeGuard([this] { comeBackToFront(); });
    // Given again when the dialog opens again after a "No".
    QString typed;
    QString typeFilter;
    for (;;) {
        ExportDialog dialog(this, "Экспорт", exportFolder);
        dialog.setObjectName("ExportDialog");
#ifndef Q_OS_WIN
        // Windows' own dialog gives a typed name the chosen type's suffix (its default
        // extension follows the type) before it asks about replacing; elsewhere Qt's does so
        // in accept(), and the desktop's may not.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QStringList filters;
        for (const ExportChoice& choice : exportChoices)
            filters.append(QString::fromUtf8(choice.filter));
        dialog.setNameFilters(filters);
        if (!typed.isEmpty()) {
            dialog.selectNameFilter(typeFilter);
            dialog.selectFile(typed);
        }
        dialog.setDefaultSuffix(
            QString::fromUtf8(choiceOfFilter(dialog.selectedNameFilter()).suffix));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        QString path = dialog.selectedFiles().front();
        exportFolder = QFileInfo(path).absolutePath();
        typed = QFileInfo(path).fileName();
        typeFilter = dialog.selectedNameFilter();
        // The name's own suffix decides, else the chosen type, whose suffix it then gets; of
        // the types of one suffix (the two CSVs), the chosen one.
        const QString suffix = QFileInfo(path).suffix().toLower();
        const ExportChoice& filterChoice = choiceOfFilter(dialog.selectedNameFilter());
        const auto named = std::find_if(
            exportChoices.begin(), exportChoices.end(), [&](const ExportChoice& choice) {
                return suffix == choice.suffix &&
                       (suffix != filterChoice.suffix || &choice == &filterChoice);
            });
        const ExportChoice& chosen = named != exportChoices.end() ? *named : filterChoice;
        if (named == exportChoices.end()) {
            path += QString(".") + chosen.suffix;
            // The dialog asked about the name as typed, not about this one.
            if (!mayReplace(dialog.windowTitle(), path))
                continue;
        }
        chart_export::writeFile(path, chosen.type, *Chart1, Chart1->devicePixelRatioF());
        announce(Chart1, "Файл " + QFileInfo(path).fileName() + " записан");
        return;
    }
}

bool TForm4::mayReplace(const QString& title, const QString& path) {
    if (!QFileInfo::exists(path))
        return true;
    const QString question = replaceQuestion(QFileInfo(path).fileName());
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setDefaultButton(QMessageBox::No);
    // A screen reader reads the box's title and button, not its text.
    announce(&box, QString(question).replace('\n', ' '));
    return box.exec() == QMessageBox::Yes;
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
    // The desktop hands the focus to the requester as a dialog of the graph closes: the graph
    // takes it back, once.
    if (watched == requester_ && event->type() == QEvent::WindowActivate &&
        !frontAfterDialog_.hasExpired()) {
        frontAfterDialog_ = QDeadlineTimer();
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                showNonModal();
        });
    }
    return Form::eventFilter(watched, event);
}

void TForm4::N2Click() {
    // Arms nothing: the graph is written only while a graph request has armed it.
    services_.saveDialog().showModal();
    comeBackToFront();
}

void TForm4::comeBackToFront() {
    if (!isVisible())
        return;
    showNonModal();
    frontAfterDialog_ = QDeadlineTimer(frontAfterDialogTime);
}

void TForm4::N4Click() {
    close();
}
