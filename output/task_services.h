#pragma once

// What the task windows and the graph window reach outside themselves. Declared here, below
// the windows, and implemented once by the application shell, which creates every window.

namespace toolkit {
class NumberText;
}
class TForm4;
class TForm12;

class TaskServices {
public:
    // The decimal separator of every conversion and formatted value.
    virtual const toolkit::NumberText& numbers() const = 0;
    // "Выберите вид волокна !", shown modally.
    virtual void showFibreKindNotice() = 0;
    // The "Справка" command: the help document in the desktop's viewer.
    virtual void runHelpCommand() = 0;
    virtual TForm4& graphWindow() = 0;
    virtual TForm12& saveDialog() = 0;

protected:
    ~TaskServices() = default;
};
