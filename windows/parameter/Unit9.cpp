#include "windows/parameter/Unit9.h"

using namespace toolkit;

TForm9::TForm9(Forms&)
    : Form({.caption = "Радиальное смещение(децентровка)",
            .clientWidth = 507,
            .clientHeight = 327,
            .left = 291,
            .top = 171,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::Normal,
            .hasMenu = false}) {
    setObjectName("Form9");
}
