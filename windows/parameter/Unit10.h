#pragma once

#include "toolkit/form.h"

class Forms;

// The axial gap parameter window.
class TForm10 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm10(Forms& forms);
};
