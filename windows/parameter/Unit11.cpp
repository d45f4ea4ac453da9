// The angular misalignment parameter window: the tilt that gives a chosen loss, with its report.
#include "windows/parameter/Unit11.h"

#include "models/angular_misalignment.h"
#include "models/attenuation_choices.h"
#include "toolkit/completing_combo_box.h"
#include "toolkit/number_text.h"
#include "toolkit/up_down.h"
#include "windows/task_services.h"

using namespace toolkit;

TForm11::TForm11(TaskServices& services)
    : Form({.name = "Form11",
            .caption = "Поворот плоскости поляризации",
            .clientWidth = 507,
            .clientHeight = 327,
            .left = 291,
            .top = 171,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::Normal,
            .hasMenu = false})
    , services_(services) {
    const QFont windowFont = pixelFont("MS Sans Serif", 11);
    const QFont labelFont = pixelFont("MS Sans Serif", 13);
    setFont(windowFont);
    QWidget* area = client();
    Image1 = addPicture(area, 0, 0, 507, 327, ":/pictures/parameter_background.jpg");
    Label1 = addLabel(area, 56, 56, "Затухание", labelFont);
    Label2 = addLabel(area, 232, 56, "дБ", labelFont);
    Label4 = addLabel(area, 64, 256, "Угол поворота плоскости поляризации", labelFont);
    Label3 = addLabel(area, 64, 104, "Показатель преломления среды", labelFont);
    Label5 = addLabel(area, 64, 136, "Показатель преломления сердцевины", labelFont);
    Label6 = addLabel(area, 64, 168, "Показатель преломления оболочки", labelFont);
    Edit2 = addEdit(area, 336, 256, 49, 21, "", windowFont);
    Edit3 = addEdit(area, 336, 104, 33, 21, "1", windowFont);
    Edit4 = addEdit(area, 336, 136, 33, 21, "2", windowFont);
    Edit5 = addEdit(area, 336, 168, 33, 21, "1", windowFont);
    UpDown2 = addUpDown(area, Edit3, 369, 104, 16, 21, 1, 5, 1);
    UpDown3 = addUpDown(area, Edit4, 369, 136, 16, 21, 2, 5, 2);
    UpDown4 = addUpDown(area, Edit5, 369, 168, 16, 21, 1, 5, 1);
    ComboBox1 = new CompletingComboBox(area, 13);
    ComboBox1->setGeometry(136, 56, 73, 21);
    ComboBox1->setFont(windowFont);
    BitBtn1 = addBitButton(area, 424, 272, 45, 45, "", ":/pictures/green_floppy.png");
    BitBtn1->setIconSize({37, 37});
    // No default button: Enter in a field or a list saves nothing.
    BitBtn1->setAutoDefault(false);
    BitBtn1->hide();
    Memo1 = ReportBuffer({QString()});

    setTabSequence({Edit2, Edit3, Edit4, Edit5, ComboBox1, BitBtn1});

    on(ComboBox1, &QComboBox::activated, &TForm11::ComboBox1Select);
    on(BitBtn1, &QPushButton::clicked, &TForm11::BitBtn1Click);

    FormCreate();
}

void TForm11::FormCreate() {
    for (const double attenuation : models::attenuationChoices())
        ComboBox1->addItem(services_.numbers().format(attenuation));
    ComboBox1->setCurrentIndex(-1);
}

std::int64_t TForm11::tiltAngle() const {
    const NumberText& numbers = services_.numbers();
    const double attenuation = numbers.toFloat(ComboBox1->currentText());
    const std::int32_t n0 = numbers.toInteger(Edit3->text());
    const std::int32_t n1 = numbers.toInteger(Edit4->text());
    const std::int32_t n2 = numbers.toInteger(Edit5->text());
    return models::TiltAngleForAttenuation(attenuation, n0, n1, n2);
}

void TForm11::ComboBox1Select() {
    // First, so the button stays even when the conversions or the angle fail.
    BitBtn1->show();
    Edit2->setText(services_.numbers().format(static_cast<double>(tiltAngle())));
}

void TForm11::BitBtn1Click() {
    // Computed afresh from the current texts; Edit2 may show an older choice.
    insertReport(tiltAngle());
    services_.saveReport(SaveTarget::TiltTable, Memo1);
}

void TForm11::insertReport(std::int64_t angle) {
    // The texts as they stand; "реломления" is the program's own.
    Memo1.insertAtTop({
        "Затухание = " + ComboBox1->currentText() + " дБ",
        "Показатель реломления среды = " + Edit3->text(),
        "Показатель преломления сердцевины = " + Edit4->text(),
        "Показатель преломления оболочки = " + Edit5->text(),
        "Угол рассогласования = " + services_.numbers().format(static_cast<double>(angle)) +
            " (градусы)",
    });
}
