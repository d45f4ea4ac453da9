// The axial gap parameter window: the gap that gives a chosen loss, with its table over the core
// radii.
#include "windows/parameter/Unit10.h"

using namespace toolkit;

TForm10::TForm10(TaskServices&)
    : Form({.name = "Form10",
            .caption = "Осевое рассогласование",
            .clientWidth = 507,
            .clientHeight = 327,
            .left = 290,
            .top = 171,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::Normal,
            .hasMenu = false}) {}
