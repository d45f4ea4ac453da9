#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/report_buffer.h"

class Forms;
namespace toolkit {
class UpDown;
}

// The radial offset calculation window: the loss for a core radius, an offset and a fibre kind.
class TForm2 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm2(Forms& forms);

    QLabel* Image1;
    toolkit::Label* Label1;
    toolkit::Label* Label6;
    toolkit::Label* Label7;
    toolkit::Label* Label8;
    toolkit::Label* Label9;
    toolkit::Label* Label10;
    toolkit::Label* Label11;
    QLabel* Image2;
    toolkit::Label* Label12;
    toolkit::Label* Label13;
    toolkit::Label* Label14;
    toolkit::Label* Label2;
    toolkit::Label* Label3;
    QLabel* Image3;
    toolkit::Label* Label4;
    toolkit::Label* Label5;
    QLineEdit* Edit1;
    toolkit::UpDown* UpDown1;
    QLineEdit* Edit2;
    toolkit::UpDown* UpDown2;
    QPushButton* Button1;
    QPushButton* Button2;
    QComboBox* ComboBox1;
    toolkit::ReportBuffer Memo1;

    QMenu* N1;
    QAction* N4;
    QAction* N5;
    QMenu* N2;
    QMenu* N6;
    QAction* N7;
    QAction* N8;
    QAction* N9;
    QAction* N10;
    QAction* N11;
    QMenu* N3;
    QAction* N12;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void ComboBox1Select();
    void Edit1KeyPress(char32_t& key);
    void N5Click();
    void N7Click();
    void N8Click();
    void N9Click();
    void N10Click();
    void N12Click();

private:
    void chooseFibreKind(int index);
    bool fieldsAreValid(const QString& radius, const QString& offset) const;
    void calculate(std::int32_t radius, std::int32_t offset);
    void insertReport(std::int32_t radius, std::int32_t offset);

    Forms& forms_;
};
