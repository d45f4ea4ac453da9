// The angular misalignment parameter window: the tilt that gives a chosen loss, with its report.
#pragma once

#include "toolkit/form.h"

class TaskServices;

class TForm11 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm11(TaskServices& services);
};
