#include "plugin/panels/drop/TarnHostedAppFrameDDTarget.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/dataexchange/IDropTargetFinder.h"
#include "hostlib/dataexchange/IDropWidgetHandle.h"
#include "hostlib/dataexchange/IDroppedFileCheck.h"
#include "hostlib/dataexchange/IDroppedFileList.h"
#include "hostlib/document/IOpenDocumentCmdData.h"
#include "hostlib/document/IOpenDocumentFlags.h"
#include "hostlib/document/IOpenPlacementData.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISecondaryUsageRecorder.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/windows/input/Input.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <string>

namespace {

// The outcomes of opening one file that let the drop go on with the next.
constexpr ErrorCode kOpenedWithWarnings{2};
constexpr ErrorCode kOpenCancelledQuietly{29449};
constexpr ErrorCode kOpenRefusedQuietly{29451};
constexpr ErrorCode kOpenRefusedQuietlyToo{29452};
/// A dropped link whose file has gone; the drop leaves it as the application's error.
constexpr ErrorCode kAliasNotResolvedError{269};

std::string LowerExtension(const TyFile& file)
{
    std::string extension = file.GetPath().extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension;
}

void AlertForFile(const char* key, const TyFile& file)
{
    ZqString message = ZqString::Key(key);
    StringUtils::ReplaceStringParameters(&message, ZqString::Literal(file.GetPath().filename().string()));
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    CAlert::ErrorAlert(message);
}

/// The drop as a usage action: opened when the drop begins to open its files and closed when the drop ends, on every
/// way out of it.
class OpenActionRecord {
public:
    OpenActionRecord()
    {
        if (const auto recorder = FromSession<ISecondaryUsageRecorder>()) {
            recorder->LogEvent("BasicActions", "Open", "DragToTessary");
            open_ = true;
        }
    }
    ~OpenActionRecord()
    {
        // The session is asked again: the drop may have run for a while.
        if (const auto recorder = FromSession<ISecondaryUsageRecorder>(); open_ && recorder)
            recorder->CloseAction("BasicActions", "Open");
    }
    OpenActionRecord(const OpenActionRecord&) = delete;
    OpenActionRecord& operator=(const OpenActionRecord&) = delete;

private:
    bool open_ = false;
};

/// A conversion event of the drop, under "Creation" and "ConvertPDF", named by `what` ("pdf-import" for the whole set,
/// "pdf-open" for each file), with its keyed values in order.
void LogConversion(std::string_view what, std::initializer_list<std::pair<std::string_view, std::string>> data,
                   std::optional<std::int32_t> interchangeCount = std::nullopt)
{
    TySDMEvent event("Creation", "ConvertPDF", "click", std::string(what));
    for (const auto& [key, value] : data)
        event.AddSDMData(std::string(key), value);
    if (interchangeCount)
        event.AddSDMData("content.mimetype", *interchangeCount);
    SDMUsageLoggingManager::GetInstance().LogUsageEvent(event, true);
}

/// Whether the product sets the session's flags around each dropped file.
bool SetsDropFlags()
{
    const std::uint8_t featureSet = WLocaleSetting::GetLocale().featureSet >> 8;
    return featureSet == 0x01 || featureSet == 0xFF;
}

template <class Flag>
void SetSessionFlag(bool on)
{
    if (const auto flag = FromSession<Flag>())
        flag->Set(on);
}

bool OpenErrorIsSilenced()
{
    const auto flag = FromSession<IOpenErrorSilenceFlag>();
    return flag && flag->Get();
}

template <class Handle>
void* HandedOver(const IDragDropTarget& target)
{
    const InterfacePtr<Handle> handle(&target);
    return handle && handle->Get() ? *handle->Get() : nullptr;
}

template <class Handle>
void Forget(const IDragDropTarget& target)
{
    const InterfacePtr<Handle> handle(&target);
    if (handle)
        handle->Set(nullptr);
}

std::vector<TyFile> DroppedFiles(IDragDropController& controller)
{
    std::vector<TyFile> files;
    const auto handler = controller.QueryActiveHandler();
    const InterfacePtr<IDroppedFileList> list(handler.get());
    if (!list)
        return files;
    for (int32_t i = 0; i < list->GetFileCount(); ++i)
        files.push_back(list->GetNthFile(i));
    return files;
}

} // namespace

