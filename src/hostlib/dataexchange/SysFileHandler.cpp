// The handler of desktop files: it takes in the paths that a drag carries, for a target to open or import.
#include "hostlib/dataexchange/IDataExchangeHandler.h"
#include "hostlib/dataexchange/IDroppedFileList.h"
#include "hostlib/session/services/CServiceProvider.h"

namespace {

/// The files that the handler took in, shared by its two interfaces.
class DroppedFileList final : public CZqUnknown<IDroppedFileList> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t GetFileCount() const override { return static_cast<int32_t>(files.size()); }
    [[nodiscard]] TyFile GetNthFile(int32_t index) const override
    {
        return index >= 0 && index < GetFileCount() ? files[index] : TyFile{};
    }

    std::vector<TyFile> files;
};

class SysFileHandler final : public CZqUnknown<IDataExchangeHandler> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] PMFlavor GetFlavor() const override { return kZqSysFileFlavor; }
    [[nodiscard]] DataExchangeResponse CouldAcceptItem(const IZqDataObject& item) const override
    {
        return item.GetResponse(kZqSysFileFlavor);
    }
    [[nodiscard]] bool CanConvertExternalFlavor(PMFlavor) const override { return false; }

    ErrorCode Internalize(const IZqDataObject& item) override
    {
        const auto files = item.GetFiles();
        if (files.empty())
            return kFailure;
        for (const auto& file : files)
            List().files.emplace_back(file);
        return kSuccess;
    }
    ErrorCode ConvertExternal(const IZqDataObject& item, PMFlavor flavor, const std::string&) override
    {
        return flavor == kZqSysFileFlavor ? Internalize(item) : kFailure;
    }
    void Reset() override { List().files.clear(); }

private:
    [[nodiscard]] DroppedFileList& List() const
    {
        const InterfacePtr<IDroppedFileList> list(this);
        return static_cast<DroppedFileList&>(*list);
    }
};

constexpr ImplementationOf<IDataExchangeHandler> kSysFileHandlerImpl{"SysFileHandler"};
REGISTER_IMPLEMENTATION(SysFileHandler, kSysFileHandlerImpl);
constexpr ImplementationOf<IDroppedFileList> kDroppedFileListImpl{"DroppedFileList"};
REGISTER_IMPLEMENTATION(DroppedFileList, kDroppedFileListImpl);

const BossClass kSysFileHandler{IdFromName<ClassID>("SysFileHandlerBoss"),
                                {Provides<kDataExchangeHandlerService>(), kSysFileHandlerImpl, kDroppedFileListImpl}};

} // namespace
