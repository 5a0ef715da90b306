// What background work on a document needs of the host: snapshots of a document, the markup export that writes one
// to a package, the package's test and unpacking, and the flag raised while such an export runs.
#include "host/documents/DocumentList.h"
#include "host/export/TymlExport.h"
#include "host/export/TymlPackage.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/DocumentSnapshot.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentExporter.h"
#include "hostlib/document/IDocumentSupportUtils.h"
#include "hostlib/document/IExportFlagUtils.h"
#include "hostlib/document/ITymlPackageUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/streams/FileWriteStream.h"

#include <atomic>
#include <fstream>

namespace {

class HostDocumentSupportUtils final : public CZqUnknown<IDocumentSupportUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // Succeeds only for a document that is in the list of open ones and is the root of its
    // database; a UID of something inside the document is refused.
    ErrorCode CreateSnapshot(const UIDRef& document, std::shared_ptr<const DocumentSnapshot>& snapshot) override
    {
        // Emptied before the tests, so a caller who passes in an older snapshot does not keep it
        // by mistake after a failure.
        snapshot.reset();
        const InterfacePtr<IDocument> open(document);
        const DocumentList* list = DocumentList::Get();
        IDataBase* dataBase = document.GetDataBase();
        if (!open || !list || !list->IsOpen(*open) || !dataBase || document.GetUID() != dataBase->GetRootUID())
            return kNotADocumentError;
        snapshot = std::make_shared<const DocumentSnapshot>(
            TymlExport::TakeSnapshot(*dataBase, open->GetName().GetUTF8String()));
        return kSuccess;
    }

    // Lets go of the caller's share only. The snapshot lives on while another holder, such as a
    // running export, still has one. Releasing an empty pointer answers kFailure, so a second
    // release of the same pointer is told apart from the first.
    ErrorCode ReleaseSnapshot(std::shared_ptr<const DocumentSnapshot>& snapshot) override
    {
        if (!snapshot)
            return kFailure;
        snapshot.reset();
        return kSuccess;
    }
};

/// The package is read whole; one that is larger than any package is refused before it is.
std::optional<std::string> ReadPackage(const TyFile& package)
{
    std::ifstream file(package.GetPath(), std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    // The file was opened at its end, so the position is its size. It is -1 when it cannot be
    // told, hence the test for a negative value before the cast to an unsigned type.
    const std::streamoff size = file.tellg();
    if (size < 0 || std::size_t(size) > TymlPackage::kLargestPackage)
        return std::nullopt;
    std::string bytes(std::size_t(size), '\0');
    file.seekg(0);
    // A file that became shorter since its size was taken fails here, and no partly filled string
    // gets out.
    if (!file.read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

// The mimetype entry must come first and match byte for byte, while layoutindex.xml may stand
// anywhere after it. The test for no entries comes first because front() needs one.
bool HasPackageLayout(const std::vector<TymlPackage::Entry>& entries)
{
    if (entries.empty() || entries.front().name != "mimetype" || entries.front().bytes != TymlPackage::kMimeType)
        return false;
    return std::ranges::any_of(entries, [](const auto& entry) { return entry.name == "layoutindex.xml"; });
}

class HostTymlPackageUtils final : public CZqUnknown<ITymlPackageUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsValidPackage(const TyFile& package) override
    {
        const auto bytes = ReadPackage(package);
        const auto entries = bytes ? TymlPackage::Read(*bytes) : std::nullopt;
        return entries && HasPackageLayout(*entries);
    }

    // Asks only that the package can be read and its entry names pass, not for the layout that
    // IsValidPackage tests. The folder must exist already.
    ErrorCode UnpackPackage(const TyFile& package, const TyFile& folder) override
    {
        const auto bytes = ReadPackage(package);
        const auto entries = bytes ? TymlPackage::Read(*bytes) : std::nullopt;
        if (!entries || !FileUtils::IsDirectory(folder))
            return kBadPackageError;
        // A pass of its own over all the names, ahead of any writing: one refused name leaves the
        // folder untouched. A failure in the second pass, in contrast, leaves behind what was
        // already written.
        for (const auto& entry : *entries) {
            if (!TymlPackage::IsSafeEntryName(entry.name))
                return kBadPackageError;
        }
        for (const auto& entry : *entries) {
            const std::filesystem::path target = folder.GetPath() / std::filesystem::path(entry.name);
            // A name that ends in a slash stands for a folder, and has no file to write.
            if (entry.name.ends_with('/')) {
                if (!FileUtils::CreateFolderIfNeeded(TyFile(target)))
                    return kBadPackageError;
                continue;
            }
            // Entries need not list their folders first: "a/b.xml" creates "a" on its own.
            if (!FileUtils::CreateFolderIfNeeded(TyFile(target.parent_path())))
                return kBadPackageError;
            // Unpacked files are copies that the caller throws away: written plainly, not made durable one by one.
            std::ofstream file(target, std::ios::binary | std::ios::trunc);
            file.write(entry.bytes.data(), std::streamsize(entry.bytes.size()));
            // Closed before the test, because buffered bytes may reach the disk only now, and a
            // full disk would otherwise go unnoticed.
            file.close();
            if (!file)
                return kBadPackageError;
        }
        return kSuccess;
    }
};

// Counts instead of keeping a single flag, so exports may overlap: two starts give 2, the first
// end gives 1, and an export still counts as running. Each call with true needs exactly one with
// false, also when the export fails.
class HostExportFlagUtils final : public CZqUnknown<IExportFlagUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void SetExportRunning(bool running) override { raised_ += running ? 1 : -1; }
    [[nodiscard]] bool IsExportRunning() const override { return raised_ > 0; }

private:
    // Atomic, so that exports on different threads can raise and lower it without losing a count.
    std::atomic<int> raised_ = 0;
};

class TymlExportProvider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    void GetName(ZqString& name) const override { name = ZqString::Literal("TymlExportProvider"); }
    [[nodiscard]] ServiceID GetServiceID() const override { return kDocumentExportService; }
    // The exporter on the same boss works from the snapshot it is given and does not open the
    // document, which is what lets it run away from the main thread.
    [[nodiscard]] ThreadingPolicy GetThreadingPolicy() const override { return ThreadingPolicy::kAnyThread; }
};

class TymlDocumentExporter final : public CZqUnknown<IDocumentExporter> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode ExportSnapshot(const TyFile& file, const DocumentSnapshot& snapshot, const ZqString& format,
                             int32_t /*uiFlags*/) override
    {
        // Tested before the stream is created, so an unknown format does not touch the file.
        if (format.GetUTF8String() != kTessaryMarkupFormat)
            return kUnknownExportFormatError;
        FileWriteStream stream{file};
        // The whole package is built in memory and then written at once. Failures on the way are
        // reported by Close, the one result that is looked at.
        stream.WriteBytes(TymlPackage::Write(TymlExport::PackageEntries(snapshot)));
        return stream.Close() == kSuccess ? kSuccess : kExportFileWriteError;
    }
};

const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<HostDocumentSupportUtils>(), Implementation<HostTymlPackageUtils>(),
                      Implementation<HostExportFlagUtils>()}};
const BossClass kExportProvider{kTymlExportProviderBoss,
                                {Implementation<TymlExportProvider>(), Implementation<TymlDocumentExporter>()}};

} // namespace
