#include "output/Unit4.h"

using namespace toolkit;

TForm4::TForm4(Forms&)
    : Form({.caption = "",
            .clientWidth = 682,
            .clientHeight = 416,
            .left = 204,
            .top = 123,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::ToolWindow,
            .hasMenu = true}) {
    setObjectName("Form4");
}
