// The axial gap calculation window: the loss for a gap between the fibre ends.
#pragma once

#include "toolkit/form.h"

class TaskServices;

class TForm3 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm3(TaskServices& services);
};
