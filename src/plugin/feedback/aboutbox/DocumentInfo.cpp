/*
 * Collects what the component information shows about a document and about the loaded plug-ins,
 * and writes the document's log to a file. DocumentInfoFields queries the document for its
 * spreads, plug-in references and log, and has the helpers turn each into text, with an empty text
 * or a zero count where an interface is absent. The log takes two forms: its entries, shortened
 * for the dialog, and a full report for the file. Nothing is kept between calls.
 */
#include "plugin/feedback/aboutbox/DocumentInfo.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/database/DataBaseFile.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentLog.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPlugInReferences.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugInList.h"
#include "hostlib/streams/StreamUtil.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/feedback/aboutbox/AboutBoxIds.h"

#include <ranges>

namespace {

// Counted in UTF-16 units and without the ending " Log.txt", which adds 8, so a log's file name
// has at most 31 units.
constexpr std::size_t kMaxLogBaseName = 23;
/// The dialog has room for the newest entries of a long log; the file holds them all.
constexpr std::size_t kShownLogLines = 12;
constexpr std::string_view kSeparator = ",\n";

// Gives a key, not the text to show: DocumentInfoFields translates it.
const char* ByteOrderKey(int32_t order)
{
    switch (order) {
    case 1:
        return "Intel";
    case 2:
        return "Motorola";
    default:
        return "Unknown_order";
    }
}

void AppendEntry(std::string& list, std::string_view entry)
{
    if (!list.empty())
        list += kSeparator;
    list += entry;
}

// Counts everything below the item but not the item itself. A spread with two layers, the first
// holding three plain items, gives (1 + 3) + (1 + 0) = 5. A child without a hierarchy is still
// counted by its parent and adds nothing of its own.
int32_t CountDescendants(IDataBase& dataBase, UID item)
{
    const InterfacePtr<IPageItemHierarchy> hierarchy(UIDRef(&dataBase, item));
    if (!hierarchy)
        return 0;
    int32_t count = 0;
    for (int32_t i = 0; i < hierarchy->GetChildCount(); ++i)
        count += 1 + CountDescendants(dataBase, hierarchy->GetChildUID(i));
    return count;
}

/// The layers and page items of every spread.
int32_t CountSpreadItems(IDataBase& dataBase, const IDocumentSpreads& spreads)
{
    int32_t total = 0;
    for (int32_t i = 0; i < spreads.GetSpreadCount(); ++i)
        total += CountDescendants(dataBase, spreads.GetNthSpreadUID(i));
    return total;
}

// Names, without their endings, the referenced plug-ins that are not loaded. If the session has no
// plug-in list, every reference is named.
std::string MissingPlugInsText(const std::vector<PlugInReference>& references)
{
    const auto loaded = FromSession<IPlugInList>();
    std::string list;
    for (const PlugInReference& reference : references)
        if (!loaded || !loaded->IsLoaded(reference.id))
            AppendEntry(list, PlugInShortName(reference.name));
    return list;
}

// Keeps the full plug-in name, unlike the missing list, and adds the version and the ID's number:
// "Frontis.qmod 1.0 (5)" for ID 5.
std::string VersionRecordsText(const std::vector<PlugInReference>& references)
{
    std::string list;
    for (const PlugInReference& reference : references)
        AppendEntry(list, reference.name + " " + std::to_string(reference.majorVersion) + "."
                              + std::to_string(reference.minorVersion) + " (" + std::to_string(ToNumber(reference.id))
                              + ")");
    return list;
}

std::string ShownLog(const IDocumentLog& log)
{
    MemoryWriteStream stream;
    log.WriteLog(stream, IDocumentLog::Form::kEntries);
    std::string text = stream.GetBytes();
    ASSERT_MSG(!text.empty(), "document log is empty");
    // Without this, the line break at the end would give an empty last line, which would take one
    // of the twelve places.
    while (text.ends_with('\n'))
        text.pop_back();
    // The lines are views into the text, so the text must stay unchanged while they are in use.
    std::vector<std::string_view> lines;
    const std::string_view all(text);
    // The piece after the last line break ends the loop, so even an empty text gives one (empty)
    // line.
    for (std::size_t start = 0;;) {
        const std::size_t end = all.find('\n', start);
        lines.push_back(all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (lines.size() <= kShownLogLines)
        return text;
    std::string shown = "…";
    // Of 15 lines, the indices 3 to 14 are kept, and the mark put before them makes 13 rows in
    // all.
    for (std::size_t at = lines.size() - kShownLogLines; at < lines.size(); ++at)
        shown += "\n" + std::string(lines[at]);
    return shown;
}

} // namespace

std::string PlugInShortName(std::string_view name)
{
    // With no "." in the name, find gives npos and substr then takes the whole name.
    return std::string(name.substr(0, name.find('.')));
}

std::string LoadedPlugInListText(const IPlugInList& plugIns)
{
    std::string list;
    for (const LoadedPlugIn& plugIn : plugIns.GetPlugIns()) {
        std::string entry = PlugInShortName(plugIn.name);
        // A plug-in without a version gets no blank after its name. The entries keep the order of
        // the plug-in list.
        if (!plugIn.version.empty())
            entry += " " + plugIn.version;
        AppendEntry(list, entry);
    }
    return list;
}

std::vector<std::pair<WidgetID, std::string>> DocumentInfoFields(IDocument* document)
{
    using namespace AppInfo;
    IDataBase* dataBase = document ? GetDataBase(document) : nullptr;
    // Both returns list the same eleven fields, so a caller that sets each one leaves no text of
    // an earlier document behind.
    if (!dataBase)
        return {{kDocumentName, "No Document"}, {kDocumentObjects, ""}, {kByteOrder, ""},
                {kFormatVersion, ""},           {kSpreadCount, ""},     {kPageItemCount, ""},
                {kReferenceCount, ""},          {kMissingPlugIns, ""},  {kVersionRecordCount, ""},
                {kVersionRecords, ""},          {kDocumentLog, ""}};

    const InterfacePtr<IDocumentSpreads> spreads(document);
    const InterfacePtr<IPlugInReferences> plugIns(document);
    const InterfacePtr<IDocumentLog> log(document);
    // Stands in for the references of a document without that interface, which then counts as
    // having none.
    const std::vector<PlugInReference> none;
    const std::vector<PlugInReference>& references = plugIns ? plugIns->GetReferences() : none;
    const auto count = [](std::size_t value) { return std::to_string(value); };
    return {
        {kDocumentName, document->GetName().GetUTF8String()},
        {kDocumentObjects, count(static_cast<std::size_t>(dataBase->GetObjectCount()))},
        {kByteOrder, ZqString(ByteOrderKey(dataBase->GetByteOrder())).Translated().GetUTF8String()},
        {kFormatVersion, std::to_string(kDataBaseFormatVersion) + ".0"},
        {kSpreadCount, spreads ? std::to_string(spreads->GetSpreadCount()) : ""},
        {kPageItemCount, spreads ? std::to_string(CountSpreadItems(*dataBase, *spreads)) : ""},
        {kReferenceCount, count(references.size())},
        {kMissingPlugIns, MissingPlugInsText(references)},
        {kVersionRecordCount, count(references.size())},
        {kVersionRecords, VersionRecordsText(references)},
        {kDocumentLog, log ? ShownLog(*log) : ""},
    };
}

TyFile DocumentLogFile(const TyFile& document)
{
    std::u16string base = FileUtils::GetBaseFileName(document).GetWideString();
    // The length is over 23 here, so index 22 exists. If that unit is the first half of a pair,
    // its second half at index 23 would be cut off, so only 22 units are kept.
    if (base.size() > kMaxLogBaseName) {
        // A character outside the basic plane takes two units: the cut leaves out both halves or neither.
        const bool splitsAPair = (base[kMaxLogBaseName - 1] & 0xFC00) == 0xD800;
        base.resize(splitsAPair ? kMaxLogBaseName - 1 : kMaxLogBaseName);
    }
    return TyFile(document.GetPath().parent_path() / ZqString::Literal(base + u" Log.txt").GetUTF8String());
}

ErrorCode WriteDocumentLog(const IDocumentLog& log, const TyFile& file)
{
    const std::unique_ptr<IZqStream> stream = StreamUtil::CreateFileStreamWrite(file);
    if (!stream)
        return kFileWriteError;
    log.WriteLog(*stream, IDocumentLog::Form::kReport);
    // The file is written only as the stream closes: a full disk shows there.
    const ErrorCode closed = stream->Close();
    // This is asked after Close, so that it covers the closing too. An error held by the stream
    // goes before the one Close returned.
    return stream->IsGood() ? closed : stream->GetError();
}
