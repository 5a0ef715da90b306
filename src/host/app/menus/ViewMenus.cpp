/*
 * Builds the View menu from two tables, one of on/off options and one of screen modes, and carries
 * out what the items do. An option item reads and writes its preference through the two functions
 * in its table row and holds no state of its own. A screen mode item goes through
 * ChooseScreenMode, which keeps the mode in screenMode_ and leaves presentation to the full_screen
 * functions. On both routes the change is made first and announced afterwards, so that observers
 * read the new state. The destructor walks the same tables to remove items and actions.
 */
#include "host/app/menus/ViewMenus.h"

#include "host/app/menus/FullScreenMode.h"
#include "host/layout/LayoutView.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/ViewModeChanges.h"
#include "hostlib/document/ViewPreferences.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"

namespace {

constexpr char kViewMenu[] = "Main:&View";
constexpr char kOptionsMenu[] = "Main:&View:&Display Options";
constexpr char kScreenModeMenu[] = "Main:&View:Screen &Mode";
constexpr char kArea[] = "View";
// After Object (250), before Window.
constexpr double kViewPosition = 270;
constexpr double kScreenModePosition = 10;
constexpr double kOptionsPosition = 20;

/// Whether the option shows, and how it is changed: a preference of the session's workspace.
struct ViewOption {
    ActionID action;
    const char16_t* name;
    // Without the preference, rulers, notes and the depth ruler count as shown and the other
    // options as hidden.
    bool (*shown)();
    // Does nothing when the preference is missing.
    void (*show)(bool);
};

/// The preference on the session's workspace; its state is what a new profile starts with.
template <class Preference>
InterfacePtr<Preference> Workspace()
{
    return FromWorkspace<Preference>();
}

// A row's index becomes its item's position in the submenu, so reordering rows reorders the menu.
// The actions keep references to these rows, which therefore need static storage.
const std::array<ViewOption, 10> kViewOptions{{
    {ViewMenus::kRulersAction, u"&Rulers",
     [] {
         const auto prefs = Workspace<IRulersViewPrefs>();
         return !prefs || prefs->GetRulersShown();
     },
     [](bool shown) {
         if (const auto prefs = Workspace<IRulersViewPrefs>())
             prefs->SetRulersShown(shown);
     }},
    {ViewMenus::kGuidesAction, u"&Guides",
     [] {
         const auto prefs = Workspace<IGuidesViewPrefs>();
         return prefs && prefs->GetGuidesShown();
     },
     [](bool shown) {
         if (const auto prefs = Workspace<IGuidesViewPrefs>())
             prefs->SetGuidesShown(shown);
     }},
    {ViewMenus::kFrameEdgesAction, u"&Frame Edges",
     [] {
         const auto prefs = Workspace<IFrameEdgesViewPrefs>();
         return prefs && prefs->GetFrameEdgesShown();
     },
     [](bool shown) {
         if (const auto prefs = Workspace<IFrameEdgesViewPrefs>())
             prefs->SetFrameEdgesShown(shown);
     }},
    {ViewMenus::kBaselineGridAction, u"&Baseline Grid",
     [] {
         const auto prefs = Workspace<IBaselineGridViewPrefs>();
         return prefs && prefs->GetBaselineGridShown();
     },
     [](bool shown) {
         if (const auto prefs = Workspace<IBaselineGridViewPrefs>())
             prefs->SetBaselineGridShown(shown);
     }},
    {ViewMenus::kSmartGuidesAction, u"&Smart Guides",
     [] {
         const auto prefs = Workspace<ISmartGuidesViewPrefs>();
         // Any non-zero value counts as shown, while the setter writes 1 or 0, so switching off
         // and on again ends at 1.
         return prefs && prefs->GetSmartGuidesShown() != 0;
     },
     [](bool shown) {
         if (const auto prefs = Workspace<ISmartGuidesViewPrefs>())
             prefs->SetSmartGuidesShown(shown ? 1 : 0);
     }},
    {ViewMenus::kHiddenCharactersAction, u"&Hidden Characters",
     [] {
         const auto prefs = Workspace<ITextEditingPrefs>();
         return prefs && prefs->GetHiddenCharactersShown();
     },
     [](bool shown) {
         if (const auto prefs = Workspace<ITextEditingPrefs>())
             prefs->SetHiddenCharactersShown(shown);
     }},
    {ViewMenus::kParagraphBreakMarksAction, u"&Paragraph Break Marks",
     [] {
         const auto prefs = Workspace<IEditorialViewPrefs>();
         return prefs && prefs->GetParagraphBreakMarksShown();
     },
     [](bool shown) {
         if (const auto prefs = Workspace<IEditorialViewPrefs>())
             prefs->SetParagraphBreakMarksShown(shown);
     }},
    {ViewMenus::kNotesAction, u"&Notes",
     [] {
         const auto prefs = Workspace<INotesViewPrefs>();
         // The preference holds the opposite sense, hidden, so reading and writing both negate:
         // showing the notes stores false.
         return !prefs || !prefs->GetNotesHidden();
     },
     [](bool shown) {
         if (const auto prefs = Workspace<INotesViewPrefs>())
             prefs->SetNotesHidden(!shown);
     }},
    {ViewMenus::kTrackChangesAction, u"&Track Changes",
     [] {
         const auto prefs = Workspace<ITrackChangesViewPrefs>();
         return prefs && prefs->GetTrackChangesShown();
     },
     [](bool shown) {
         if (const auto prefs = Workspace<ITrackChangesViewPrefs>())
             prefs->SetTrackChangesShown(shown);
     }},
    {ViewMenus::kDepthRulerAction, u"&Depth Ruler",
     [] {
         const auto prefs = Workspace<IEditorialViewPrefs>();
         return !prefs || prefs->GetDepthRulerShown();
     },
     [](bool shown) {
         if (const auto prefs = Workspace<IEditorialViewPrefs>())
             prefs->SetDepthRulerShown(shown);
     }},
}};

// The row index is the mode number: Normal 0, Preview 1, Bleed 2, Slug 3, Presentation 4.
// Presentation's row must stay in step with kPresentationMode, and row 0 is the mode that
// screenMode_ starts with.
constexpr std::array<std::pair<ActionID, const char16_t*>, 5> kScreenModes{{
    {ViewMenus::kNormalModeAction, u"&Normal"},
    {ViewMenus::kPreviewModeAction, u"&Preview"},
    {ViewMenus::kBleedModeAction, u"&Bleed"},
    {ViewMenus::kSlugModeAction, u"&Slug"},
    {ViewMenus::kPresentationModeAction, u"P&resentation"},
}};

bool LayoutViewInFront()
{
    // A layout view that has no document does not count.
    const LayoutView* view = LayoutView::Front();
    return view && view->GetDocument();
}

// Asks about open documents whether or not a layout view is in front, which is how the screen
// modes tell "nothing open" from "something else in front".
bool DocumentOpen()
{
    const auto documents = FromApplication<IOpenDocumentList>();
    return documents && documents->GetDocCount() > 0;
}

/// The application bar shows the same options and modes, and follows them whichever way they change.
void AnnounceChange()
{
    BroadcastChange(FromApplication<IZqUnknown>().get(), kViewModeChangedMessage, kViewModeProtocol);
}

} // namespace

