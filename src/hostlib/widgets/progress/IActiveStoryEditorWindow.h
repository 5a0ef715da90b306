#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/widgets/panels/PaletteRef.h"

/// Which story-editor window is active, and the one progress bar that it shows while it recomposes or cancels.
/// The story editor tells it as its windows activate and close. On the session; main thread only.
class IActiveStoryEditorWindow : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91262};

    virtual void SetActiveStoryEditor(const PaletteRef& window) = 0;
    /// The window last set, even after it was cleared.
    [[nodiscard]] virtual const PaletteRef& GetActiveStoryEditor() const = 0;
    virtual void ClearActiveStoryEditor() = 0;
    [[nodiscard]] virtual bool HasActiveStoryEditor() const = 0;

    /// Starts the progress bar, from 0 to 100, unless one is running.
    virtual void BeginProgress(bool cancelling) = 0;
    virtual void SetProgress(std::int32_t position) = 0;
    virtual void EndProgress() = 0;

    /// Enables the active editor's controls again once it is done.
    virtual void EnableEditorControls() = 0;
};
