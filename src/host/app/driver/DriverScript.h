#pragma once

#include "platform/display/Geometry.h"

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

/// Where a mouse step goes: a point on the screen, `#widget-id` (`#"widget id"` when it has spaces) or
/// `"visible text"`.
struct DriverTarget {
    struct WidgetName {
        std::string id;
    };
    struct VisibleText {
        std::string text;
    };
    std::variant<display::Point, WidgetName, VisibleText> where;
};

/// One line of a script. Which fields are filled depends on the verb.
struct DriverStep {
    enum class Verb {
        Menu,
        Action,
        Key,
        Type,
        Click,
        ShiftClick,
        DoubleClick,
        RightClick,
        Move,
        Drag,
        Wait,
        Dump,
        Expect,
        Shot,
        Quit,
        Hold,
        Modal,
        Error,
        Press,
        Release,
        Await,
        /// Until the value at a pointer is no longer the one that the last `dump` printed.
        AwaitChange,
        Drop,
        KeyDown,
        KeyUp,
        Export,
        ClipboardText,
        ExpectAtExit,
        Random,
        /// Attaches or detaches the machine's physical keyboard.
        Keyboard,
    };

    int line = 0;
    Verb verb = Verb::Quit;
    std::string text;         ///< The menu path, chord, text, JSON pointer or file.
    std::string value;        ///< What `expect` compares with, as JSON.
    std::uint32_t number = 0; ///< The action, the milliseconds to wait, the error code or the seed.
    std::uint32_t count = 0;  ///< How many random events.
    std::vector<DriverTarget> targets;
};

/// The step as a line of a script reads.
[[nodiscard]] std::string LineOf(const DriverStep& step);

/// A script for the driver: one step a line; blank lines and those that start with `#` are skipped.
struct DriverScript {
    std::string name; ///< As the messages name it.
    std::vector<DriverStep> steps;

    /// Throws a ScriptError "NAME:LINE: reason" at the first line that is not a step, before anything runs.
    [[nodiscard]] static DriverScript Read(std::istream& input, std::string name);
    /// "-" reads standard input.
    [[nodiscard]] static DriverScript ReadFile(const std::string& file);

    /// The message of a step that cannot be done.
    [[nodiscard]] std::string Where(const DriverStep& step, const std::string& reason) const;
};
