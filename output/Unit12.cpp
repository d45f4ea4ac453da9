#include "output/Unit12.h"

using namespace toolkit;

TForm12::TForm12(Forms&)
    : Form({.caption = "Сохранение в файл",
            .clientWidth = 369,
            .clientHeight = 289,
            .left = 349,
            .top = 197,
            .borderIcons = BorderIcon::SystemMenu | BorderIcon::Minimize | BorderIcon::Maximize,
            .style = FrameStyle::Normal,
            .hasMenu = false}) {
    setObjectName("Form12");
}
