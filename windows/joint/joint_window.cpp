// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The single-mode joint window: the loss of a joint of two single-mode fibres with Gaussian mode
// fields (mismatch, offset, gap, tilt, Fresnel), its inverse, its spectrum and its curves.
#include "windows/joint/joint_window.h"

#include "core/atomic_file.h"
#include "core/windows1251.h"
#include "output/graph_source.h"
#include "toolkit/accessibility.h"
#include "toolkit/number_text.h"
#include "windows/graph_request.h"
#include "windows/task_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

using namespace toolkit;

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string textOf(const QLineEdit* field) {
    return field->text().toStdString();
}

constexpr int captionLeft = 16;
constexpr int fieldLeft = 256;
constexpr int fieldWidth = 96;
constexpr int rowHeight = 28;
constexpr int resultLeft = 384;

// The graph's variables in the order of its list; the inverse's are its first three.
constexpr std::array graphVariables{models::JointVariable::Offset, models::JointVariable::Gap,
                                    models::JointVariable::Tilt, models::JointVariable::Wavelength};
constexpr std::array solveVariables{models::JointVariable::Gap, models::JointVariable::Offset,
                                    models::JointVariable::Tilt};

QString captionOf(models::JointVariable variable) {
    return fromUtf8(tasks::jointVariableCaption(variable));
}

} // namespace

JointWindow::JointWindow(TaskServices& services)
    : Form({.name = "JointForm",
            .caption = fromUtf8(tasks::jointTitle),
            .clientWidth = 760,
            .clientHeight = 560,
            .left = 200,
            .top = 60,
            .borderIcons = BorderIcon::SystemMenu,
            .hasMenu = true})
    , services_(services)
    , font_(pixelFont(13)) {
    setFont(font_);
    layOutFields();
    layOutResults();

    setTabSequence({wavelengthField, firstMfdField, secondMfdField, coreRadiusField, apertureField,
                    mediumField, offsetField, gapField, tiltField, fresnelBox, coreIndexField,
                    calculateButton, spectrumButton, graphVariableList, graphButton, targetField,
                    solveVariableList, solveButton, spectrumTable});

    fileMenu = addMenu("Меню");
    saveItem = addMenuItem(fileMenu, "Сохранить отчёт…");
    saveItem->setShortcut(QKeySequence::Save);
    exitItem = addMenuItem(fileMenu, "Выход");
    helpMenu = addMenu("Помощь");
    helpItem = addMenuItem(helpMenu, "Справка");
    runOnF1(helpItem);

    on(calculateButton, &QPushButton::clicked, &JointWindow::calculate);
    on(spectrumButton, &QPushButton::clicked, &JointWindow::showSpectrum);
    on(graphButton, &QPushButton::clicked, &JointWindow::showGraph);
    on(solveButton, &QPushButton::clicked, &JointWindow::solve);
    on(saveItem, &QAction::triggered, &JointWindow::saveReportFile);
    connect(exitItem, &QAction::triggered, this, &QWidget::close);
    connect(helpItem, &QAction::triggered, this, [this] { services_.runHelpCommand(); });
    connect(fresnelBox, &QCheckBox::toggled, coreIndexField, &QWidget::setEnabled);
}

