#include "windows/parameter/Unit10.h"

using namespace toolkit;

TForm10::TForm10(Forms&)
    : Form({.caption = "Осевое рассогласование",
            .clientWidth = 507,
            .clientHeight = 327,
            .left = 290,
            .top = 171,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::Normal,
            .hasMenu = false}) {
    setObjectName("Form10");
}
