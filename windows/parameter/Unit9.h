// The radial offset parameter window: the offset that gives a chosen loss, with its table over the
// core radii.
#pragma once

#include "toolkit/form.h"

class TaskServices;

class TForm9 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm9(TaskServices& services);
};
