/*
 * Writes a list of paths as one quoted UTF-16 line and reads such a line back into UTF-8 paths.
 * Join doubles each quote inside a path and Split undoes that, so the two must change together.
 */
#include "host/app/startup/HandOverText.h"

#include "platform/lumo/core/Unicode.h"

namespace hand_over_text {

std::u16string Join(const std::vector<std::string>& paths)
{
    std::u16string line;
    for (const auto& path : paths) {
        if (!line.empty())
            line += u' ';
        line += u'"';
        for (const char16_t character : lumocore::ToUTF16(path))
            line += character == u'"' ? std::u16string(u"\"\"") : std::u16string(1, character);
        line += u'"';
    }
    return line;
}

std::vector<std::string> Split(std::u16string_view commandLine)
{
    std::vector<std::string> paths;
    std::size_t at = 0;
    while (at < commandLine.size()) {
        if (commandLine[at] == u' ') {
            ++at;
            continue;
        }
        std::u16string path;
        // A bare word runs to the next space, and a quote inside it is an ordinary character.
        if (commandLine[at] != u'"') {
            const auto end = std::min(commandLine.find(u' ', at), commandLine.size());
            path = commandLine.substr(at, end - at);
            at = end;
        } else {
            // Starts after the opening quote. Of two adjacent quotes one is kept and both are
            // passed over, so "a""b" comes back as a"b.
            for (++at; at < commandLine.size(); ++at) {
                if (commandLine[at] != u'"') {
                    path += commandLine[at];
                } else if (at + 1 < commandLine.size() && commandLine[at + 1] == u'"') {
                    path += u'"';
                    ++at;
                } else {
                    ++at;
                    break;
                }
            }
        }
        paths.push_back(lumocore::ToUTF8(path));
    }
    return paths;
}

} // namespace hand_over_text
