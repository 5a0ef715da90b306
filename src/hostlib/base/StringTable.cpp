#include "hostlib/base/StringTable.h"

#include "hostlib/base/BuiltInTexts.h"
#include "hostlib/base/DamagedResources.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/Resources.h"
#include "platform/lumo/core/Unicode.h"

#include <fstream>
#include <map>
#include <mutex>

namespace {

constexpr std::string_view kFallbackLanguage = "enUS";
/// No strings file comes near this; one that is larger is not a strings file, and reading it would hold the start.
constexpr std::uintmax_t kLargestFile = 16 * 1024 * 1024;

void SkipBlanks(std::string_view& line)
{
    line.remove_prefix(std::min(line.find_first_not_of(" \t\r"), line.size()));
}

bool Take(std::string_view& line, char expected)
{
    SkipBlanks(line);
    if (!line.starts_with(expected))
        return false;
    line.remove_prefix(1);
    return true;
}

bool IsAtEnd(std::string_view line)
{
    return Take(line, '#') || line.empty();
}

char Unescape(char letter)
{
    constexpr std::string_view kLetters = "nrt";
    const size_t index = kLetters.find(letter);
    return index != std::string_view::npos ? "\n\r\t"[index] : letter;
}

std::optional<WideString> TakeQuoted(std::string_view& line)
{
    if (!Take(line, '"'))
        return std::nullopt;

    std::string text;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return lumocore::ToUTF16(text);
        }
        text += line[i] == '\\' && i + 1 < line.size() ? Unescape(line[++i]) : line[i];
    }
    return std::nullopt;
}

constexpr std::string_view kNotAnEntry = R"(expected "key" = "text")";

/// Adds the entry on a line and answers what is wrong with it, if anything.
std::string_view AddEntry(std::string_view line, std::unordered_map<WideString, WideString>& texts)
{
    if (IsAtEnd(line))
        return {};

    const auto key = TakeQuoted(line);
    const auto text = key && Take(line, '=') ? TakeQuoted(line) : std::nullopt;
    if (!text || !IsAtEnd(line))
        return kNotAnEntry;
    if (texts.try_emplace(*key, *text).first->second != *text)
        return "the key has another text elsewhere";
    return {};
}

} // namespace

StringTable::StringTable(const TyFile& folder, ZqLocaleId locale)
{
    const std::string language = LocaleIDConversionUtils::GetFullEnumString(locale);
    texts_ = LoadLanguage(folder, language);
    if (language != kFallbackLanguage)
        texts_.merge(LoadLanguage(folder, std::string(kFallbackLanguage)));
    // What the installed files lack, have lost or say wrongly, the texts built in say.
    Texts builtIn;
    for (const BuiltInText& file : BuiltInTexts()) {
        std::string_view text = file.text;
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('\n'), text.size());
            (void)AddEntry(text.substr(0, end), builtIn);
            text.remove_prefix(std::min(end + 1, text.size()));
        }
    }
    texts_.merge(builtIn);
}

const StringTable& StringTable::Of(ZqLocaleId locale)
{
    static std::mutex mutex;
    static std::map<UILanguage, StringTable> tables;

    const std::scoped_lock lock(mutex);
    if (const auto found = tables.find(locale.language); found != tables.end())
        return found->second;
    return tables.try_emplace(locale.language, Resources::GetFolder(), locale).first->second;
}

const WideString* StringTable::Find(const WideString& key) const
{
    const auto found = texts_.find(key);
    return found != texts_.end() ? &found->second : nullptr;
}

StringTable::Texts StringTable::LoadLanguage(const TyFile& folder, const std::string& language)
{
    Texts texts;
    for (const TyFile& file : FileUtils::FindFiles(folder, language + ".strings"))
        LoadFile(file.GetPath(), texts);
    return texts;
}

void StringTable::LoadFile(const std::filesystem::path& file, Texts& texts)
{
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error && size > kLargestFile) {
        problems_.push_back(file.string() + ": larger than 16 MB, not read");
        DamagedResources::Note(TyFile(file));
        return;
    }
    std::ifstream stream(file);
    std::string line;
    bool damaged = false;
    for (int number = 1; std::getline(stream, line); ++number) {
        if (const std::string_view problem = AddEntry(line, texts); !problem.empty()) {
            problems_.push_back(file.string() + ':' + std::to_string(number) + ": " + std::string(problem));
            // A key given two texts is the makers' slip, and one of them serves; a line that is no entry is damage.
            damaged = damaged || problem == kNotAnEntry;
        }
    }
    if (damaged)
        DamagedResources::Note(TyFile(file));
}
