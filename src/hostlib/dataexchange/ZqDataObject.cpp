#include "hostlib/dataexchange/IZqDataObject.h"
#include "hostlib/object_model/CZqUnknown.h"

#include <array>

namespace {

/// Flavours in the order that a receiver wants them.
constexpr std::array kKnownFlavors{kPageItemFlavor, kZqSysFileFlavor, kURLExternalFlavor, kTextFlavor,
                                   kTARNExternalFlavor};

/// A drag item over a platform data object. Its own drags get an in-memory object that the source fills.
class ZqDataObject final : public CZqUnknown<IZqDataObject> {
public:
    using CZqUnknown::CZqUnknown;
    ~ZqDataObject() override { SetPlatformDataObject(nullptr); }

    [[nodiscard]] int32_t GetItemID() const override { return id_; }
    void SetItemID(int32_t id) override { id_ = id; }
    void SetController(IDragDropController* controller) override { controller_ = controller; }
    void SetIsDragSource(bool fromHere) override { fromHere_ = fromHere; }
    [[nodiscard]] bool IsDragSource() const override { return fromHere_; }

    [[nodiscard]] bool HasFlavor(PMFlavor flavor) const override
    {
        const FORMATETC format{ClipboardFormatOf(flavor)};
        return data_ && format.cfFormat && data_->QueryGetData(&format) == S_OK;
    }

    [[nodiscard]] std::vector<PMFlavor> GetFlavors() const override
    {
        std::vector<PMFlavor> flavors;
        for (const PMFlavor flavor : kKnownFlavors)
            if (HasFlavor(flavor))
                flavors.push_back(flavor);
        return flavors;
    }

    [[nodiscard]] DataExchangeResponse GetResponse(PMFlavor flavor) const override
    {
        return HasFlavor(flavor) ? DataExchangeResponse{1, flavor, 0, 1} : DataExchangeResponse{0, flavor, 0, 0};
    }

    [[nodiscard]] std::optional<std::string> GetExternalData(PMFlavor flavor) const override
    {
        if (!data_)
            return std::nullopt;
        if (flavor == kZqSysFileFlavor) {
            const auto files = GetFiles();
            if (files.empty())
                return std::nullopt;
            std::string lines;
            for (const auto& file : files)
                lines += file.string() + "\n";
            return lines;
        }
        std::string bytes;
        if (!ClipboardFormatOf(flavor) || !windows::ReadBytes(*data_, ClipboardFormatOf(flavor), bytes))
            return std::nullopt;
        return bytes;
    }

    [[nodiscard]] std::vector<std::filesystem::path> GetFiles() const override
    {
        return data_ ? windows::ReadFiles(*data_) : std::vector<std::filesystem::path>{};
    }

    void SetExternalData(PMFlavor flavor, std::string bytes) override
    {
        if (!own_) {
            own_ = new windows::MemoryDataObject;
            SetPlatformDataObject(own_);
            own_->Release();
        }
        own_->SetBytes(ClipboardFormatOf(flavor), std::move(bytes));
    }

    [[nodiscard]] IDataObject* GetPlatformDataObject() const override { return data_; }
    void SetPlatformDataObject(IDataObject* data) override
    {
        if (data)
            data->AddRef();
        if (data_)
            data_->Release();
        data_ = data;
        if (data_ != own_)
            own_ = nullptr;
    }

private:
    int32_t id_ = 0;
    IDragDropController* controller_ = nullptr;
    bool fromHere_ = false;
    IDataObject* data_ = nullptr;
    /// The in-memory object that SetExternalData fills, when it is the platform object.
    windows::MemoryDataObject* own_ = nullptr;
};

constexpr ImplementationOf<IZqDataObject> kZqDataObjectImpl{29956};
REGISTER_IMPLEMENTATION(ZqDataObject, kZqDataObjectImpl);
const BossClass kDataObject{kDataObjectBoss, {kZqDataObjectImpl}};

} // namespace
