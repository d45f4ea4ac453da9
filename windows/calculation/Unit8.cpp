#include "windows/calculation/Unit8.h"

using namespace toolkit;

TForm8::TForm8(Forms&)
    : Form({.caption = "Поворот плоскости поляризации",
            .clientWidth = 601,
            .clientHeight = 561,
            .left = 241,
            .top = 75,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::Normal,
            .hasMenu = true}) {
    setObjectName("Form8");
}
