// The angular misalignment calculation window: the loss for a tilt between the fibre axes.
#include "windows/calculation/Unit8.h"

using namespace toolkit;

TForm8::TForm8(TaskServices&)
    : Form({.name = "Form8",
            .caption = "Поворот плоскости поляризации",
            .clientWidth = 601,
            .clientHeight = 561,
            .left = 241,
            .top = 75,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::Normal,
            .hasMenu = true}) {}
