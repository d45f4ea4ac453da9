#pragma once

#include "toolkit/form.h"

class Forms;

// The angular misalignment calculation window.
class TForm8 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm8(Forms& forms);
};
