#include "hostlib/streams/ResourceText.h"

#include "hostlib/base/ZqString.h"
#include "hostlib/streams/MemoryStreams.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

template <class Number>
bool WriteNumber(MemoryWriteStream& stream, std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return false;
    stream.Xfer(value);
    return true;
}

bool WriteValue(MemoryWriteStream& stream, std::string_view type, std::string_view value)
{
    if (type == "int16" || type == "bool16")
        return WriteNumber<std::int16_t>(stream, value);
    if (type == "int32")
        return WriteNumber<std::int32_t>(stream, value);
    if (type == "id")
        return WriteNumber<std::uint32_t>(stream, value);
    if (type == "real")
        return WriteNumber<double>(stream, value);
    if (type == "key") {
        ZqString key = ZqString::Key(value);
        stream.Xfer(key);
        return true;
    }
    return false;
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

std::optional<std::string> CompileResourceText(std::string_view text, std::string& problem)
{
    MemoryWriteStream stream;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string_view rest = Trimmed(std::string_view(line).substr(0, line.find('#')));
        if (rest.empty())
            continue;
        const auto space = rest.find_first_of(" \t");
        const std::string_view type = rest.substr(0, space);
        const std::string_view value =
            space == std::string_view::npos ? std::string_view{} : Trimmed(rest.substr(space));
        if (!WriteValue(stream, type, value)) {
            problem = "line " + std::to_string(number) + ": cannot read '" + std::string(rest) + "'";
            return std::nullopt;
        }
    }
    return stream.GetBytes();
}

std::optional<std::string> CompileResourceFile(const std::string& path, std::string& problem)
{
    std::ifstream input(path);
    if (!input) {
        problem = "cannot open it";
        return std::nullopt;
    }
    std::stringstream text;
    text << input.rdbuf();
    return CompileResourceText(text.str(), problem);
}
