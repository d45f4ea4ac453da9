#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

class QGroupBox;
class Forms;

// The main window: chooses the task type and the kind of misalignment and opens the task window.
class TForm1 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm1(Forms& forms);

    QLabel* Image1;
    toolkit::Label* Label1;
    QGroupBox* GroupBox1;
    toolkit::RadioButton* RadioButton1;
    toolkit::RadioButton* RadioButton2;
    toolkit::Label* Label3;
    toolkit::Label* Label4;
    toolkit::Label* Label2;
    QComboBox* ComboBox1;
    toolkit::Label* Label5;
    QPushButton* BitBtn1;

    QMenu* N1;
    QAction* N8;
    QMenu* N2;
    QAction* N12;
    QAction* About1;

    void FormCreate();
    void BitBtn1Click();
    void RadioButton1DblClick();
    void Label3Click();
    void Label4Click();
    void N8Click();
    void N12Click();
    void About1Click();

private:
    Forms& forms_;
};
