/*
 * Turns the text of a script into `DriverStep`s, and a step back into a line of text. `Read` goes
 * line by line: `ReadStep` looks up the verb, and `ReadArgument` fills the fields that this verb
 * uses. The readers throw a `BadStep` with the reason alone, and `Read` adds the script's name and
 * the line. Only the form is checked: no widget, menu item or dropped file is looked for here.
 */
#include "host/app/driver/DriverScript.h"

#include "host/app/startup/StartupError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using Verb = DriverStep::Verb;

// Used both ways: `ReadStep` looks up the word, `LineOf` searches for the verb. A new verb needs
// its word here, and a case in `ReadArgument` unless its argument is kept as plain text.
// `std::less<>` lets a `string_view` be looked up without making a `std::string`.
const std::map<std::string, Verb, std::less<>> kVerbs{
    {"menu", Verb::Menu},
    {"action", Verb::Action},
    {"key", Verb::Key},
    {"type", Verb::Type},
    {"click", Verb::Click},
    {"move", Verb::Move},
    {"drag", Verb::Drag},
    {"wait", Verb::Wait},
    {"dump", Verb::Dump},
    {"expect", Verb::Expect},
    {"expect-at-exit", Verb::ExpectAtExit},
    {"shot", Verb::Shot},
    {"quit", Verb::Quit},
    {"shift-click", Verb::ShiftClick},
    {"double-click", Verb::DoubleClick},
    {"right-click", Verb::RightClick},
    {"hold", Verb::Hold},
    {"modal", Verb::Modal},
    {"error", Verb::Error},
    {"press", Verb::Press},
    {"drop", Verb::Drop},
    {"release", Verb::Release},
    {"await", Verb::Await},
    {"await-change", Verb::AwaitChange},
    {"key-down", Verb::KeyDown},
    {"key-up", Verb::KeyUp},
    {"export", Verb::Export},
    {"clipboard-text", Verb::ClipboardText},
    {"random", Verb::Random},
    {"keyboard", Verb::Keyboard},
};

/// Thrown by the readers of one line; the script adds where.
struct BadStep {
    std::string reason;
};

