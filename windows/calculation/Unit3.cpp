#include "windows/calculation/Unit3.h"

using namespace toolkit;

TForm3::TForm3(Forms&)
    : Form({.caption = "Осевое рассогласование",
            .clientWidth = 601,
            .clientHeight = 561,
            .left = 241,
            .top = 76,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::Normal,
            .hasMenu = true}) {
    setObjectName("Form3");
}
