#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

class Forms;

// The fibre kind notice, shown modally; left only by its "OK" (or Enter).
class TForm5 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm5(Forms& forms);

    QLabel* Image2;
    QLabel* Image1;
    toolkit::Label* Label1;
    QPushButton* BitBtn1;

protected:
    void closeEvent(QCloseEvent* event) override;
};
