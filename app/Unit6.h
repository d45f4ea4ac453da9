#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

class Forms;

// The intro window: the application's main window; closing it ends the process.
class TForm6 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm6(Forms& forms);

    QLabel* Image1;
    toolkit::Label* Label5;
    toolkit::Label* Label1;
    toolkit::Label* Label2;
    toolkit::Label* Label3;
    toolkit::Label* Label4;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void BitBtn1Click();
    void BitBtn2Click();

private:
    Forms& forms_;
};
