// The radial offset parameter window: the offset that gives a chosen loss, with its table over the
// core radii.
#include "windows/parameter/Unit9.h"

using namespace toolkit;

TForm9::TForm9(TaskServices&)
    : Form({.name = "Form9",
            .caption = "Радиальное смещение(децентровка)",
            .clientWidth = 507,
            .clientHeight = 327,
            .left = 291,
            .top = 171,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::Normal,
            .hasMenu = false}) {}
