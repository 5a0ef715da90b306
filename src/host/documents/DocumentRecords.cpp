/*
 * Keeps a document's records of itself: which plug-ins and conversions its data needs, a log, an
 * identifier and the state of a recovery. The classes are added to the document's boss, so one
 * reaches another through an InterfacePtr on itself, as MissingPlugIns does to compare the
 * recorded references with the session's plug-in list. The functions in DocumentRecords reach the
 * same interfaces from outside and give up quietly where the document lacks one. Stored state is
 * changed after PreDirty(false), so that a record is kept without counting as an edit.
 */
#include "host/documents/DocumentRecords.h"

#include "host/documents/RecoveryCopies.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentOriginMarks.h"
#include "hostlib/document/IMissingConversionList.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugInList.h"
#include "platform/display/clock/Clock.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <random>

namespace {

/// A log that would otherwise grow with every save keeps its newest entries.
constexpr std::size_t kMaxLogEntries = 1000;

/// Kept in memory only: the document's file does not hold them.
class DocumentOriginMarks final : public CZqUnknown<IDocumentOriginMarks> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool HasMark(std::int32_t mark) const override { return std::ranges::count(marks_, mark) > 0; }
    void SetMark(std::int32_t mark) override
    {
        // A mark set twice is held once, so the list grows with the number of distinct marks and
        // not with the calls.
        if (!HasMark(mark))
            marks_.push_back(mark);
    }

private:
    std::vector<std::int32_t> marks_;
};

const AddIn kOnDocument{kDocumentBoss,
                        {Implementation<PlugInReferences>(), Implementation<MissingPlugIns>(),
                         Implementation<ConversionReferences>(), Implementation<DocumentLog>(),
                         Implementation<DocumentRecoveryState>(), Implementation<DocumentOriginMarks>()}};

/// The conversions that the document being opened lacks, while the user is told of them.
class MissingConversionList final : public CZqUnknown<IMissingConversionList> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const std::vector<ConversionReference>& GetConversions() const override { return conversions_; }
    void AddConversion(ConversionReference conversion) override
    {
        // One entry per provider: the first conversion added for it stays, and a later one is
        // dropped even if its other fields differ.
        if (std::ranges::count(conversions_, conversion.provider, &ConversionReference::provider) == 0)
            conversions_.push_back(std::move(conversion));
    }
    void Clear() override { conversions_.clear(); }

private:
    std::vector<ConversionReference> conversions_;
};

const AddIn kOnSession{kSessionBoss, {Implementation<MissingConversionList>()}};

/// "1.0" gives 1 and 0; what is not a number reads as 0.
std::pair<int32_t, int32_t> MajorMinor(std::string_view version)
{
    // from_chars leaves its target alone on failure, so the zeros stand for what cannot be read:
    // "12.5.1" gives 12 and 5, "7" gives 7 and 0, "x.3" gives 0 and 0.
    int32_t major = 0;
    int32_t minor = 0;
    const char* end = version.data() + version.size();
    const auto [afterMajor, error] = std::from_chars(version.data(), end, major);
    // The end is tested before the dot is read, since a string_view need not have a character
    // after its last.
    if (error == std::errc{} && afterMajor != end && *afterMajor == '.')
        std::from_chars(afterMajor + 1, end, minor);
    return {major, minor};
}

} // namespace

void PlugInReferences::AddReference(PlugInReference reference)
{
    // One reference per plug-in id: an equal one leaves the list as it is, and one that differs,
    // say in its version, replaces the old entry in place.
    const auto same = std::ranges::find(references_, reference.id, &PlugInReference::id);
    if (same != references_.end() && *same == reference)
        return;
    // Recording what wrote the data is part of saving, not a change of its own.
    PreDirty(false);
    if (same != references_.end())
        *same = std::move(reference);
    else
        references_.push_back(std::move(reference));
}

std::vector<PlugInReference> MissingPlugIns::GetMissing() const
{
    const InterfacePtr<IPlugInReferences> references(this);
    const auto loaded = FromSession<IPlugInList>();
    std::vector<PlugInReference> missing;
    if (!references)
        return missing;
    // Without a session list nothing can be shown to be loaded, so every reference counts as
    // missing.
    for (const PlugInReference& reference : references->GetReferences())
        if (!loaded || !loaded->IsLoaded(reference.id))
            missing.push_back(reference);
    return missing;
}

void ConversionReferences::AddConversion(ConversionReference conversion)
{
    if (std::ranges::count(conversions_, conversion.provider, &ConversionReference::provider) != 0)
        return;
    PreDirty(false);
    conversions_.push_back(std::move(conversion));
}

