#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

/// On the session's workspace: the preferences of cloud documents, which the picker's flows read directly and change
/// only through the preference command (`kSetCloudDocumentPrefsCmdBoss`, whose data is this interface again: filled
/// from the current preferences, given the changed field, then processed).
class ICloudDocumentPrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147723};

    enum SaveLocation : std::int32_t { kNeverChosen = 0, kCloud = 1, kComputer = 2 };
    enum PickerMode : std::int32_t { kPickerUnset = 0, kPickerPlacesOrOpens = 1, kPickerTurnedToComputer = 2 };

    struct Prefs {
        /// The user asked not to be asked again where to save.
        bool savePromptSuppressed = false;
        std::int32_t saveLocation = kNeverChosen;
        std::int32_t pickerMode = kPickerUnset;
        bool placeOption = false;
        /// Reported as "link" or "object" when a cloud asset is relinked.
        bool link = false;
        /// The picker was opened to relink.
        bool relinkMode = false;
        /// Set to 1 by the computer save and the save-a-copy paths.
        std::int32_t computerSaveMarker = 0;
        /// Set to 1 by the computer fallback.
        std::int32_t fallbackMarker = 0;
        /// The save dialog offers the cloud as a place to save.
        bool saveDialogOffersCloud = true;

        bool operator==(const Prefs&) const = default;
    };

    [[nodiscard]] virtual const Prefs& Get() const = 0;
    virtual void Set(const Prefs& prefs) = 0;
    /// Whether the save dialog offers the cloud as a place to save.
    [[nodiscard]] virtual bool IsCloudOfferedInSaveDialog() const { return Get().saveDialogOffersCloud; }
};

/// Sets the session workspace's cloud-document preferences to what its data holds.
inline constexpr ClassID kSetCloudDocumentPrefsCmdBoss{147720};
