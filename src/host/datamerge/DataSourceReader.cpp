#include "host/datamerge/DataSourceReader.h"

#include "hostlib/xml/SAXContentHandler.h"
#include "hostlib/xml/SAXServices.h"
#include "platform/lumo/core/Unicode.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace DataSourceReader {

namespace {

/// A source larger than this is refused rather than read into memory.
constexpr std::uintmax_t kLargestFile = std::uintmax_t(512) << 20;

/// Windows-1252's characters for the bytes 0x80 to 0x9F; the others stand for themselves.
constexpr std::array<char16_t, 32> kWindows1252 = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                                   0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

std::string FromUTF16(std::string_view bytes, bool bigEndian)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto high = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        const auto low = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        units.push_back(char16_t((high << 8) | low));
    }
    return lumocore::ToUTF8(units);
}

std::string FromWindows1252(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        const char32_t point = value >= 0x80 && value < 0xA0 ? kWindows1252[value - 0x80] : char32_t(value);
        lumocore::AppendCodePoint(text, point);
    }
    return text;
}

bool IsBlank(const std::vector<std::string>& values)
{
    return std::ranges::all_of(
        values, [](const std::string& value) { return value.find_first_not_of(" \t") == std::string::npos; });
}

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

/// The records of delimited text, quotes and all; a quote left open runs to the end.
std::vector<std::vector<std::string>> SplitDelimited(std::string_view text, char separator)
{
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> values;
    std::string value;
    bool quoted = false;
    const auto endValue = [&] { values.push_back(std::exchange(value, {})); };
    const auto endLine = [&] {
        endValue();
        if (!IsBlank(values))
            lines.push_back(std::move(values));
        values.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                value += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                value += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            endValue();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endLine();
        } else {
            value += c;
        }
    }
    if (!value.empty() || !values.empty())
        endLine();
    return lines;
}

Outcome ParseDelimited(std::string_view text, char separator)
{
    Outcome outcome;
    auto lines = SplitDelimited(text, separator);
    if (lines.empty()) {
        outcome.error = "The data source has no header row.";
        return outcome;
    }
    for (const std::string& name : lines.front())
        outcome.table.fields.push_back(Trimmed(name));
    const size_t width = outcome.table.fields.size();
    outcome.table.records.reserve(lines.size() - 1);
    for (size_t i = 1; i < lines.size(); ++i) {
        lines[i].resize(width);
        outcome.table.records.push_back(std::move(lines[i]));
    }
    return outcome;
}

/// Depth 1 is the source's element, 2 a record, 3 a field.
class RecordsHandler final : public SAXContentHandler {
public:
    explicit RecordsHandler(DataMergeTable& table)
        : table_(table)
    {
    }

    void StartElement(std::string_view name, const SAXAttributes&) override
    {
        ++depth_;
        if (depth_ == 2) {
            values_.clear();
        } else if (depth_ == 3) {
            field_ = std::string(name);
            text_.clear();
        }
    }
    void Characters(std::string_view text) override
    {
        if (depth_ >= 3)
            text_ += text;
    }
    void EndElement(std::string_view) override
    {
        if (depth_ == 3) {
            auto known = std::ranges::find(table_.fields, field_);
            if (known == table_.fields.end()) {
                table_.fields.push_back(field_);
                known = table_.fields.end() - 1;
            }
            values_.emplace_back(size_t(known - table_.fields.begin()), Trimmed(text_));
        } else if (depth_ == 2 && !values_.empty()) {
            std::vector<std::string> record;
            for (auto& [index, value] : values_) {
                if (record.size() <= index)
                    record.resize(index + 1);
                record[index] = std::move(value);
            }
            table_.records.push_back(std::move(record));
        }
        --depth_;
    }
    void EndDocument() override
    {
        // Fields that later records brought in are empty in the earlier ones.
        for (auto& record : table_.records)
            record.resize(table_.fields.size());
    }

private:
    DataMergeTable& table_;
    int depth_ = 0;
    std::string field_;
    std::string text_;
    std::vector<std::pair<size_t, std::string>> values_;
};

Outcome ParseXml(std::string_view bytes)
{
    Outcome outcome;
    RecordsHandler handler(outcome.table);
    SAXContentHandler* const handlers[] = {&handler};
    SAXError error;
    if (SAXServices::Parse(bytes, "data source", handlers, &error) != kSuccess) {
        outcome.table = {};
        outcome.error = "The data source is not well-formed XML: " + error.ToText();
        return outcome;
    }
    if (outcome.table.fields.empty())
        outcome.error = "The data source has no field definitions.";
    return outcome;
}

} // namespace

std::optional<Format> FormatOf(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (extension == ".csv")
        return Format::kCommaSeparated;
    if (extension == ".txt" || extension == ".tsv")
        return Format::kTabSeparated;
    if (extension == ".xml")
        return Format::kXml;
    return std::nullopt;
}

std::string ToUTF8(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    else if (bytes.starts_with("\xFF\xFE"))
        return FromUTF16(bytes.substr(2), false);
    else if (bytes.starts_with("\xFE\xFF"))
        return FromUTF16(bytes.substr(2), true);
    if (lumocore::IsValidUTF8(bytes))
        return std::string(bytes);
    return FromWindows1252(bytes);
}

Outcome Parse(std::string_view bytes, Format format)
{
    // Expat reads the encoding that an XML file declares by itself.
    if (format == Format::kXml)
        return ParseXml(bytes);
    const std::string text = ToUTF8(bytes);
    return ParseDelimited(text, format == Format::kCommaSeparated ? ',' : '\t');
}

Outcome Read(const std::filesystem::path& file)
{
    const auto format = FormatOf(file);
    if (!format)
        return {{}, "The file is no CSV, tab-delimited or XML data source: " + file.string()};
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return {{}, "The data source cannot be read: " + file.string()};
    if (size > kLargestFile)
        return {{}, "The data source is too large: " + file.string()};
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(size_t(size), '\0');
    if (!stream.read(bytes.data(), std::streamsize(bytes.size())))
        return {{}, "The data source cannot be read: " + file.string()};
    return Parse(bytes, *format);
}

} // namespace DataSourceReader