bool MissingPlugIns::CanOpenAnyway() const
{
    // True when nothing is missing; a single missing plug-in whose reference says false for
    // canOpenWithout makes it false.
    return std::ranges::all_of(GetMissing(), &PlugInReference::canOpenWithout);
}

void DocumentLog::AddEntry(std::string entry)
{
    PreDirty(false);
    entries_.push_back(std::move(entry));
    // Drops from the front: a 1001st entry pushes out the oldest, and a log read in with 1500
    // entries loses 501 at the next call.
    if (entries_.size() > kMaxLogEntries)
        entries_.erase(entries_.begin(), entries_.end() - kMaxLogEntries);
}

void DocumentLog::WriteLog(IZqStream& stream, Form form) const
{
    if (form == Form::kReport) {
        const InterfacePtr<IDocument> document(this);
        const std::string name = document ? document->GetName().GetUTF8String() : std::string();
        stream.WriteBytes("Log of \"" + name + "\"\n\n");
    }
    for (const std::string& entry : entries_) {
        stream.WriteBytes(entry);
        stream.WriteBytes("\n");
    }
}

DocumentRecoveryState::BackupFiles DocumentRecoveryState::GetBackupFilesForRestoration(VerificationKind kind) const
{
    // With no database or no file yet there is nothing to restore from, and both paths come back
    // empty.
    const IDataBase* dataBase = GetDataBase(this);
    const TyFile file = dataBase ? dataBase->GetSysFile() : TyFile();
    if (file.IsEmpty())
        return {};
    // A copy that failed is restored from the saved file, and a saved file that failed from the copy.
    if (kind == VerificationKind::kTemporaryBackup)
        return {.temporary = {}, .user = file};
    return {.temporary = TyFile(RecoveryCopies::PathOf(file)), .user = {}};
}

std::string DocumentRecoveryState::GetDocumentIdentifier() const
{
    // Made at the first request and stored with the document, so later calls return the same 16
    // hexadecimal digits: 0x1f and 0xabc give "0000001f00000abc".
    if (identifier_.empty()) {
        std::random_device random;
        char text[24];
        std::snprintf(text, sizeof text, "%08x%08x", random(), random());
        // Part of the document from now on, but no change that the user must save.
        PreDirty(false);
        identifier_ = text;
    }
    return identifier_;
}

void DocumentRecoveryState::RecordRecoveryFlags()
{
    // ReadWrite does not store the flags; this log line is what stays with the document. Flags 0x5
    // give "Recovery record 0x5".
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", flags_);
    if (const InterfacePtr<IDocument> document{this})
        DocumentRecords::Note(*document, std::string("Recovery record ") + text);
}

void DocumentRecords::NoteHostComponent(IDocument& document)
{
    const auto loaded = FromSession<IPlugInList>();
    const InterfacePtr<IPlugInReferences> references(&document);
    if (!loaded || !references)
        return;
    for (const LoadedPlugIn& plugIn : loaded->GetPlugIns()) {
        if (plugIn.id != kHostPluginID)
            continue;
        // AddReference matches by id, so a document last noted by another version of the host ends
        // with the present one.
        const auto [major, minor] = MajorMinor(plugIn.version);
        references->AddReference({.id = plugIn.id,
                                  .name = plugIn.name,
                                  .majorVersion = major,
                                  .minorVersion = minor,
                                  .canOpenWithout = false});
    }
}

std::vector<ConversionReference> DocumentRecords::MissingConversions(const IDocument& document)
{
    const auto loaded = FromSession<IPlugInList>();
    const InterfacePtr<IConversionReferences> conversions(&document);
    std::vector<ConversionReference> missing;
    if (!conversions)
        return missing;
    for (const ConversionReference& conversion : conversions->GetConversions())
        if (!loaded || !loaded->IsLoaded(conversion.provider))
            missing.push_back(conversion);
    return missing;
}

void DocumentRecords::Note(IDocument& document, const std::string& what)
{
    const InterfacePtr<IDocumentLog> log(&document);
    if (!log)
        return;
    const std::time_t now = std::chrono::system_clock::to_time_t(display::Clock::WallTime());
    std::tm time{};
    char stamp[32] = "";
    // When the time cannot be broken down the stamp stays empty and the entry is still written,
    // beginning with the two spaces.
    if (gmtime_r(&now, &time))
        (void)std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S UTC", &time);
    log->AddEntry(std::string(stamp) + "  " + what);
}
