// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the help document's pictures from the real windows: each window is opened, filled and
// driven as a user would, then grabbed at the screen's pixel ratio into the folder given as the
// first argument (name.png at ratio 1, name@2x.png at ratio 2). A second argument names a copy
// of the main window's picture at ratio 1, for the README.
//
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 help_pictures help/pictures [docs/main-window.png]
//
// The values are those of the help document's worked examples, the decimal separator is ",".

#include "app/Unit1.h"
#include "app/Unit5.h"
#include "app/Unit6.h"
#include "app/Unit7.h"
#include "app/application.h"
#include "app/forms.h"
#include "output/Unit12.h"
#include "output/Unit4.h"
#include "shell/shell_folders.h"
#include "toolkit/completing_combo_box.h"
#include "toolkit/controls.h"
#include "toolkit/guard.h"
#include "windows/calculation/Unit2.h"
#include "windows/calculation/Unit3.h"
#include "windows/calculation/Unit8.h"
#include "windows/joint/joint_window.h"
#include "windows/parameter/Unit10.h"
#include "windows/parameter/Unit11.h"
#include "windows/parameter/Unit9.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The look of the drawn window frame (the offscreen platform draws none): a title bar with the
// caption, lower for tool windows, and a thin border.
constexpr int frameBorder = 1;
constexpr int titleHeight = 24;
constexpr int toolTitleHeight = 18;
const QColor frameColour(0x3c, 0x4b, 0x5a);
const QColor titleTextColour(Qt::white);

// How long a picture may wait for the folder list to read its folder.
constexpr int folderListTimeout = 5000;

class PictureFolder {
public:
    PictureFolder(const QString& path, qreal ratio)
        : folder_(path)
        , ratio_(ratio) {
        if (!folder_.mkpath(QStringLiteral(".")))
            throw std::runtime_error("cannot create " + path.toStdString());
    }

    qreal ratio() const { return ratio_; }

    // The window with a drawn frame and its caption.
    QImage window(const QString& name, QWidget& window) {
        const QImage framed = withFrame(grabbed(window), window);
        save(name, framed);
        return framed;
    }

    // The part of a window around two of its controls, without a frame.
    void part(const QString& name, QWidget& window, QWidget* first, QWidget* last) {
        constexpr int margin = 12;
        const QRect area = QRect(first->mapTo(&window, QPoint(0, 0)), first->size())
                               .united(QRect(last->mapTo(&window, QPoint(0, 0)), last->size()))
                               .adjusted(-margin, -margin, margin, margin);
        const QImage whole = grabbed(window);
        QImage cut = whole.copy(QRect(area.topLeft() * ratio_, area.size() * ratio_));
        cut.setDevicePixelRatio(ratio_);
        save(name, cut);
    }

    // Runs `opens`, which shows a modal window; once that window is active, `prepare` acts on
    // it, the picture is taken and the window is closed, so `opens` returns.
    void modal(const QString& name, const std::function<void()>& opens,
               const std::function<void(QWidget&)>& prepare = {}) {
        pendingModal_ = name;
        QTimer::singleShot(0, [this, prepare] { takeModal(prepare); });
        opens();
        if (!pendingModal_.isEmpty()) {
            pendingModal_.clear();
            throw std::runtime_error("no modal window opened for " + name.toStdString());
        }
        if (!modalError_.empty())
            throw std::runtime_error(std::exchange(modalError_, {}));
    }

private:
    QDir folder_;
    qreal ratio_;
    QString pendingModal_;   // the modal picture still to take
    std::string modalError_; // why taking it failed, kept out of the event loop

    void takeModal(const std::function<void(QWidget&)>& prepare) {
        if (pendingModal_.isEmpty())
            return;
        QWidget* shown = QApplication::activeModalWidget();
        if (shown == nullptr) {
            QTimer::singleShot(1, [this, prepare] { takeModal(prepare); });
            return;
        }
        try {
            if (prepare)
                prepare(*shown);
            window(pendingModal_, *shown);
        } catch (const std::exception& error) {
            modalError_ = error.what();
        }
        pendingModal_.clear();
        qobject_cast<QDialog*>(shown)->reject();
    }

    QImage grabbed(QWidget& window) {
        window.show();
        QCoreApplication::processEvents();
        QImage image = window.grab().toImage();
        image.setDevicePixelRatio(ratio_);
        return image;
    }

