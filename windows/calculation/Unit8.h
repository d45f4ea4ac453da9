// The angular misalignment calculation window: the loss for a tilt between the fibre axes.
#pragma once

#include "toolkit/form.h"

class TaskServices;

class TForm8 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm8(TaskServices& services);
};
