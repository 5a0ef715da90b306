#pragma once

#include "hostlib/object_model/Ids.h"

#include <array>

class ApplicationMenus;

/// The View menu: what the layout view in front shows besides its frames (rulers, guides, frame edges and the other
/// aids, each on or off) and its screen mode (normal, preview, bleed or slug, one at a time), with presentation, the
/// front document full screen without the interface, over them. The items are enabled while a layout view is in
/// front. The options are preferences of the session's workspace and the mode is the application's; the application
/// bar shows both and changes them through these actions, and each change is announced on the application's subject.
class ViewMenus {
public:
    static constexpr ActionID kRulersAction{13313};
    static constexpr ActionID kGuidesAction{24325};
    static constexpr ActionID kFrameEdgesAction{24331};
    static constexpr ActionID kBaselineGridAction{24327};
    static constexpr ActionID kSmartGuidesAction{24349};
    static constexpr ActionID kHiddenCharactersAction{119553};
    static constexpr ActionID kParagraphBreakMarksAction{137092};
    static constexpr ActionID kNotesAction{47897};
    static constexpr ActionID kTrackChangesAction{42254};
    static constexpr ActionID kDepthRulerAction{137105};
    static constexpr ActionID kNormalModeAction{118829};
    static constexpr ActionID kPreviewModeAction{118830};
    static constexpr ActionID kBleedModeAction{118838};
    static constexpr ActionID kSlugModeAction{118839};
    static constexpr ActionID kPresentationModeAction{118864};

    explicit ViewMenus(ApplicationMenus& application);
    ~ViewMenus();

    ViewMenus(const ViewMenus&) = delete;
    ViewMenus& operator=(const ViewMenus&) = delete;

private:
    void AddViewOptions();
    void AddScreenModes();
    void ChooseScreenMode(int mode);

    static constexpr int kPresentationMode = 4;

    ApplicationMenus& application_;
    int screenMode_ = 0;
};
