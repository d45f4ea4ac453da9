// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a task is, apart from where the main window opens it: its fields (the command line's
// options, the windows' initial texts, the input struct they fill), its command (its run, its
// outcome as printed lines and report lines) and its graph request's reader. Each task's
// descriptor lives in a file of its own; the catalogue's rows point at them, and the windows'
// field mappings, the command line's adapters, option tables, help, manual page and completion
// are made from them.

#include "tasks/curve_reader.h"
#include "tasks/curve_texts.h"
#include "tasks/kind_texts.h"
#include "tasks/run_outcome.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace tasks {

// A field of the window as the command line takes it, or a flag the command offers besides.
struct TaskOption {
    std::string_view name;        // the command line's option, without "--"
    std::string_view valueName;   // what the help calls its value; empty for a flag
    std::string_view initialText; // the window field's initial text, the option's default
    std::string_view description; // the help's words
};

// A field and the text of the input struct it fills; none for a choice the window makes in a
// list of its own (the fibre kind).
template <class Input> struct Field {
    TaskOption option;
    std::string Input::*text = nullptr;
};

// The options of fields, in their order.
template <class Input, std::size_t count>
constexpr std::array<TaskOption, count> optionsOf(const std::array<Field<Input>, count>& fields) {
    std::array<TaskOption, count> options{};
    for (std::size_t index = 0; index < count; ++index)
        options[index] = fields[index].option;
    return options;
}

// The texts of a command's options as the command line gives them, each preset to its field's
// initial text.
class OptionValues {
public:
    virtual const std::string& text(std::string_view option) const = 0;
    virtual bool given(std::string_view option) const = 0;

protected:
    ~OptionValues() = default;
};

// The input struct filled from the options, field by field.
template <class Input, std::size_t count>
Input filled(const std::array<Field<Input>, count>& fields, const OptionValues& options) {
    Input input{};
    for (const Field<Input>& field : fields)
        if (field.text != nullptr)
            input.*field.text = options.text(field.option.name);
    return input;
}

// An option's value that names nothing the task takes (an unknown fibre kind): a usage error.
class OptionRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a window shows in a message box of its own, or refuses silently, or its error box:
// the command's error, written as it stands.
struct CommandNotice {
    std::string text;
};

// What a command prints, and the report buffer it leaves when it writes one.
struct CommandOutcome {
    Lines lines = {};
    std::optional<Lines> report = {};
};

// A function a descriptor must name: it has no empty value, so a descriptor that leaves it out
// does not compile (and no test of a null pointer is needed, which a compiler that may place a
// function at address 0 cannot evaluate at compile time).
template <class Function> class Required {
public:
    constexpr Required(Function function)
        : function_(function) {}
    Required(std::nullptr_t) = delete;

    template <class... Arguments> decltype(auto) operator()(Arguments&&... arguments) const {
        return function_(std::forward<Arguments>(arguments)...);
    }

private:
    Function function_;
};

// A task's command: its options into its run, the outcome as printed lines and report lines
// (CommandNotice where the window would stop).
using CommandRun =
    Required<CommandOutcome (*)(const OptionValues& options, std::string_view separator)>;
// A graph request's reader: the curve's titles and how to compute it.
using CurveRead =
    Required<CurveSource (*)(const OptionValues& options, std::string_view separator)>;

// A calculation window's graph request: the curve's titles and its reader.
struct CurveRequest {
    CurveTitles titles;
    CurveRead read;
};

struct TaskDescriptor {
    std::string_view window; // its single instance
    // Its report buffer starts with one empty line, which stays below the lines inserted until
    // the first save empties the buffer.
    bool reportStartsWithEmptyLine;
    std::span<const TaskOption> fields;
    std::span<const TaskOption> flags;
    std::string_view command;
    std::string_view summary;
    std::string_view example;
    CommandRun run;
    // Its graph request, the calculation windows' only.
    std::optional<CurveRequest> curve = std::nullopt;
    std::string_view curveSummary = {};
    std::string_view curveExample = {};
};

