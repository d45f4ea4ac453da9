#pragma once

#include "toolkit/form.h"

class Forms;

// The save dialog.
class TForm12 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm12(Forms& forms);
};
