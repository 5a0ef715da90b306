#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IPageSizeProviderList.h"
#include "plugin/utilities/page_sizes/api/IPageSizeListOwner.h"
#include "plugin/utilities/page_sizes/api/PageSizeListEntry.h"
#include "plugin/utilities/page_sizes/api/PageSizePresets.h"

#include <span>
#include <vector>

/// On the utilities boss: the user's custom page sizes, kept in an XML file of the roaming data folder, and the
/// page-size drop-downs of the document-setup dialogs, which list them before the built-in sizes.
class IPrivatePageSizePresetUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPrivatePageSizePresetUtils");

    using Providers = std::vector<InterfacePtr<IPageSizeProviderList>>;

    /// Appends the presets of a file, skipping those without a name. A missing or unreadable file appends nothing.
    virtual void ReadOnePageSizePresetFile(const TyFile& file, std::vector<ZqString>& names,
                                           std::vector<PageSizeListEntry>& entries) = 0;

    /// Replaces the rows of a drop-down and the entries that run parallel to them: the sizes that suit the intent,
    /// a group for each provider, those that `order` does not name first, then the Define and Custom rows.
    virtual void FillPageSizeList(std::vector<ZqString>& rows, uint32_t intentMask,
                                  std::vector<PageSizeListEntry>& entries, std::span<const ClassID> order) = 0;

    /// Appends the page-size providers: those whose classes `order` names, in its order, and the others, in the order
    /// of the service registry.
    virtual void GetPageSizeProviders(Providers& ordered, Providers& others, std::span<const ClassID> order) = 0;

    /// Makes the Custom row the last row of a drop-down (its `IDropDownStrings`), and chooses the drop-down's default
    /// row when none is chosen. Nothing for a null drop-down.
    virtual void EnsureCustomEntry(IZqUnknown* dropDown) = 0;

    /// Writes the presets, replacing the file only once the whole of it is written. A file that is there but cannot
    /// be read as presets is first set aside, so that nothing of it is lost.
    [[nodiscard]] virtual ErrorCode WritePageSizePresetFile(const TyFile& file, const std::vector<ZqString>& names,
                                                            const std::vector<ZqPageSize>& sizes) = 0;

    /// What the presets dialog edits: the custom presets that suit the intent, and the names of the built-in sizes,
    /// which a new preset may not take.
    struct DialogPresets {
        PageSizePresets custom;
        std::vector<ZqString> builtInNames;
    };
    [[nodiscard]] virtual DialogPresets CollectDialogPresets(uint32_t intentMask, std::span<const ClassID> order) = 0;

    /// After the presets dialog was confirmed: saves its presets to the presets file, telling the user when they could
    /// not be saved, and makes the size typed in the chosen one. Answers 2 when a preset was added or changed, else 1.
    virtual int32_t StoreEditedPresets(const PageSizePresets& presets, ZqReal width, ZqReal height, bool presetEdited,
                                       ZqPageSize& pageSize) = 0;

    /// Announced by the application on the menus' protocol once the presets dialog was confirmed, so that the lists
    /// that show page sizes list them again.
    static constexpr ClassID kPageSizePresetsChanged{53862};

    /// The answers of EditCustomPageSizes.
    enum EditResult : int32_t { kEditCancelled = 0, kEditConfirmed = 1, kEditConfirmedWithPresetEdits = 2 };

    /// Runs the custom presets dialog over the presets that suit the intent, with `pageSize` in its fields, in `unit`
    /// (or the measurement preferences' when it is 0 and not forced). Once it is confirmed, saves the presets, makes
    /// the size typed in the chosen one, and has the owner's list show the presets again with that size chosen.
    virtual int32_t EditCustomPageSizes(ZqPageSize& pageSize, uint32_t intentMask, IPageSizeListOwner* listOwner,
                                        WidgetID listWidget, std::span<const ClassID> order, ClassID unit = {},
                                        bool forceUnit = false) = 0;

    /// The presets file of the user's profile.
    [[nodiscard]] virtual TyFile GetPresetFile() const = 0;
};
