// The axial gap calculation window: the loss for a gap between the fibre ends.
#include "windows/calculation/Unit3.h"

using namespace toolkit;

TForm3::TForm3(TaskServices&)
    : Form({.name = "Form3",
            .caption = "Осевое рассогласование",
            .clientWidth = 601,
            .clientHeight = 561,
            .left = 241,
            .top = 76,
            .borderIcons = BorderIcon::SystemMenu,
            .style = FrameStyle::Normal,
            .hasMenu = true}) {}
