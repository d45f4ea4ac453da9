#pragma once

#include "toolkit/form.h"

class Forms;

// The radial offset parameter window.
class TForm9 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm9(Forms& forms);
};
