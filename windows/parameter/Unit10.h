// The axial gap parameter window: the gap that gives a chosen loss, with its table over the core
// radii.
#pragma once

#include "toolkit/form.h"

class TaskServices;

class TForm10 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm10(TaskServices& services);
};
