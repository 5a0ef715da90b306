#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/progress/IActiveStoryEditorWindow.h"
#include "hostlib/widgets/progress/RangeProgressBar.h"

#include <memory>

/// Remembers the active story-editor window, runs its one progress bar, and enables its controls again.
class ActiveStoryEditorWindow : public CZqUnknown<IActiveStoryEditorWindow> {
public:
    /// The writing view of the story editor, and the two controls that it disables while it works.
    static constexpr WidgetID kWritingViewWidget{136991};
    static constexpr WidgetID kFirstEditorControl{1538};
    static constexpr WidgetID kSecondEditorControl{137072};

    using CZqUnknown::CZqUnknown;

    void SetActiveStoryEditor(const PaletteRef& window) override;
    [[nodiscard]] const PaletteRef& GetActiveStoryEditor() const override { return window_; }
    void ClearActiveStoryEditor() override;
    [[nodiscard]] bool HasActiveStoryEditor() const override { return windowSet_ && !window_.IsEmpty(); }

    void BeginProgress(bool cancelling) override;
    void SetProgress(std::int32_t position) override;
    void EndProgress() override { progressBar_.reset(); }

    void EnableEditorControls() override;

    /// The running bar, or null.
    [[nodiscard]] const RangeProgressBar* GetProgressBar() const { return progressBar_.get(); }

private:
    PaletteRef window_;
    bool windowSet_ = false;
    std::unique_ptr<RangeProgressBar> progressBar_;
};