void JointWindow::layOutFields() {
    QWidget* area = client();
    // A decimal initial text with the user's separator.
    const auto decimal = [this](QString text) {
        return text.replace('.', services_.numbers().decimalSeparator());
    };
    const auto field = [&](int row, const QString& caption, const QString& text) {
        Label* label = addLabel(area, captionLeft, 16 + row * rowHeight, caption, font_);
        QLineEdit* edit =
            addEdit(area, fieldLeft, 14 + row * rowHeight, fieldWidth, 22, text, font_);
        nameByCaption(edit, label);
        return edit;
    };
    Label* wavelengthCaption = addLabel(area, captionLeft, 16, "Длина волны, нм", font_);
    wavelengthField = new QComboBox(area);
    wavelengthField->setEditable(true);
    wavelengthField->setGeometry(fieldLeft, 14, fieldWidth, 22);
    for (const std::string_view wavelength : tasks::offeredWavelengths)
        wavelengthField->addItem(fromUtf8(wavelength));
    wavelengthField->setCurrentText("1550");
    nameByCaption(wavelengthField, wavelengthCaption);
    firstMfdField = field(1, "Диаметр модового поля 1, мкм", "");
    secondMfdField = field(2, "Диаметр модового поля 2, мкм", "");
    coreRadiusField = field(3, "или радиус сердцевины, мкм", "");
    apertureField = field(4, "и числовая апертура", "");
    mediumField = field(5, "Показатель преломления среды n0", "1");
    offsetField = field(6, "Смещение, мкм", "0");
    gapField = field(7, "Зазор, мкм", "0");
    tiltField = field(8, "Наклон, градусы", "0");
    fresnelBox = new QCheckBox("Френелевское отражение, n1", area);
    fresnelBox->setGeometry(captionLeft, 14 + 9 * rowHeight, 236, 22);
    coreIndexField =
        addEdit(area, fieldLeft, 14 + 9 * rowHeight, fieldWidth, 22, decimal("1.468"), font_);
    coreIndexField->setAccessibleName("Показатель преломления сердцевины n1");
    coreIndexField->setEnabled(false);
    addLabel(area, captionLeft, 16 + 10 * rowHeight,
             "Пустые поля волокна — G.652: a = 4,1 мкм, NA = 0,12", pixelFont(11));

    calculateButton = addButton(area, captionLeft, 330, 160, 30, "Просчитать", font_);
    calculateButton->setDefault(true);
    spectrumButton = addButton(area, 192, 330, 160, 30, "Спектр", font_);
    Label* graphCaption = addLabel(area, captionLeft, 376, "График по", font_);
    graphVariableList = addDropDownList(area, 100, 372, 112, 24, 20, font_);
    for (const models::JointVariable variable : graphVariables)
        graphVariableList->addItem(captionOf(variable));
    graphVariableList->setCurrentIndex(1);
    nameByCaption(graphVariableList, graphCaption);
    graphButton = addButton(area, 222, 368, 130, 30, "Показать график", font_);

    Label* inverseCaption =
        addLabel(area, captionLeft, 420, "Обратная задача: затухание, дБ", font_);
    targetField = addEdit(area, fieldLeft, 418, fieldWidth, 22, "5", font_);
    nameByCaption(targetField, inverseCaption);
    Label* solveCaption = addLabel(area, captionLeft, 452, "Подобрать", font_);
    solveVariableList = addDropDownList(area, 100, 448, 152, 24, 20, font_);
    for (const models::JointVariable variable : solveVariables)
        solveVariableList->addItem(captionOf(variable));
    solveVariableList->setCurrentIndex(0);
    nameByCaption(solveVariableList, solveCaption);
    solveButton = addButton(area, fieldLeft, 446, fieldWidth, 28, "Подобрать", font_);
    Label* solvedCaption = addLabel(area, captionLeft, 488, "Найдено:", font_);
    solvedLabel = addLabel(area, 100, 488, "", font_, {644, 40});
    solvedLabel->setWordWrap(true);
    nameResultByCaption(solvedLabel, solvedCaption);
}

void JointWindow::layOutResults() {
    QWidget* area = client();
    Label* efficiencyCaption =
        addLabel(area, resultLeft, 16, "Коэффициент эффективности η =", font_);
    efficiencyLabel = addLabel(area, resultLeft + 230, 16, "", font_);
    nameByCaption(efficiencyLabel, efficiencyCaption);
    Label* attenuationCaption = addLabel(area, resultLeft, 44, "Затухание A =", font_);
    attenuationLabel = addLabel(area, resultLeft + 230, 44, "", pixelFont(13, {.bold = true}));
    Label* decibels = addLabel(area, resultLeft + 300, 44, "дБ", font_);
    nameByCaption(attenuationLabel, attenuationCaption, decibels);
    const std::array<QString, 5> causes{"рассогласование полей", "смещение", "зазор", "наклон",
                                        "френелевское отражение"};
    for (std::size_t index = 0; index < causes.size(); ++index) {
        const int top = 72 + static_cast<int>(index) * 22;
        Label* caption = addLabel(area, resultLeft + 16, top, causes[index] + ", дБ", font_);
        shareLabels[index] = addLabel(area, resultLeft + 230, top, "", font_);
        // Read with their captions, not announced: the attenuation is.
        caption->setBuddy(shareLabels[index]);
        shareLabels[index]->setAccessibleDescription(caption->text());
    }
    warningLabel = addLabel(area, resultLeft, 184, "", pixelFont(11), {360, 32});
    warningLabel->setWordWrap(true);
    spectrumTable = new QTableWidget(0, 2, area);
    spectrumTable->setGeometry(resultLeft, 222, 360, 256);
    spectrumTable->setHorizontalHeaderLabels({"Длина волны, нм", "Затухание, дБ"});
    spectrumTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    spectrumTable->verticalHeader()->hide();
    spectrumTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spectrumTable->setAccessibleName("Спектр затухания");
}

