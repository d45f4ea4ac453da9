// The resident memory (VmRSS) of the program just before its largest graph (10^6 points), after
// it, and after a small graph that replaces it: what a replaced series gives back. Each graph is
// requested through the radial offset window and drawn as the window shows it.

#include "app/forms.h"
#include "output/Unit4.h"
#include "windows/calculation/Unit2.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <cstdio>

namespace {

double residentMegabytes() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QRegularExpression field(R"(VmRSS:\s+(\d+) kB)");
    const QRegularExpressionMatch match = field.match(QString::fromLatin1(status.readAll()));
    return match.captured(1).toDouble() / 1024;
}

// Radius 5000 with cladding modes gives 1,000,000 points; radius 3 with the first kind 469.
void requestAndDraw(Forms& forms, int radius, int kind) {
    forms.Form2->Edit1->setText(QString::number(radius));
    forms.Form2->ComboBox1->setCurrentIndex(kind);
    forms.Form2->Button2Click();
    QImage screen(forms.Form4->Chart1->size(), QImage::Format_RGB32);
    forms.Form4->Chart1->render(&screen);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Forms forms(toolkit::NumberText("."));
    requestAndDraw(forms, 3, 0);
    const double before = residentMegabytes();
    requestAndDraw(forms, 5000, 1);
    const double largest = residentMegabytes();
    requestAndDraw(forms, 3, 0);
    const double after = residentMegabytes();
    std::printf("VmRSS before the largest graph %.1f MB, after it %.1f MB, after a small one "
                "%.1f MB: %.3fx\n",
                before, largest, after, after / before);
    return 0;
}
