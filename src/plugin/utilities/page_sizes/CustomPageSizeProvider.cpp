#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "plugin/utilities/page_sizes/PageSizeIDs.h"
#include "plugin/utilities/page_sizes/api/CustomPageSizes.h"

namespace {

/// Offers the presets of the user's presets file, for every intent. The file is read again each time a list asks how
/// many there are, which is where every list starts, so that a list shows what the presets dialog last saved.
class CustomPageSizeProvider final : public CZqUnknown<IPageSizeProviderList> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t GetNumItems() const override
    {
        names_.clear();
        entries_.clear();
        if (const Utils<IPrivatePageSizePresetUtils> utils; utils)
            utils->ReadOnePageSizePresetFile(utils->GetPresetFile(), names_, entries_);
        return static_cast<int32_t>(names_.size());
    }

    [[nodiscard]] ZqString GetNthItemName(int32_t index) const override
    {
        return Valid(index) ? names_[static_cast<size_t>(index)] : ZqString();
    }

    [[nodiscard]] ZqPageSize GetNthItemSize(int32_t index) const override
    {
        return Valid(index) ? entries_[static_cast<size_t>(index)].size : kZqPageSizeEmpty;
    }

    [[nodiscard]] uint32_t GetNthItemIntent(int32_t) const override { return kAllIntents; }

private:
    [[nodiscard]] bool Valid(int32_t index) const { return index >= 0 && index < std::ssize(names_); }

    mutable std::vector<ZqString> names_;
    mutable std::vector<PageSizeListEntry> entries_;
};

} // namespace

const BossClass kCustomPageSizeProvider{kCustomPageSizeProviderBoss,
                                        {Provides<kPageSizeService>(), Implementation<CustomPageSizeProvider>()}};
