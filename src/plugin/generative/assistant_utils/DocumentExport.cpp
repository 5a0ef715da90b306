// The front document's context for a prompt: a snapshot exported in the background to a markup package, whose XML
// files become one JSON object.
#include "plugin/generative/assistant_utils/DocumentExport.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/tasks/IBackgroundWorkManager.h"
#include "platform/display/clock/Clock.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/generative/assistant_utils/AssistantText.h"
#include "plugin/generative/assistant_utils/PredictionRequest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace AssistantTemporary {

namespace {

constexpr int kMostTries = 1000;

std::optional<TyFile> Folder()
{
    const TyFile folder = FileUtils::GetAppLocalCachedDataFolder(ZqString::Literal("Temporary"));
    if (folder.IsEmpty() || !FileUtils::CreateFolderIfNeeded(folder))
        return std::nullopt;
    std::error_code ignored;
    // Exported documents are the user's own: nobody else may read them.
    std::filesystem::permissions(folder.GetPath(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ignored);
    return folder;
}

std::string Stamped(const std::string& prefix)
{
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(display::Clock::WallTime().time_since_epoch()).count();
    return prefix + std::to_string(static_cast<int32_t>(seconds));
}

std::string Nth(const std::string& stem, const std::string& suffix, int n)
{
    return n == 1 ? stem + suffix : stem + "-" + std::to_string(n) + suffix;
}

} // namespace

std::optional<TyFile> CreateUniqueFile(const std::string& prefix, const std::string& suffix)
{
    const auto folder = Folder();
    if (!folder)
        return std::nullopt;
    const std::string stem = Stamped(prefix);
    for (int n = 1; n <= kMostTries; ++n) {
        const std::filesystem::path path = folder->GetPath() / Nth(stem, suffix, n);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return TyFile(path);
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<TyFile> CreateUniqueFolder(const std::string& prefix)
{
    const auto folder = Folder();
    if (!folder)
        return std::nullopt;
    const std::string stem = Stamped(prefix);
    for (int n = 1; n <= kMostTries; ++n) {
        const std::filesystem::path path = folder->GetPath() / Nth(stem, "", n);
        if (::mkdir(path.c_str(), 0700) == 0)
            return TyFile(path);
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace AssistantTemporary

namespace {

using fenlab::serialize::JsonValue;

/// The folders of a package whose XML files the context holds, by the member that holds them.
struct PackageFolder {
    const char* folder;
    const char* member;
};
constexpr PackageFolder kPackageFolders[] = {
    {"Spreads", "spreads"},
    {"Stories", "stories"},
    {"TemplateSpreads", "master_spreads"},
    {"Resources", "resources"},
};

bool IsXmlFile(const std::string& name)
{
    return name.find(".xml") != std::string::npos;
}

/// The file's text when it can stand in the context's JSON. A file, or a name, that is not UTF-8 is left out by
/// itself, so that the rest of the document still gives its context.
std::string ContextText(const TyFile& file, const std::string& name)
{
    if (!lumocore::IsValidUTF8(name))
        return {};
    std::string text = AssistantText::ReadWholeFile(file);
    return lumocore::IsValidUTF8(text) ? text : std::string();
}

/// File name to text for the folder's XML files that `take` accepts; a file whose text is empty is left out.
JsonValue XmlFilesOf(const TyFile& folder, const std::function<bool(const TyFile&, const std::string&)>& take)
{
    JsonValue files;
    files.MakeMap();
    for (const TyFile& entry : FileUtils::ListFolder(folder)) {
        const std::string name = entry.GetPath().filename().string();
        if (!IsXmlFile(name) || !take(entry, name))
            continue;
        if (std::string text = ContextText(entry, name); !text.empty())
            files[name] = std::move(text);
    }
    return files;
}

} // namespace

std::string AssistantDocumentContext::FromPackageFolder(const TyFile& extracted)
{
    JsonValue context;
    context.MakeMap();
    if (std::string index = ContextText(FileUtils::Join(extracted, ZqString::Literal("layoutindex.xml")), "");
        !index.empty())
        context["layoutindex"] = std::move(index);
    for (const auto& [folderName, member] : kPackageFolders) {
        const TyFile folder = FileUtils::Join(extracted, ZqString::Literal(folderName));
        if (!FileUtils::IsDirectory(folder))
            continue;
        const bool resources = std::string_view(folderName) == "Resources";
        JsonValue files = XmlFilesOf(folder, [resources](const TyFile& file, const std::string& name) {
            if (FileUtils::IsDirectory(file))
                return false;
            return !resources || (name != "Mapping.xml" && name != "Scripts.xml");
        });
        if (!files.GetMap().empty())
            context[member] = std::move(files);
    }
    JsonValue rootFiles = XmlFilesOf(extracted, [&extracted](const TyFile& file, const std::string& name) {
        return FileUtils::IsEqual(FileUtils::GetParentDirectory(file), extracted) && name != "layoutindex.xml"
               && name != "mimetype" && !FileUtils::IsDirectory(file);
    });
    if (!rootFiles.GetMap().empty())
        context["root_files"] = std::move(rootFiles);
    return fenlab::serialize::JsonEncode(context);
}

namespace {

/// Lowers the export flag and lets go of the snapshot however the job ends.
class ExportJobGuard {
public:
    explicit ExportJobGuard(CreativeAssistantUtils::ExportPacket& packet)
        : packet_(packet)
    {
    }
    ~ExportJobGuard()
    {
        if (raised_)
            packet_.flag->SetExportRunning(false);
        if (packet_.snapshot && packet_.snapshots)
            (void)packet_.snapshots->ReleaseSnapshot(packet_.snapshot);
    }
    ExportJobGuard(const ExportJobGuard&) = delete;
    ExportJobGuard& operator=(const ExportJobGuard&) = delete;

    void Raise()
    {
        if (packet_.flag) {
            packet_.flag->SetExportRunning(true);
            raised_ = true;
        }
    }

private:
    CreativeAssistantUtils::ExportPacket& packet_;
    bool raised_ = false;
};

} // namespace

const std::string& CreativeAssistantUtils::GetExportResult() const
{
    return m_export->result;
}

ErrorCode CreativeAssistantUtils::GetExportStatus() const
{
    return m_export->status;
}

void CreativeAssistantUtils::FailExport(std::string error, ErrorCode status)
{
    m_export->result = std::move(error);
    m_export->status = status;
    m_exportPacketId = kNoExportPacket;
}

void CreativeAssistantUtils::StartDocumentExport()
{
    // Each export has a packet of its own: an earlier one still running keeps what it works on.
    m_export = std::make_shared<ExportPacket>();
    const auto context = FromSession<IActiveContext>();
    if (!context)
        return FailExport("Error: Could not access active context.", kFailure);
    IDocument* document = context->GetContextDocument();
    if (!document)
        return FailExport("Error: No document is currently open.", kFailure);

    ExportPacket& packet = *m_export;
    packet.snapshots = Utils<IDocumentSupportUtils>();
    const ErrorCode snapshotCode =
        packet.snapshots ? packet.snapshots->CreateSnapshot(GetUIDRef(document), packet.snapshot) : kFailure;
    if (snapshotCode != kSuccess || !packet.snapshot)
        return FailExport("Error: Could not create document snapshot.", snapshotCode);

    packet.result.clear();
    packet.status = kFailure;
    const auto file = AssistantTemporary::CreateUniqueFile("tyml_async_export_", ".tyml");
    const auto manager = FromSession<IBackgroundWorkManager>();
    if (!file || !manager) {
        (void)packet.snapshots->ReleaseSnapshot(packet.snapshot);
        return FailExport(!file ? "Error: Could not create temporary export file."
                                : "Error: Could not access async work manager.",
                          kFailure);
    }
    packet.file = *file;
    if (const auto registry = FromSession<IServiceRegistry>())
        packet.exporter = InterfacePtr<IDocumentExporter>(
            registry->QueryProviderByClass(kDocumentExportService, kTymlExportProviderBoss));
    packet.flag = Utils<IExportFlagUtils>();
    packet.packages = Utils<ITymlPackageUtils>();

    AsyncWorkPacketJobSpec spec{.name = ZqString::Literal(kTessaryMarkupFormat)};
    // The job sees only its own packet; the completion finds the assistant only while it is there.
    auto job = [packet = m_export] {
        RunDocumentExport(*packet);
        BuildDocumentContext(*packet);
    };
    auto completion = [this, alive = std::weak_ptr(m_alive), packet = m_export] {
        if (alive.lock())
            DeliverDocumentContext(packet);
    };
    m_exportPacketId = manager->EnqueueWorkPacket(std::move(job), std::move(spec), 1, 2, std::move(completion));
}

void CreativeAssistantUtils::RunDocumentExport(ExportPacket& packet)
{
    ExportJobGuard guard(packet);
    ErrorCode status = kFailure;
    try {
        if (packet.exporter && packet.snapshot) {
            guard.Raise();
            status = packet.exporter->ExportSnapshot(packet.file, *packet.snapshot,
                                                     ZqString::Literal(kTessaryMarkupFormat), 0);
        }
    } catch (...) {
        status = kFailure;
    }
    packet.status = status;
    packet.result = status == kSuccess
                        ? "TYML export completed successfully."
                        : "Error: TYML export failed (error code: " + std::to_string(int32_t(status)) + ").";
}

void CreativeAssistantUtils::BuildDocumentContext(ExportPacket& packet)
{
    if (packet.status != kSuccess) {
        packet.result = "Error: TYML export failed.";
        // Temporary files do not outlive the prompt, a failed export's neither.
        (void)FileUtils::DeleteFile(packet.file);
        return;
    }
    if (!packet.file.Exists()) {
        packet.result = "Error: TYML export file not found.";
        return;
    }
    const auto failWith = [&packet](const char* error) {
        packet.result = error;
        packet.status = kFailure;
        (void)FileUtils::DeleteFile(packet.file);
    };
    if (!packet.packages || !packet.packages->IsValidPackage(packet.file))
        return failWith("Error: Exported file is not a valid TYML package.");
    const auto folder = AssistantTemporary::CreateUniqueFolder("tyml_async_extract_");
    if (!folder)
        return failWith("Error: Could not create temporary extraction folder.");
    if (packet.packages->UnpackPackage(packet.file, *folder) != kSuccess) {
        failWith("Error: Could not extract TYML package.");
        (void)FileUtils::DeleteFolderAndContents(*folder);
        return;
    }

    try {
        std::string context = AssistantDocumentContext::FromPackageFolder(*folder);
        packet.result = context.size() > PredictionRequest::kLongestContext ? std::string() : std::move(context);
        packet.status = kSuccess;
    } catch (const std::exception&) {
        // Nothing that the package holds should fail the encoding; should it still, the prompt goes without context.
        packet.result = "Error: TYML export failed.";
        packet.status = kFailure;
    }
    (void)FileUtils::DeleteFolderAndContents(*folder);
    (void)FileUtils::DeleteFile(packet.file);
}

void CreativeAssistantUtils::DeliverDocumentContext(const std::shared_ptr<ExportPacket>& packet)
{
    // The host's objects that the job used are let go here, on the main thread.
    packet->snapshots = nullptr;
    packet->exporter = nullptr;
    packet->flag = nullptr;
    packet->packages = nullptr;
    // Only the latest export answers the panel. A failed one lets its callback go unanswered: the panel learns that
    // it failed instead of waiting for an export that nobody may start.
    if (packet != m_export || !m_exportCallback)
        return;
    if (packet->status != kSuccess) {
        m_exportCallback = nullptr;
        return;
    }
    std::exchange(m_exportCallback, nullptr)(packet->result);
}

void CreativeAssistantUtils::ExportDocumentContext(std::function<void(const std::string&)> callback)
{
    m_exportCallback = std::move(callback);
    StartDocumentExport();
    if (m_exportPacketId == kNoExportPacket && m_exportCallback)
        std::exchange(m_exportCallback, nullptr)(m_export->result);
}

std::string CreativeAssistantUtils::WaitForDocumentExport()
{
    if (m_exportPacketId == kNoExportPacket)
        return "Error: No async TYML export was started.";
    try {
        const auto manager = FromSession<IBackgroundWorkManager>();
        if (!manager) {
            m_exportPacketId = kNoExportPacket;
            return "Error: Could not access async work manager.";
        }
        if (manager->IsPacketPending(m_exportPacketId))
            manager->WaitForPacket(m_exportPacketId, true);
        std::string result = m_export->result;
        m_exportPacketId = kNoExportPacket;
        return result;
    } catch (const std::exception& error) {
        m_exportPacketId = kNoExportPacket;
        return std::string("Error: Async TYML export failed: ") + error.what();
    } catch (...) {
        m_exportPacketId = kNoExportPacket;
        return "Error: Unknown error in async TYML export.";
    }
}
