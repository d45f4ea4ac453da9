#pragma once

#include "toolkit/form.h"

class Forms;

// The axial gap calculation window.
class TForm3 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm3(Forms& forms);
};