// The result is a view into the caller's text and must not outlive it. Text of blanks alone gives
// an empty view.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The whole text must be digits that fit 32 bits: an empty text, `-1`, `12ms` and 4294967296 all
// give nothing.
std::optional<std::uint32_t> NumberFrom(std::string_view text)
{
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::optional<int> CoordinateFrom(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

/// Reads one target from the front of `text`, and leaves the rest there.
DriverTarget TakeTarget(std::string_view& text)
{
    text = Trimmed(text);
    if (text.starts_with('"')) {
        const auto close = text.find('"', 1);
        if (close == std::string_view::npos || close == 1)
            throw BadStep{"a text target needs its closing quote and some text"};
        DriverTarget target{DriverTarget::VisibleText{std::string(text.substr(1, close - 1))}};
        text.remove_prefix(close + 1);
        return target;
    }

    // A node id with spaces in it, as a tool's name, is quoted after the "#".
    if (text.starts_with("#\"")) {
        const auto close = text.find('"', 2);
        if (close == std::string_view::npos || close == 2)
            throw BadStep{"a quoted widget id needs its closing quote and some text"};
        DriverTarget target{DriverTarget::WidgetName{std::string(text.substr(2, close - 2))}};
        text.remove_prefix(close + 1);
        return target;
    }

    const auto end = std::min(text.find_first_of(" \t"), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    if (word.starts_with('#') && word.size() > 1)
        return {DriverTarget::WidgetName{std::string(word.substr(1))}};

    // `10,20` gives 10 and 20. `10` has no second number, and `1,2,3` leaves `2,3` for it, which
    // `CoordinateFrom` refuses. A lone `#` fails here too.
    const auto comma = word.find(',');
    const auto x = CoordinateFrom(word.substr(0, comma));
    const auto y = comma == std::string_view::npos ? std::nullopt : CoordinateFrom(word.substr(comma + 1));
    if (!x || !y)
        throw BadStep{"'" + std::string(word) + "' is not a target: give X,Y, #widget-id or \"visible text\""};
    return {display::Point{*x, *y}};
}

// `TakeTarget` moves `argument` on past each target. For `drag "Layer 1" 10,20` the first call
// leaves the point and the second leaves nothing; what is still left after the last target is
// refused rather than ignored.
void ReadTargets(DriverStep& step, std::string_view argument, std::size_t count)
{
    while (step.targets.size() < count) {
        if (Trimmed(argument).empty())
            throw BadStep{count == 1 ? "it needs a target" : "it needs two targets"};
        step.targets.push_back(TakeTarget(argument));
    }
    if (!Trimmed(argument).empty())
        throw BadStep{"'" + std::string(Trimmed(argument)) + "' is more than it takes"};
}

// The first blank splits the two parts, so the pointer holds no blanks but the value may:
// `/windows/0/title "My file"` gives the pointer and `"My file"`, still in its quotes, as JSON
// needs.
void ReadExpectation(DriverStep& step, std::string_view argument)
{
    const auto space = argument.find_first_of(" \t");
    step.text = std::string(argument.substr(0, space));
    step.value = space == std::string_view::npos ? "" : std::string(Trimmed(argument.substr(space)));
    if (!step.text.starts_with('/'))
        throw BadStep{"it needs a JSON pointer, such as /windows/0/title, and a value"};
    if (step.value.empty() || !nlohmann::json::accept(step.value))
        throw BadStep{"'" + step.value + "' is not a JSON value (text goes in double quotes)"};
    // `HostState::Check` builds the pointer and parses the value without catching anything, so
    // both must be well formed from here on. A `~` that neither 0 nor 1 follows makes the pointer
    // throw.
    try {
        (void)nlohmann::json::json_pointer(step.text);
    } catch (const nlohmann::json::exception&) {
        throw BadStep{"'" + step.text + "' is not a JSON pointer"};
    }
}

void ReadArgument(DriverStep& step, std::string_view argument)
{
    const bool takesNone = step.verb == Verb::Dump || step.verb == Verb::Quit || step.verb == Verb::Hold;
    // True in both wrong cases: something after `quit`, or nothing after `click`.
    if (takesNone != argument.empty())
        throw BadStep{takesNone ? "it takes nothing after it" : "it needs something after it"};

    switch (step.verb) {
    case Verb::Action:
    case Verb::Wait:
    case Verb::Error:
        if (const auto number = NumberFrom(argument))
            step.number = *number;
        else
            throw BadStep{"'" + std::string(argument) + "' is not a whole number"};
        return;
    case Verb::Click:
    case Verb::ShiftClick:
    case Verb::DoubleClick:
    case Verb::RightClick:
    case Verb::Move:
    case Verb::Press:
    case Verb::Release:
        return ReadTargets(step, argument, 1);
    case Verb::Drag:
        return ReadTargets(step, argument, 2);
    case Verb::Drop: {
        // The file comes first and may hold spaces; the point is the last word.
        const auto space = argument.find_last_of(" \t");
        if (space == std::string_view::npos)
            throw BadStep{"it needs a file and a point X,Y"};
        step.text = std::string(Trimmed(argument.substr(0, space)));
        // `my file.pdf 10,20` is split at its last blank, into `my file.pdf` and the point, so the
        // target of a `drop` can hold no blank.
        return ReadTargets(step, argument.substr(space + 1), 1);
    }
    case Verb::Expect:
    case Verb::ExpectAtExit:
    case Verb::Await:
        return ReadExpectation(step, argument);
    case Verb::AwaitChange:
        // `await-change` takes a pointer alone; the added `null` lets it pass the same checks.
        // With `/zoom 1` the value becomes `1 null`, which is not JSON, so the extra word is
        // refused.
        return ReadExpectation(step, std::string(argument) + " null");
    case Verb::ClipboardText: {
        // The text in double quotes; what follows is its formatting, as another program would put it beside.
        if (!argument.starts_with('"') || argument.find('"', 1) == std::string_view::npos)
            throw BadStep{"it needs the text in double quotes, then its style if it has one"};
        // The first quote after the opening one ends the text, so the text cannot hold one. `"Hi"
        // bold` gives the text `Hi` and the value `bold`; `""` is taken as empty text.
        const auto close = argument.find('"', 1);
        step.text = std::string(argument.substr(1, close - 1));
        step.value = std::string(Trimmed(argument.substr(close + 1)));
        return;
    }
    case Verb::Random: {
        // `random SEED COUNT [FILE ...]`: the files are those that File > Open is given, named from the folder that
        // the program runs in.
        std::istringstream words{std::string(argument)};
        std::string seed;
        std::string count;
        words >> seed >> count;
        const auto seedNumber = NumberFrom(seed);
        const auto countNumber = NumberFrom(count);
        if (!seedNumber || !countNumber)
            throw BadStep{"it needs a seed and a count of events, each a whole number, then the files to open"};
        step.number = *seedNumber;
        step.count = *countNumber;
        // The rest of the line stays one string: `7 200 a.pdf b.pdf` gives seed 7, count 200 and
        // `a.pdf b.pdf`. Without files the text stays empty.
        std::getline(words >> std::ws, step.text);
        return;
    }
    case Verb::Modal:
        if (argument != "on" && argument != "off")
            throw BadStep{"it takes on or off"};
        step.text = std::string(argument);
        return;
    case Verb::Keyboard:
        if (argument != "attach" && argument != "detach")
            throw BadStep{"it takes attach or detach"};
        step.text = std::string(argument);
        return;
    // Arguments kept unparsed, as those of `menu`, `key` and `type`; `dump`, `quit` and `hold`
    // come here too, with empty text.
    default:
        step.text = std::string(argument);
    }
}

// `line` must begin with the verb. Just one blank is cut after it, so a second blank after `type`
// is part of what is typed.
DriverStep ReadStep(std::string_view line)
{
    const auto space = line.find_first_of(" \t");
    const std::string_view word = line.substr(0, space);
    const auto verb = kVerbs.find(word);
    if (verb == kVerbs.end())
        throw BadStep{"'" + std::string(word) + "' is not a step"};

    DriverStep step;
    step.verb = verb->second;
    // `type` keeps its spaces; every other step trims them.
    const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    ReadArgument(step, step.verb == Verb::Type ? rest : Trimmed(rest));
    return step;
}

} // namespace

DriverScript DriverScript::Read(std::istream& input, std::string name)
{
    DriverScript script{std::move(name)};
    std::string line;
    // Skipped lines count too, so a step after two comment lines has number 3, as an editor shows
    // it.
    for (int number = 1; std::getline(input, line); ++number) {
        // Otherwise a script with Windows line ends would have `type` end its text with a carriage
        // return.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string_view step = Trimmed(line);
        if (step.empty() || step.starts_with('#'))
            continue;
        try {
            // Only the leading blanks go: `step` has lost the trailing ones as well, which `type`
            // keeps.
            script.steps.push_back(ReadStep(line.substr(line.find_first_not_of(" \t"))));
            script.steps.back().line = number;
        } catch (const BadStep& bad) {
            throw ScriptError(script.name + ':' + std::to_string(number) + ": " + bad.reason);
        }
    }
    return script;
}

DriverScript DriverScript::ReadFile(const std::string& file)
{
    if (file == "-")
        return Read(std::cin, "stdin");
    // A folder opens like a file, and reads as an empty script.
    std::error_code error;
    std::ifstream input(file);
    if (!input || std::filesystem::is_directory(file, error))
        throw StartupError("cannot read the script " + file);
    DriverScript script = Read(input, file);
    // The loop in `Read` ends alike at the end of the file and at a read error. Without this test
    // a script cut short by an error would pass as whole.
    if (input.bad())
        throw StartupError("cannot read the script " + file);
    return script;
}

// Rebuilds the line from the fields: seed 7, count 200 and text `a.pdf` give `random 7 200 a.pdf`.
std::string LineOf(const DriverStep& step)
{
    const auto verb = std::ranges::find(kVerbs, step.verb, [](const auto& entry) { return entry.second; });
    std::string line = verb == kVerbs.end() ? "?" : verb->first;
    // Other verbs leave `number` at 0, which would read as an argument they never had.
    if (step.verb == Verb::Action || step.verb == Verb::Wait || step.verb == Verb::Error || step.verb == Verb::Random)
        line += ' ' + std::to_string(step.number);
    if (step.verb == Verb::Random)
        line += ' ' + std::to_string(step.count);
    // A dropped file comes before its point.
    if (step.verb == Verb::Drop)
        line += ' ' + step.text;
    for (const DriverTarget& target : step.targets) {
        if (const auto* point = std::get_if<display::Point>(&target.where))
            line += ' ' + std::to_string(point->x) + ',' + std::to_string(point->y);
        else if (const auto* widget = std::get_if<DriverTarget::WidgetName>(&target.where))
            line += " #" + widget->id;
        else
            line += " \"" + std::get<DriverTarget::VisibleText>(target.where).text + '"';
    }
    if (!step.text.empty() && step.verb != Verb::Drop)
        line += ' ' + step.text;
    if (!step.value.empty())
        line += ' ' + step.value;
    return line;
}

std::string DriverScript::Where(const DriverStep& step, const std::string& reason) const
{
    return name + ':' + std::to_string(step.line) + ": " + reason;
}
