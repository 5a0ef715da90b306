#include "plugin/panels/drop/TarnHostedAppFrameDDTarget.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/dataexchange/IDroppedFileList.h"
#include "hostlib/document/IOpenDocumentCmdData.h"
#include "hostlib/widgets/CAlert.h"

#include <algorithm>
#include <cctype>

namespace {

// The outcomes of opening one file that let the drop go on with the next.
constexpr ErrorCode kOpenedWithWarnings{2};
constexpr ErrorCode kOpenCancelledQuietly{29449};
constexpr ErrorCode kOpenRefusedQuietly{29451};
constexpr ErrorCode kOpenRefusedQuietlyToo{29452};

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
    CAlert::WarningAlert(message);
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

ErrorCode TarnHostedAppFrameDDTarget::ProcessDragDropCommand(IDragDropController* controller, DropCommand)
{
    if (!controller || controller->InternalizeDrag(kNoFlavor, kZqSysFileFlavor) != kSuccess) {
        // Nothing that could be taken in: the drop does nothing.
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        return kSuccess;
    }
    const std::vector<TyFile> files = DroppedFiles(*controller);
    std::vector<TyFile> imports;
    OpenFiles(files, imports);
    if (!imports.empty())
        ImportFiles(imports);
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    return kSuccess;
}

bool TarnHostedAppFrameDDTarget::OpenFiles(const std::vector<TyFile>& files, std::vector<TyFile>& imports)
{
    for (const TyFile& file : files) {
        const std::string extension = LowerExtension(file);
        if (extension == "pdf" || extension == "vq") {
            imports.push_back(file);
            continue;
        }
        const auto command = CmdUtils::CreateCommand(kOpenDocumentCmdBoss);
        const InterfacePtr<IOpenDocumentCmdData> data(command.get());
        if (!data) {
            AlertForFile("GenericCantOpen^1", file);
            return false;
        }
        data->Set(file);
        const ErrorCode result = CmdUtils::ProcessCommand(command.get());
        if (result == kSuccess || result == kOpenedWithWarnings || result == kOpenRefusedQuietly
            || result == kOpenRefusedQuietlyToo)
            continue;
        if (result == kOpenCancelledQuietly) {
            ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
            continue;
        }
        AlertForFile(result == kNoOpenFilterError ? "CantFindOpenFilter" : "GenericCantOpen^1", file);
        return false;
    }
    return true;
}

void TarnHostedAppFrameDDTarget::ImportFiles(const std::vector<TyFile>& imports)
{
    const auto command = CmdUtils::CreateCommand(kPDFImportCmdBoss);
    const InterfacePtr<IPDFImportFileList> list(command.get());
    // This application has no PDF import: the first file is named as one that cannot be opened.
    if (!list) {
        AlertForFile("GenericCantOpen^1", imports.front());
        return;
    }
    list->SetFiles(imports);
    CmdUtils::ScheduleCommand(command.get());
}