DragDrop::TargetResponse TarnHostedAppFrameDDTarget::CouldAcceptTypes(DataObjectIterator& items,
                                                                      IDragDropSource* source,
                                                                      IDragDropController* controller)
{
    // What is dragged inside the application is for its views, never for the frame.
    if (source || !controller)
        return DragDrop::kWontAcceptTargetResponse;
    DataExchangeResponse found;
    items.CombinedResponse(found, kZqSysFileFlavor);
    if (found.accept == 0)
        return DragDrop::kWontAcceptTargetResponse;
    return {found, DragDrop::kCopyAction, 0, 0, 0};
}

InterfacePtr<IDragDropTarget> TarnHostedAppFrameDDTarget::QueryInternalDropTarget(const ZqPoint&, ZqPoint& local,
                                                                                  DataObjectIterator&, IDragDropSource*,
                                                                                  IDragDropController*)
{
    const auto finder = FromSession<IDropTargetFinder>();
    POINT screen;
    if (!finder || !GetCursorPos(&screen))
        return nullptr;
    return finder->QueryTargetAt(screen, local);
}

ErrorCode TarnHostedAppFrameDDTarget::ProcessDragDropCommand(IDragDropController* controller, DropCommand)
{
    // Where on the palette library's windows the drop fell is this drop's alone.
    place_ = {};
    if (const PaletteRef palette = PaletteRefUtils::GetPaletteRefFromTarnPalette(HandedOver<IDropPaletteHandle>(*this));
        palette.IsValid())
        place_ = {palette.control, HandedOver<IDropDocumentHandle>(*this)};
    Forget<IDropPaletteHandle>(*this);
    Forget<IDropDocumentHandle>(*this);
    if (!controller || controller->InternalizeDrag(kNoFlavor, kZqSysFileFlavor) != kSuccess) {
        // Nothing could be taken in: nothing opens, and the drop is not done. There is nothing to tell the user.
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        return kFailure;
    }
    std::vector<TyFile> files = DroppedFiles(*controller);
    ErrorCode recorded = CheckFiles(files);
    if (recorded == kSuccess && !files.empty()) {
        const OpenActionRecord action;
        std::vector<TyFile> imports;
        recorded = OpenFiles(files, imports);
        // The files gathered before an open that failed are still converted; the drop then stands or falls with the
        // conversion.
        if (!imports.empty())
            recorded = ImportFiles(imports);
    }
    // Only what the user is to hear of stays as the application's error.
    ErrorUtils::ZqSetGlobalErrorCode(
        recorded == kAliasNotResolvedError || recorded == kDroppedFileRefusedError ? recorded : kSuccess);
    return recorded == kSuccess ? kSuccess : kFailure;
}

ErrorCode TarnHostedAppFrameDDTarget::CheckFiles(std::vector<TyFile>& files)
{
    // Every link is followed, and every file checked, before anything opens: a link whose file has gone, or a file
    // that the host refuses, stops the whole drop.
    const auto check = CreateObject<IDroppedFileCheck>(kDroppedFileCheckBoss);
    for (TyFile& file : files) {
        if (!FileUtils::FileExists(file))
            continue;
        if (!FileUtils::ResolveAliasFile(file))
            return kAliasNotResolvedError;
        if (check) {
            check->SetFile(file);
            if (check->IsRefused())
                return kDroppedFileRefusedError;
        }
    }
    return kSuccess;
}