ViewMenus::ViewMenus(ApplicationMenus& application)
    : application_(application)
{
    application_.menus.AddSubmenu(kViewMenu, kViewPosition);
    application_.menus.AddSubmenu(kScreenModeMenu, kScreenModePosition);
    application_.menus.AddSubmenu(kOptionsMenu, kOptionsPosition);
    AddViewOptions();
    AddScreenModes();
}

ViewMenus::~ViewMenus()
{
    // Each item goes before the action it refers to, and the submenus go last, once emptied. The
    // screen mode actions capture this, so they must be gone before the object is.
    for (const ViewOption& option : kViewOptions) {
        application_.menus.RemoveMenuItems(option.action);
        application_.actions.RemoveAction(option.action);
    }
    for (const auto& [action, name] : kScreenModes) {
        application_.menus.RemoveMenuItems(action);
        application_.actions.RemoveAction(action);
    }
    // The path passed is "Main:&View:&Display Options:", with an empty ActionID because no action
    // stands behind a submenu.
    application_.menus.RemoveMenuItem(std::string(kOptionsMenu) + ":", ActionID{});
    application_.menus.RemoveMenuItem(std::string(kScreenModeMenu) + ":", ActionID{});
}

void ViewMenus::AddViewOptions()
{
    for (std::size_t k = 0; k < kViewOptions.size(); ++k) {
        const ViewOption& option = kViewOptions[k];
        application_.actions.AddAction({
            .id = option.action,
            .name = option.name,
            .perform =
                [&option] {
                    // The new value is the opposite of what the preference says now, not of the
                    // checkmark last drawn.
                    option.show(!option.shown());
                    AnnounceChange();
                },
            .update =
                [&option](ActionState& state) {
                    // Only the enabling depends on the view: without one the item is disabled but
                    // its checkmark still tells the preference.
                    state.enabled = LayoutViewInFront();
                    state.checked = option.shown();
                },
            .area = kArea,
        });
        application_.menus.AddMenuItem(option.action, kOptionsMenu, static_cast<double>(k));
    }
}

void ViewMenus::AddScreenModes()
{
    for (std::size_t k = 0; k < kScreenModes.size(); ++k) {
        // Copied into the lambdas by value, since k is gone once the loop ends.
        const int mode = static_cast<int>(k);
        application_.actions.AddAction({
            .id = kScreenModes[k].first,
            .name = kScreenModes[k].second,
            .perform = [this, mode] { ChooseScreenMode(mode); },
            .update =
                [this, mode](ActionState& state) {
                    // The mode is the application's: with no document open it can be chosen all the same, as the
                    // application bar offers it then; Presentation needs a view to present.
                    state.enabled =
                        LayoutViewInFront() || full_screen::IsOn() || (mode != kPresentationMode && !DocumentOpen());
                    // Two items can be checked at once: with Bleed chosen and presentation on,
                    // screenMode_ is still 2, so Bleed and Presentation both carry the mark.
                    state.checked = mode == kPresentationMode ? full_screen::IsOn() : screenMode_ == mode;
                },
            .area = kArea,
        });
        application_.menus.AddMenuItem(kScreenModes[k].first, kScreenModeMenu, static_cast<double>(k));
    }
}

// Presentation is full screen without the interface, over whichever of the other modes the view is in; choosing it
// again, or Escape, or another mode returns.
void ViewMenus::ChooseScreenMode(int mode)
{
    // Starting from Preview (1), choosing 4 enters full screen and leaves screenMode_ at 1.
    // Choosing 4 again leaves full screen and Preview is back; choosing 3 instead leaves full
    // screen and stores 3.
    if (mode == kPresentationMode && !full_screen::IsOn()) {
        (void)full_screen::Enter();
    } else {
        // Also reached when full screen is off, as in a plain change from Normal to Bleed, so
        // Leave has to accept that.
        full_screen::Leave();
        if (mode != kPresentationMode)
            screenMode_ = mode;
    }
    // Sent on both paths, whatever Enter returned and even if the chosen mode was already set.
    AnnounceChange();
}
