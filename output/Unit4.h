#pragma once

#include "toolkit/form.h"

class Forms;

// The graph window.
class TForm4 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm4(Forms& forms);
};
