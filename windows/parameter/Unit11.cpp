// The angular misalignment parameter window: the tilt that gives a chosen loss, with its report.
#include "windows/parameter/Unit11.h"

using namespace toolkit;

TForm11::TForm11(TaskServices&)
    : Form({.name = "Form11",
            .caption = "Поворот плоскости поляризации",
            .clientWidth = 507,
            .clientHeight = 327,
            .left = 291,
            .top = 171,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::Normal,
            .hasMenu = false}) {}