    QImage withFrame(const QImage& client, const QWidget& window) const {
        const bool tool = window.windowFlags().testFlag(Qt::Tool);
        const int title = tool ? toolTitleHeight : titleHeight;
        const QSize clientSize = client.deviceIndependentSize().toSize();
        const QSize outer(clientSize.width() + 2 * frameBorder,
                          clientSize.height() + title + 2 * frameBorder);
        QImage framed(outer * ratio_, QImage::Format_RGB32);
        framed.setDevicePixelRatio(ratio_);
        framed.fill(frameColour);
        QPainter painter(&framed);
        QFont font = QApplication::font();
        font.setPixelSize(tool ? 11 : 13);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(titleTextColour);
        painter.drawText(QRect(frameBorder + 6, frameBorder, clientSize.width() - 12, title),
                         Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
        painter.drawImage(QPoint(frameBorder, frameBorder + title), client);
        return framed;
    }

    void save(const QString& name, const QImage& image) const {
        const QString file = ratio_ > 1 ? name + QStringLiteral("@2x.png") : name + ".png";
        if (!image.save(folder_.filePath(file), "PNG"))
            throw std::runtime_error("cannot write " + folder_.filePath(file).toStdString());
    }
};

// The pictures show the fonts that the set-up script installs, never a fallback.
void requireSetUpFonts() {
    for (const char* family : {"Liberation Sans", "Liberation Serif", "P052", "Comic Neue"}) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family)))
            throw std::runtime_error(std::string("font missing (run scripts/setup.sh): ") + family);
    }
}

void pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void pickText(QComboBox* list, const QString& text) {
    pick(list, list->findText(text));
}

