/*
 * Turns the argument list into a CommandLine in one pass from left to right, and tells the
 * application's URLs from files. A Parser serves one call: its loop sorts arguments into documents
 * and options, and an option may consume the argument after it, so both steps share the position
 * next_. Input that cannot be understood ends in an exception, so no half-filled result reaches
 * the caller. A repeated value option keeps its last value.
 */
#include "host/app/startup/CommandLine.h"

#include "host/app/startup/StartupError.h"

#include <charconv>
#include <cmath>

const char* const kUsage = R"(Usage: tessary [OPTION]... [FILE|URI]...
Opens the files, and the application's own URLs (vlmid://...), in Tessary.

  --profile DIR      keep the user's data in DIR (default: $XDG_CONFIG_HOME/tessary)
  --headless         draw offscreen, with virtual time, even on a desktop
  --scale FACTOR     device pixels to one unit of layout, 0.5 to 4; without it, the size chosen in the preferences
  --touch            run as on a machine with a touch screen and no keyboard attached
  --drive FILE|-     play a script of steps, from a file or from standard input
  --script FILE      run the script FILE once the documents are open, as File > Scripts > Run Script does
  --help             print this and stop
  --version          print the version and stop
)";

namespace {

constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 4;

// Does not return, so callers need no else or return after it.
[[noreturn]] void Refuse(const std::string& line)
{
    throw StartupError(line + " (see tessary --help)", 2);
}

double ParseScale(std::string_view text)
{
    double scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    // from_chars stops at the first character it cannot use, so the end must be checked too: "2x"
    // parses as 2 but is refused. NaN needs isfinite, since it compares false with both limits.
    // The limits themselves are accepted.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(scale) || scale < kSmallestScale
        || scale > kLargestScale)
        Refuse("--scale takes a number from 0.5 to 4, not '" + std::string(text) + "'");
    return scale;
}

class Parser {
public:
    explicit Parser(std::span<const std::string_view> arguments)
        : arguments_(arguments)
    {
    }

    CommandLine Parse()
    {
        bool onlyDocuments = false;
        while (next_ < arguments_.size()) {
            const std::string_view argument = arguments_[next_++];
            // A lone "-" counts as a document, and after "--" so does everything else, even
            // "--help".
            if (onlyDocuments || argument == "-" || !argument.starts_with("-"))
                result_.documents.emplace_back(argument);
            else if (argument == "--")
                onlyDocuments = true;
            else
                ParseOption(argument);
        }
        return result_;
    }

private:
    void ParseOption(std::string_view argument)
    {
        std::string_view name = argument;
        std::optional<std::string_view> attached;
        // Only the first '=' splits: "--drive=a=b" gives the name "--drive" and the value "a=b".
        // An empty value, as in "--drive=", stays distinct from no attached value.
        if (const auto equals = argument.find('='); equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            attached = argument.substr(equals + 1);
        }

        if (name == "--profile")
            result_.profile = std::filesystem::path(Value(name, attached));
        else if (name == "--scale")
            result_.scale = ParseScale(Value(name, attached));
        else if (name == "--drive")
            result_.drive = std::string(Value(name, attached));
        else if (name == "--script")
            result_.script = std::filesystem::path(Value(name, attached));
        else if (name == "--headless" || name == "--touch" || name == "--help" || name == "--version")
            SetFlag(name, attached);
        else
            Refuse("unknown option " + std::string(name));
    }

    void SetFlag(std::string_view name, std::optional<std::string_view> attached)
    {
        if (attached)
            Refuse(std::string(name) + " takes no value");
        // A name other than the first three sets version, so ParseOption must pass only its four
        // flag names.
        bool& flag = name == "--headless" ? result_.headless
                     : name == "--touch"  ? result_.touch
                     : name == "--help"   ? result_.help
                                          : result_.version;
        flag = true;
    }

    std::string_view Value(std::string_view name, std::optional<std::string_view> attached)
    {
        if (attached && !attached->empty())
            return *attached;
        // An attached but empty value is refused; the next argument does not stand in for it.
        if (attached || next_ >= arguments_.size())
            Refuse(std::string(name) + " needs a value");
        // Taken as it stands, even with a leading dash, which lets "--drive -" work. Advancing
        // next_ keeps Parse from reading the value again as an argument.
        return arguments_[next_++];
    }

    std::span<const std::string_view> arguments_;
    std::size_t next_ = 0;
    CommandLine result_;
};

} // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments)
{
    return Parser(arguments).Parse();
}

bool IsApplicationUrl(std::string_view argument)
{
    // The system hands over a URL whose scheme is the application's in any letters, with or without "//". Each goes
    // to the plug-in, which takes only "vlmid://app" as it stands and reports the rest; none is opened as a file.
    constexpr std::string_view kScheme = "vlmid:";
    if (argument.size() < kScheme.size())
        return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        const char c = argument[i];
        // Folds ASCII letters only, whatever the locale, so "VLMID:" matches too.
        const char lower = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        if (lower != kScheme[i])
            return false;
    }
    return true;
}
