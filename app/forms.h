#pragma once

#include "toolkit/number_text.h"

#include <QList>
#include <memory>

class QWidget;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;

// The single instance of every window, created hidden in the start-up order; windows reach
// each other through it. Members are declared in that order, so they are destroyed in reverse.
class Forms {
public:
    explicit Forms(toolkit::NumberText numbers);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // The decimal separator of every conversion and formatted value.
    const toolkit::NumberText& numbers() const { return numbers_; }
    // The windows in the order they were created.
    const QList<QWidget*>& creationOrder() const { return creationOrder_; }

private:
    toolkit::NumberText numbers_;
    QList<QWidget*> creationOrder_;

    template <class Window> std::unique_ptr<Window> create();

public:
    const std::unique_ptr<TForm6> Form6;
    const std::unique_ptr<TForm1> Form1;
    const std::unique_ptr<TForm2> Form2;
    const std::unique_ptr<TForm3> Form3;
    const std::unique_ptr<TForm4> Form4;
    const std::unique_ptr<TForm5> Form5;
    const std::unique_ptr<TForm7> Form7;
    const std::unique_ptr<TForm8> Form8;
    const std::unique_ptr<TForm9> Form9;
    const std::unique_ptr<TForm10> Form10;
    const std::unique_ptr<TForm11> Form11;
    const std::unique_ptr<TForm12> Form12;
};