// The desktop that the save dialog opens on: a folder and a report, so its list is not empty.
void fillDesktop(const QString& home) {
    QDir desktop(home);
    desktop.mkpath(QStringLiteral("Desktop/Измерения"));
    QFile report(desktop.filePath(QStringLiteral("Desktop/радиальное смещение.txt")));
    if (!report.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot fill the desktop folder");
}

void waitForFolderList(TForm12& dialog) {
    QAbstractItemView* list = dialog.ShellListView1;
    const bool listed = QTest::qWaitFor(
        [list] { return list->model()->rowCount(list->rootIndex()) > 0; }, folderListTimeout);
    if (!listed)
        throw std::runtime_error("the save dialog's folder list stayed empty");
}

void takeShellPictures(Forms& forms, PictureFolder& pictures, const QString& readmePicture) {
    pictures.window(QStringLiteral("intro"), *forms.Form6);
    TForm1& main = *forms.Form1;
    const char* tasks[] = {"direct", "inverse"};
    const char* kinds[] = {"radial", "axial", "angular"};
    for (int task = 0; task < 2; ++task) {
        (task == 0 ? main.RadioButton1 : main.RadioButton2)->setChecked(true);
        for (int kind = 0; kind < 3; ++kind) {
            main.ComboBox1->setCurrentIndex(kind);
            pictures.part(QStringLiteral("choice-%1-%2").arg(tasks[task], kinds[kind]), main,
                          main.GroupBox1, main.ComboBox1);
        }
    }
    main.RadioButton1->setChecked(true);
    main.ComboBox1->setCurrentIndex(0);
    const QImage mainWindow = pictures.window(QStringLiteral("main-window"), main);
    if (!readmePicture.isEmpty() && pictures.ratio() == 1 && !mainWindow.save(readmePicture))
        throw std::runtime_error("cannot write " + readmePicture.toStdString());
    main.hide();
    main.About1->trigger();
    pictures.window(QStringLiteral("about"), *forms.Form7);
    forms.Form7->hide();
    forms.Form6->hide();
}

// Where a value lies on the graph window's chart, in the chart's pixels.
QPoint chartPoint(const TForm4& graph, double x, double y) {
    return graph.Chart1->plotTransform().map(QPointF(x, y)).toPoint();
}

// The pointer moved to `position`, delivered to the widget itself: the offscreen platform's
// cursor misplaces a move at pixel ratio 2.
void movePointer(QWidget* widget, QPoint position, Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, held,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The graph window after a radial request: that curve and the next kind's held, the third
// kind requested, then the knees zoomed by dragging a rectangle over them.
void takeHeldCurvesPicture(Forms& forms, PictureFolder& pictures) {
    TForm2& window = *forms.Form2;
    TForm4& graph = *forms.Form4;
    graph.holdCurveItem->trigger();
    pick(window.ComboBox1, 1);
    window.Button2->click();
    graph.holdCurveItem->trigger();
    pick(window.ComboBox1, 2);
    window.Button2->click();
    const QPoint corner = chartPoint(graph, 2, 16);
    const QPoint oppositeCorner = chartPoint(graph, 6.2, 0);
    QTest::mousePress(graph.Chart1, Qt::LeftButton, {}, corner);
    movePointer(graph.Chart1, oppositeCorner, Qt::LeftButton);
    QTest::mouseRelease(graph.Chart1, Qt::LeftButton, {}, oppositeCorner);
    pictures.window(QStringLiteral("graph-zoom-held"), graph);
    graph.clearHeldItem->trigger();
}

void takeRadialPictures(Forms& forms, PictureFolder& pictures) {
    TForm2& window = *forms.Form2;
    window.Edit1->setText(QStringLiteral("3"));
    window.Edit2->setText(QStringLiteral("1"));
    window.show();
    pictures.modal(QStringLiteral("fibre-kind-notice"), [&window] { window.Button1->click(); });
    pick(window.ComboBox1, 0);
    pictures.window(QStringLiteral("radial-window-input"), window);
    window.Button1->click();
    pictures.window(QStringLiteral("radial-window"), window);
    window.Button2->click();
    pictures.window(QStringLiteral("graph-radial"), *forms.Form4);
    // The graph request armed the graph; the save command arms the window's report too.
    pictures.modal(
        QStringLiteral("save-dialog"), [&window] { window.N4->trigger(); },
        [&forms](QWidget&) {
            forms.Form12->Edit2->setText(QStringLiteral("радиальное"));
            waitForFolderList(*forms.Form12);
        });
    takeHeldCurvesPicture(forms, pictures);
    forms.Form4->hide();
    window.hide();
}

void takeGapPictures(Forms& forms, PictureFolder& pictures) {
    TForm3& window = *forms.Form3;
    constexpr int singleMode = 0;
    constexpr int multimode = 1;
    window.Edit3->setText(QStringLiteral("2"));
    window.ComboBox1->setCurrentIndex(multimode);
    window.show();
    window.Button1->click();
    pictures.window(QStringLiteral("axial-window"), window);
    window.Button2->click();
    pictures.window(QStringLiteral("graph-axial-multimode"), *forms.Form4);
    // The pointer over the curve at a gap of 2.5 µm reads the point there off the chart.
    movePointer(forms.Form4->Chart1, chartPoint(*forms.Form4, 2.5, 10));
    pictures.window(QStringLiteral("graph-readout"), *forms.Form4);
    QTest::keyClick(forms.Form4->Chart1, Qt::Key_Escape);
    window.ComboBox1->setCurrentIndex(singleMode);
    window.Button2->click();
    pictures.window(QStringLiteral("graph-axial-single-mode"), *forms.Form4);
    forms.Form4->hide();
    // A gap beyond the multimode formula's domain: the root term exceeds 1.
    window.ComboBox1->setCurrentIndex(multimode);
    window.Edit3->setText(QStringLiteral("5"));
    pictures.modal(QStringLiteral("error-box"), [&window] { window.Button1->click(); });
    window.hide();
}

void takeAngularPictures(Forms& forms, PictureFolder& pictures) {
    TForm8& window = *forms.Form8;
    window.Edit1->setText(QStringLiteral("57"));
    window.show();
    window.Button1->click();
    pictures.window(QStringLiteral("angular-window"), window);
    window.Button2->click();
    pictures.window(QStringLiteral("graph-angular"), *forms.Form4);
    forms.Form4->hide();
    window.hide();
}

// The radial and gap parameter windows: an attenuation, the first fibre kind, then a radius.
template <class Window>
void takeTablePicture(const QString& name, Window& window, PictureFolder& pictures) {
    window.Edit1->setText(QStringLiteral("1"));
    window.show();
    pick(window.ComboBox1, 0);
    pickText(window.ComboBox2, QStringLiteral("3"));
    pictures.window(name, window);
    window.hide();
}

void takeParameterPictures(Forms& forms, PictureFolder& pictures) {
    takeTablePicture(QStringLiteral("radial-parameter-window"), *forms.Form9, pictures);
    takeTablePicture(QStringLiteral("axial-parameter-window"), *forms.Form10, pictures);
    TForm11& tilt = *forms.Form11;
    tilt.show();
    pickText(tilt.ComboBox1, QStringLiteral("1"));
    pictures.window(QStringLiteral("angular-parameter-window"), tilt);
    tilt.hide();
}

// The single-mode joint's worked example: the 5 dB gap attenuator of the help, an air gap of
// 153,18 µm between standard fibres at 1550 nm with the reflections counted, its spectrum and the
// gap for 5 dB.
void takeJointPicture(Forms& forms, PictureFolder& pictures) {
    JointWindow& window = forms.jointWindow();
    window.gapField->setText(QStringLiteral("153,18"));
    window.fresnelBox->setChecked(true);
    window.show();
    window.calculateButton->click();
    window.spectrumButton->click();
    window.solveButton->click();
    pictures.window(QStringLiteral("joint-window"), window);
    window.hide();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: help_pictures <folder> [<readme picture>]\n");
        return 2;
    }
    // A home of its own, so the save dialog shows the same desktop on every machine.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    QApplication application(argc, argv);
    QTranslator qtTexts;
    installQtTranslation(qtTexts);
    QApplication::setApplicationName(toolkit::applicationTitle);
    QApplication::setQuitOnLastWindowClosed(false);
    substituteDesignFonts();
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif")));
    try {
        requireSetUpFonts();
        fillDesktop(home.path());
        PictureFolder pictures(QString::fromLocal8Bit(argv[1]), application.devicePixelRatio());
        Forms forms(toolkit::NumberText(","));
#ifdef Q_OS_WIN
        // Windows names the desktop by the shell, not by HOME.
        forms.Form12->ShellComboBox1->setDesktopFolder(
            QDir(home.path()).filePath(QStringLiteral("Desktop")));
#endif
        takeShellPictures(forms, pictures, argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
        takeRadialPictures(forms, pictures);
        takeGapPictures(forms, pictures);
        takeAngularPictures(forms, pictures);
        takeParameterPictures(forms, pictures);
        takeJointPicture(forms, pictures);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "help_pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
