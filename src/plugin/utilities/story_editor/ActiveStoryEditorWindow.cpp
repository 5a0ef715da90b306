/*
 * Remembers the palette window of the active story editor, keeps at most one progress bar for it,
 * and turns two of the editor's controls back on. EnableEditorControls looks inside the stored
 * window, so the window has to be set before it is called. The bar has its own begin, set and end
 * calls, which do not look at the window.
 */
#include "plugin/utilities/story_editor/ActiveStoryEditorWindow.h"

#include "hostlib/session/ISession.h"
#include "plugin/utilities/story_editor/StoryEditorWidgets.h"

constexpr ImplementationOf<IActiveStoryEditorWindow> kActiveStoryEditorWindowImpl{137345};
REGISTER_IMPLEMENTATION(ActiveStoryEditorWindow, kActiveStoryEditorWindowImpl);
const AddIn kStoryEditorOnSession{kSessionBoss, {kActiveStoryEditorWindowImpl}};

void ActiveStoryEditorWindow::SetActiveStoryEditor(const PaletteRef& window)
{
    window_ = window;
    windowSet_ = true;
}

void ActiveStoryEditorWindow::ClearActiveStoryEditor()
{
    window_ = {};
    windowSet_ = false;
}

void ActiveStoryEditorWindow::BeginProgress(bool cancelling)
{
    // One bar at a time: a cancel that comes while the editor recomposes goes on under the recompose title.
    if (progressBar_)
        return;
    const char* title = cancelling ? "kFastEditorCancelProgress" : "kFastEditorRecomposeProgress";
    progressBar_ = std::make_unique<RangeProgressBar>(ZqString(title), 0, 100, true, false, nullptr, 0);
}

void ActiveStoryEditorWindow::SetProgress(std::int32_t position)
{
    // A position that comes while no bar runs is dropped.
    if (progressBar_)
        progressBar_->SetPosition(position);
}

void ActiveStoryEditorWindow::EnableEditorControls()
{
    StoryEditorWidgets* widgets = StoryEditorWidgets::Installed();
    // Null also when no widgets are installed, so the one test below covers both cases and keeps
    // `widgets` usable in the loop.
    StoryEditorControl* writingView = widgets ? widgets->FindWidget(window_, kWritingViewWidget) : nullptr;
    ASSERT_MSG(writingView != nullptr, "writingView");
    if (!writingView)
        return;
    for (const WidgetID control : {kFirstEditorControl, kSecondEditorControl}) {
        // A control that is not found is skipped, and the other is still enabled.
        if (StoryEditorControl* related = widgets->FindRelatedWidget(*writingView, control))
            related->Enable(true, true);
    }
}
