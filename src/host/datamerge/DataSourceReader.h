#pragma once

#include "hostlib/datamerge/DataMergeData.h"

#include <filesystem>
#include <string>
#include <string_view>

/// Reads the fields and records of a data source. A CSV file separates its values by commas, a tab-delimited one
/// (".txt", ".tsv") by tabs; both quote a value that holds the separator, a quote or a line break in double quotes,
/// doubling the quotes inside. The first line names the fields. An XML file holds one element, whose child elements
/// are the records; the elements inside a record are its fields, by name, with their text as the value.
///
/// Text in UTF-8 (with or without its mark) or UTF-16 with its mark is read as it is; any other text is taken as
/// Windows-1252. Empty lines are no records. A record with fewer values than there are fields has empty ones for the
/// rest; values beyond the fields are dropped.
namespace DataSourceReader {

struct Outcome {
    DataMergeTable table;
    /// Empty on success.
    std::string error;
};

enum class Format { kCommaSeparated, kTabSeparated, kXml };

/// By the file's extension, in any case; "csv", "txt", "tsv" and "xml" are known.
[[nodiscard]] std::optional<Format> FormatOf(const std::filesystem::path& file);
[[nodiscard]] Outcome Read(const std::filesystem::path& file);
[[nodiscard]] Outcome Parse(std::string_view bytes, Format format);
/// The bytes as UTF-8, by the rules above.
[[nodiscard]] std::string ToUTF8(std::string_view bytes);

} // namespace DataSourceReader
