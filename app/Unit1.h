// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: chooses the task type and the kind of misalignment and opens the task window.
#pragma once

#include "tasks/task_catalogue.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

class QGroupBox;
class Forms;

class TForm1 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm1(Forms& forms);

    // Background; the title, "Вид аттенюатора" and "Для продолжения нажмите ОК".
    QLabel* Image1;
    toolkit::Label *Label1, *Label2, *Label5;
    QGroupBox* GroupBox1;               // "Тип задачи"
    toolkit::RadioButton* RadioButton1; // the direct problem: the loss for a geometry
    toolkit::RadioButton* RadioButton2; // the inverse problem: the geometry for a loss
    toolkit::Label *Label3, *Label4;    // the rest of RadioButton2's caption; a click checks it
    QComboBox* ComboBox1;               // the kind of misalignment, none chosen at first
    QPushButton* BitBtn1;               // "OK": opens the task window of the two choices

    QMenu* N1;       // "Меню"
    QAction* N8;     //   "Выход": closes this window and the intro, ending the program
    QMenu* N2;       // "?"
    QAction* N12;    //   "Справка"
    QAction* About1; //   "About"
    // After the designed items: "Меню" › "Одномодовое соединение" (Ctrl+J) opens its window.
    QAction* jointItem;

    void FormCreate();
    void BitBtn1Click();
    void RadioButton1DblClick();
    void Label3Click();
    void Label4Click();
    void N8Click();
    void N12Click();
    void About1Click();
    void showJointWindow();

private:
    void showTaskWindow(tasks::Problem problem, tasks::Misalignment misalignment);

    Forms& forms_;
};