std::string JointWindow::separator() const {
    return services_.numbers().decimalSeparator().toStdString();
}

tasks::JointFieldTexts JointWindow::fieldTexts() const {
    return {.wavelength = wavelengthField->currentText().toStdString(),
            .mfd = textOf(firstMfdField),
            .mfd2 = textOf(secondMfdField),
            .coreRadius = textOf(coreRadiusField),
            .aperture = textOf(apertureField),
            .medium = textOf(mediumField),
            .offset = textOf(offsetField),
            .gap = textOf(gapField),
            .tilt = textOf(tiltField),
            .fresnel = fresnelBox->isChecked() ? textOf(coreIndexField) : std::string()};
}

void JointWindow::insertReport(const tasks::Lines& lines) {
    QStringList block;
    for (const std::string& line : lines)
        block.append(fromUtf8(line));
    block.append(QString());
    report.insertAtTop(block);
}

void JointWindow::calculate() {
    const tasks::JointCalculation calculation = tasks::jointCalculation(fieldTexts(), separator());
    efficiencyLabel->setCaption(fromUtf8(calculation.efficiency));
    for (std::size_t index = 0; index < shareLabels.size(); ++index)
        shareLabels[index]->setCaption(fromUtf8(calculation.shares[index].second));
    QStringList warnings;
    for (const std::string& warning : calculation.warnings)
        warnings.append(fromUtf8(warning));
    warningLabel->setText(warnings.join('\n'));
    attenuationLabel->setCaption(fromUtf8(calculation.attenuation));
    insertReport(calculation.report);
}

void JointWindow::showSpectrum() {
    const tasks::Lines lines = tasks::jointSpectrumLines(fieldTexts(), separator());
    spectrumTable->setRowCount(0);
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const QString line = fromUtf8(lines[index]);
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0) {
            warningLabel->setText(line);
            continue;
        }
        const int row = spectrumTable->rowCount();
        spectrumTable->insertRow(row);
        spectrumTable->setItem(row, 0, new QTableWidgetItem(line.left(tab)));
        spectrumTable->setItem(row, 1, new QTableWidgetItem(line.mid(tab + 1)));
    }
    insertReport(lines);
    announce(spectrumTable,
             "Спектр затухания: " + QString::number(spectrumTable->rowCount()) + " длин волн");
}

void JointWindow::showGraph() {
    const models::JointVariable variable =
        graphVariables[static_cast<std::size_t>(graphVariableList->currentIndex())];
    const tasks::CurveSource source =
        tasks::jointCurveSource(fieldTexts(), variable, {}, separator());
    services_.requestGraph(graphSourceOf(source), this);
}

void JointWindow::solve() {
    const models::JointVariable variable =
        solveVariables[static_cast<std::size_t>(solveVariableList->currentIndex())];
    const tasks::JointSolveResult result =
        tasks::jointSolve(fieldTexts(), variable, textOf(targetField), separator());
    solvedLabel->setCaption(result.value ? captionOf(variable) + ": " + fromUtf8(*result.value)
                                         : fromUtf8(result.unreachable));
    insertReport(result.report);
}

void JointWindow::saveReportFile() {
    QFileDialog dialog(this, "Сохранить отчёт", QString(),
                       "Текстовые файлы (*.txt);;Все файлы (*)");
    dialog.setObjectName("JointReportDialog");
    // Qt's own dialog, as the graph window's export: the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("txt");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    writeReport(dialog.selectedFiles().front());
}

void JointWindow::writeReport(const QString& path) {
    std::vector<std::string> lines;
    for (const QString& line : report.lines())
        lines.push_back(line.toStdString());
    // Qt names files in UTF-8 on Linux, as the writer takes them.
    core::writeFileAtomically(path.toStdString(), core::reportBytes(lines));
    report.clear();
    announce(this, "Отчёт сохранён: " + path);
}
