/*
 * Declares the class behind the page-size preset interface, whose methods work from their
 * arguments, the registered providers and the presets file.
 */
#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/utilities/page_sizes/api/IPrivatePageSizePresetUtils.h"

/// The custom page sizes and the page-size lists, on the utilities boss. It holds no state: the file does.
class PrivatePageSizePresetUtils final : public CZqUnknown<IPrivatePageSizePresetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // Appends without clearing, so calls for several files can gather their presets in the same
    // two vectors.
    void ReadOnePageSizePresetFile(const TyFile& file, std::vector<ZqString>& names,
                                   std::vector<PageSizeListEntry>& entries) override;
    void FillPageSizeList(std::vector<ZqString>& rows, uint32_t intentMask, std::vector<PageSizeListEntry>& entries,
                          std::span<const ClassID> order) override;
    void GetPageSizeProviders(Providers& ordered, Providers& others, std::span<const ClassID> order) override;
    void EnsureCustomEntry(IZqUnknown* dropDown) override;
    // The result must be checked, because a failure means the presets were not saved;
    // StoreEditedPresets turns it into a warning.
    [[nodiscard]] ErrorCode WritePageSizePresetFile(const TyFile& file, const std::vector<ZqString>& names,
                                                    const std::vector<ZqPageSize>& sizes) override;
    [[nodiscard]] DialogPresets CollectDialogPresets(uint32_t intentMask, std::span<const ClassID> order) override;
    int32_t StoreEditedPresets(const PageSizePresets& presets, ZqReal width, ZqReal height, bool presetEdited,
                               ZqPageSize& pageSize) override;
    // The defaults for `unit` and `forceUnit` stand only on the interface, so a call through this
    // class must pass both.
    int32_t EditCustomPageSizes(ZqPageSize& pageSize, uint32_t intentMask, IPageSizeListOwner* listOwner,
                                WidgetID listWidget, std::span<const ClassID> order, ClassID unit,
                                bool forceUnit) override;
    [[nodiscard]] TyFile GetPresetFile() const override;
};
