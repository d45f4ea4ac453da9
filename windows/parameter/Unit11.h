#pragma once

#include "toolkit/form.h"

class Forms;

// The angular misalignment parameter window.
class TForm11 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm11(Forms& forms);
};