ErrorCode TarnHostedAppFrameDDTarget::OpenFiles(const std::vector<TyFile>& files, std::vector<TyFile>& imports)
{
    const bool flags = SetsDropFlags();
    ErrorCode recorded = kSuccess;
    for (const TyFile& file : files) {
        if (flags)
            SetSessionFlag<IFileDropOpenFlag>(true);
        const bool goOn = OpenFile(file, imports, recorded);
        if (flags) {
            SetSessionFlag<IFileDropOpenFlag>(false);
            SetSessionFlag<IOpenErrorSilenceFlag>(false);
        }
        if (!goOn)
            break;
    }
    return recorded;
}

bool TarnHostedAppFrameDDTarget::OpenFile(const TyFile& file, std::vector<TyFile>& imports, ErrorCode& recorded)
{
    const std::string extension = LowerExtension(file);
    if (extension == "pdf" || extension == "vq") {
        imports.push_back(file);
        return true;
    }
    const auto command = CmdUtils::CreateCommand(kOpenDocumentCmdBoss);
    const InterfacePtr<IOpenDocumentCmdData> data(command.get());
    if (!data) {
        AlertForFile("GenericCantOpen^1", file);
        recorded = kFailure;
        return false;
    }
    data->Set(file);
    if (const InterfacePtr<IOpenPlacementData> placement{command.get()}; placement && place_.group)
        placement->SetPlacement(place_.document ? IOpenPlacementData::kBesideDocument : IOpenPlacementData::kInGroup,
                                place_.document, place_.group);
    recorded = CmdUtils::ProcessCommand(command.get());
    if (recorded == kSuccess || recorded == kOpenedWithWarnings || recorded == kOpenRefusedQuietly
        || recorded == kOpenRefusedQuietlyToo) {
        recorded = kSuccess;
        return true;
    }
    if (recorded == kOpenCancelledQuietly) {
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        recorded = kSuccess;
        return true;
    }
    if (recorded == kNoOpenFilterError) {
        AlertForFile("CantFindOpenFilter", file);
        return false;
    }
    // The open has told the user already.
    if (OpenErrorIsSilenced()) {
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        return true;
    }
    AlertForFile("GenericCantOpen^1", file);
    return false;
}

std::string_view TarnHostedAppFrameDDTarget::CountBucket(std::size_t count)
{
    static constexpr std::pair<std::size_t, std::string_view> kBuckets[] = {
        {1, "1"}, {3, "2-3"}, {5, "3-5"}, {10, "5-10"}, {20, "10-20"}, {50, "20-50"}, {100, "50-100"}, {200, "100-200"},
    };
    for (const auto& [most, bucket] : kBuckets)
        if (count <= most)
            return bucket;
    return "200+";
}

ErrorCode TarnHostedAppFrameDDTarget::ImportFiles(const std::vector<TyFile>& imports)
{
    const std::string language = LocaleIDConversionUtils::GetFullEnumString(WLocaleSetting::GetLocale());
    const auto interchange =
        std::ranges::count_if(imports, [](const TyFile& file) { return LowerExtension(file) == "vq"; });
    LogConversion("pdf-import",
                  {{"event.value", "drag-drop"},
                   {"event.language", language},
                   {"content.extension", std::string(CountBucket(imports.size()))}},
                  static_cast<std::int32_t>(interchange));
    for (const TyFile& file : imports)
        LogConversion(
            "pdf-open",
            {{"event.language", language}, {"event.value", "drag-drop"}, {"exp.variation_id", LowerExtension(file)}});
    const auto command = CmdUtils::CreateCommand(kPDFImportCmdBoss);
    const InterfacePtr<IPDFImportFileList> list(command.get());
    // This application has no PDF import: the first file is named as one that cannot be opened.
    if (!list) {
        AlertForFile("GenericCantOpen^1", imports.front());
        return kFailure;
    }
    list->SetFiles(imports);
    // The conversion waits for the commands scheduled before it: every command of this application is scheduled at
    // one priority, so the queue's order is the order they were scheduled in.
    return CmdUtils::ScheduleCommand(command.get());
}