// Fields shared by the descriptors.
namespace options {

// Every window starts with the indices 1, 2 and 1.
inline constexpr TaskOption mediumIndex{"n0", "N", "1", "показатель преломления среды"};
inline constexpr TaskOption coreIndex{"n1", "N", "2", "показатель преломления сердцевины"};
inline constexpr TaskOption claddingIndex{"n2", "N", "1", "показатель преломления оболочки"};
inline constexpr TaskOption radius{"radius", "A", "3", "радиус сердцевины, мкм"};
inline constexpr TaskOption radialKind{
    "kind", "ВИД", "",
    "вид волокна: 1..4, название или текст из списка окна (ниже; по умолчанию не выбран)"};
inline constexpr TaskOption gapKind{
    "kind", "ВИД", "",
    "вид волокна: 1 или single (Одномодовое), 2 или multi (Многомодовое) (по умолчанию не "
    "выбран)"};
// The parameter windows' attenuation field starts with "1" and takes whole decibels.
inline constexpr TaskOption wholeAttenuation{"attenuation", "ДБ", "1", "затухание, дБ (целое)"};
// The parameter windows' radius list starts with nothing picked.
inline constexpr TaskOption pickedRadius{
    "radius", "A", "", "радиус сердцевины, мкм; без него — таблица по радиусам 3..62"};
inline constexpr TaskOption valueFlag{"value", "", "",
                                      "вместо отчёта — только затухание, как его показывает окно"};

} // namespace options

// The names of the axial gap window's two kinds, in the order of its list, besides its texts.
inline constexpr std::array<std::string_view, 2> gapKindNames{"single", "multi"};

// The kind option's value as a fibre kind: none when empty; an OptionRefusal when unknown.
// The radial offset windows' by number, list text or the help document's name.
Choice radialKindOption(std::string_view text);
// The axial gap windows' by number, name or list text.
Choice gapKindOption(std::string_view text);

// A run stopped by an error: its error box's text.
template <class RunOutcome> void refuseError(const RunOutcome& outcome) {
    if (outcome.error)
        throw CommandNotice{*outcome.error};
}
// A calculation window's fields reset, its warning or its fibre kind notice.
template <class RunOutcome> void refuseNotice(const RunOutcome& outcome, std::string_view reset) {
    if (outcome.reset)
        throw CommandNotice{std::string(reset)};
    if (outcome.notice == Notice::OffsetBeyondDiameter)
        throw CommandNotice{std::string(offsetBeyondDiameterWarning)};
    if (outcome.notice == Notice::FibreKind)
        throw CommandNotice{std::string(fibreKindNotice)};
}
// A parameter window's silent refusal.
void refuseRefusal(Refusal refusal);

// A task window's report buffer as it starts; a command inserts its lines above these.
Lines initialReport(const TaskDescriptor& task);
// The lines, and the report of a fresh window after them: above its buffer's first lines.
CommandOutcome reported(const TaskDescriptor& task, const Lines& lines);

// A calculation window's "Просчитать" as a command: an error, a reset or a notice stops it; a
// flag of the task's given prints the value shownBy(flag) gives; else the report.
template <class RunOutcome, class ShownBy>
CommandOutcome calculated(const TaskDescriptor& task, const OptionValues& options,
                          const RunOutcome& outcome, std::string_view resetNotice,
                          const ShownBy& shownBy) {
    refuseError(outcome);
    refuseNotice(outcome, resetNotice);
    for (const TaskOption& flag : task.flags)
        if (options.given(flag.name))
            return {.lines = {shownBy(flag.name)}};
    return reported(task, outcome.report);
}

struct PickOutcome;
struct SaveOutcome;
// A parameter window's single result, for the radius picked.
CommandOutcome picked(const PickOutcome& outcome);
// A parameter window's save button: the lines it puts into the report buffer.
CommandOutcome saved(const TaskDescriptor& task, const SaveOutcome& outcome);

} // namespace tasks
