#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

class Forms;

// The About window, shown without blocking.
class TForm7 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm7(Forms& forms);

    QLabel* Image1;
    toolkit::Label* Label1;
    toolkit::Label* Label2;
    toolkit::Label* Label3;
    QLabel* Image2;
    QPushButton* Button1;

    void Button1Click();
};
