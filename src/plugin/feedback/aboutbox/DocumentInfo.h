#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/Ids.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IDocument;
class IDocumentLog;
class IPlugInList;

/// A plug-in's file name up to its first ".": "Frontis.qmod" gives "Frontis", ".hidden" gives "".
[[nodiscard]] std::string PlugInShortName(std::string_view name);

/// "Frontis 1.0,\nTessary Layout 1.0": each plug-in of the list with its version.
[[nodiscard]] std::string LoadedPlugInListText(const IPlugInList& plugIns);

/// The component information's document fields, each with its text; with no document, "No Document" and empty
/// texts.
[[nodiscard]] std::vector<std::pair<WidgetID, std::string>> DocumentInfoFields(IDocument* document);

/// The log of "Plan.tysd" is "Plan Log.txt" beside it; a longer base name keeps its first 23 characters.
[[nodiscard]] TyFile DocumentLogFile(const TyFile& document);

/// Writes the log as a report to `file`, replacing what was there only once the whole of it is written. Answers
/// the first failure: the file cannot be made, or the text cannot be written or completed.
[[nodiscard]] ErrorCode WriteDocumentLog(const IDocumentLog& log, const TyFile& file);
