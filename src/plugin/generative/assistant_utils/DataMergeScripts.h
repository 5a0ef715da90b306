#pragma once

#include <string>

/// The scripts that the assistant's data-merge tool runs in the host's engine "main". Each yields a text that begins
/// with "Success:" or "Error:".
namespace DataMergeScripts {

/// Turns the service's field mapping into placeholders of the front document. The mapping is handed to the script as
/// a string literal and read with a JSON parser: it is data, never run.
[[nodiscard]] std::string SmartMapping(const std::string& mappingJson);
/// Lets the host merge the front document's records into new documents.
[[nodiscard]] std::string MergedDocument();
/// Asks where to save, then exports the merged records to that PDF file.
[[nodiscard]] std::string PdfExport();

} // namespace DataMergeScripts
