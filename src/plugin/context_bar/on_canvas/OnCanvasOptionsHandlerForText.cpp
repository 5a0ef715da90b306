/*
 * Decides what to offer on the canvas after text is pasted or imported, readies the tray for it
 * and carries out the option clicked. The constructor fixes the items, the trigger and any place
 * given for the nudge; ShouldShowOptions then settles the two flags that PrepareTray reads, so it
 * has to run first. A click comes in through HandleTrayOption, which pastes again at once but
 * leaves auto style to ProcessDeferredOption. Record gathers attributes along the way, which go to
 * the usage log as ShouldShowOptions returns, while clicks are logged as they happen.
 */
#include "plugin/context_bar/on_canvas/OnCanvasOptionsHandlerForText.h"

#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IStylePackService.h"
#include "hostlib/document/ITextPositionUtils.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IAutoStyleService.h"
#include "hostlib/selection/IClipboardController.h"
#include "hostlib/selection/IClipboardPreferences.h"
#include "hostlib/selection/IPasteModePrefs.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/widgets/IOnCanvasOptionsWidgetHelper.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/ui/window/UI_PopupWindow.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsIds.h"

#include <array>

using namespace OnCanvasOptions;

namespace {

constexpr ActionID kUndoAction{265};
constexpr ActionID kPasteAction{271};

constexpr const char* kYes = "Yes";
constexpr const char* kNo = "No";
const char* YesNo(bool yes)
{
    return yes ? kYes : kNo;
}

/// The caller gave no place: nothing at all, as opposed to a point.
bool IsUnset(const ZqRect& rect)
{
    return rect == ZqRect{};
}

/// Logs when the log is on; answers whether it is.
InterfacePtr<IUsageEventLogger> Logger()
{
    auto logger = FromSession<IUsageEventLogger>();
    // A missing log and one that is switched off both come back as null, so callers need a single
    // test.
    return logger && logger->IsEnabled() ? logger : InterfacePtr<IUsageEventLogger>{};
}

/// This program makes no text of its own, so all of it is the user's.
const char* TextOrigin()
{
    return "TextFromOther";
}

/// Performs the action, as its menu item would, once it is enabled.
void Perform(ActionID action)
{
    ApplicationMenus* application = ApplicationMenus::Current();
    if (!application)
        return;
    const std::array ids{action};
    // The states are refreshed on each call, so when a repaste runs undo and then paste, the
    // paste's state is worked out after the undo.
    application->actions.UpdateStates(ids);
    (void)application->actions.PerformAction(action);
}

/// Whether the view in front shows a document other than the one the items are in.
bool IsInAnotherDocument(const UIDList& items)
{
    const auto context = FromSession<IActiveContext>();
    const auto selection = context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
    // The databases behind the two are compared. With no active context or no selection the answer
    // is false, and a repaste goes ahead.
    return selection && selection->GetPersistentStore() != items.GetDataBase();
}

constexpr std::string_view kStylePacksExtension = "com.corvane.tessary.stylepackspanel";

/// The style packs' panel, and the style-packs extension's own panel where that extension is loaded.
void ShowStylePacksPanel()
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    if (!panels)
        return;
    // Where no such panel is installed, nothing shows.
    if (panels->GetPanelFromActionID(OnCanvasOptionsHandlerForText::kStylePacksPanel))
        panels->ShowPanel(OnCanvasOptionsHandlerForText::kStylePacksPanel, true);
    const auto extensions = FromSession<IZekPanelManager>();
    if (const auto panel =
            extensions ? extensions->QueryPanelByExtensionID(kStylePacksExtension) : InterfacePtr<IZekPanel>{})
        panels->ShowPanel(panel->GetActionID(), true);
}

} // namespace

OnCanvasOptionsHandlerForText::OnCanvasOptionsHandlerForText(const UIDList& items, uint32_t trigger,
                                                             const ZqRect& nudgeRect, bool pasteOptions)
    : AbstractOnCanvasOptionsHandler(items)
    , importedFrames_(items.GetDataBase())
    , trigger_(trigger)
{
    // For this trigger the items given are the frames, so they are kept for placing the nudge and
    // items_ is rebuilt from them. For other triggers importedFrames_ stays empty.
    if (trigger_ == IOnCanvasOptionsWidgetHelper::kImportTextAsFrame) {
        importedFrames_ = items;
        RebuildItemsFromImportedFrames();
    }
    pasteOptionsShown_ = pasteOptions;
    // Converted at construction, since the points belong to the view in front now; a deferred
    // showing runs later, when another view may be there.
    nudgeRect_ = ConvertNudgeRectToGlobal(nudgeRect);
    if (const auto lastTrigger = FromSession<IOnCanvasOptionsTrigger>())
        lastTrigger->Set(trigger_);
    // LogOnCanvasOptionsUsage reads this entry with at(), which throws when it is absent, so it
    // has to be recorded before anything is logged.
    Record("Trigger", TriggerName(trigger_));
}

std::string_view OnCanvasOptionsHandlerForText::TriggerName(uint32_t trigger)
{
    // The trigger's number is the index, so the order here has to follow the trigger kinds: 2
    // gives "PasteText", and 6 or more gives "Unknown".
    constexpr std::array<std::string_view, 6> kNames{"ImportText", "ImportTextAsFrame",    "PasteText",
                                                     "PasteFrame", "PasteTextFromTessary", "PasteFrameFromTessary"};
    return trigger < kNames.size() ? kNames[trigger] : std::string_view("Unknown");
}

void OnCanvasOptionsHandlerForText::Record(const std::string& key, std::string_view value)
{
    attributes_.try_emplace(key, value);
}

void OnCanvasOptionsHandlerForText::RebuildItemsFromImportedFrames()
{
    items_ = UIDList(importedFrames_.GetDataBase());
    for (int32_t i = 0; i < importedFrames_.Length(); ++i) {
        const InterfacePtr<IFrameContent> content(importedFrames_.GetRef(i));
        if (content && content->GetKind() == IFrameContent::Kind::kText)
            items_.Append(importedFrames_.At(i));
    }
    ASSERT_MSG(items_.Length() == importedFrames_.Length(), "fUIDList.size() == fGraphicImportUIDList.size()");
}

ZqRect OnCanvasOptionsHandlerForText::ConvertNudgeRectToGlobal(ZqRect rect)
{
    // An unset place has to stay unset: with the drop added it would look like a real one, and
    // PrepareTray would not compute another.
    if (IsUnset(rect))
        return rect;
    rect.bottom += kNudgeDrop;
    const auto context = FromSession<IActiveContext>();
    if (!context)
        return rect;
    ZqRect inWindow = context->PasteboardToWindow(rect);
    const auto* root = context->GetContextRoot();
    // Window coordinates become screen ones by adding the origin: a point at 50, 60 in a window at
    // 200, 100 moves to 250, 160. Without a root or an origin they stay relative to the window.
    if (const auto screen = root ? lumoui::ui::UI_PopupWindow::ScreenOf(*root) : std::nullopt)
        inWindow.MoveRel({screen->origin.x, screen->origin.y});
    return inWindow;
}

ZqRect OnCanvasOptionsHandlerForText::ComputeNudgeRect() const
{
    ZqRect rect;
    const auto context = FromSession<IActiveContext>();
    const auto selection = context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
    // Selected text comes first. Once there is any, imported frames are not tried, even when the
    // selection yields no position.
    if (selection && selection->SelectionExists(kTextCSBBoss, ISelectionManager::ExistsKind::kAny)) {
        // Selected text: the nudge goes where the selection ends.
        const auto text = InterfacePtr<ITextSelectionSuite>::Adopt(
            static_cast<ITextSelectionSuite*>(selection->QuerySuite(ITextSelectionSuite::kIID, false)));
        UIDRef story;
        TextRange range;
        if (!text)
            ASSERT_FAIL("trackerAccess != nil");
        else if (const Utils<ITextPositionUtils> positions; positions && text->GetTextTarget(story, range))
            rect = positions->GetTextPositionRect(story, range.end);
    } else if (trigger_ == IOnCanvasOptionsWidgetHelper::kImportTextAsFrame) {
        // Imported frames: the nudge goes below the right-bottom corner of the last of them.
        for (int32_t i = 0; i < importedFrames_.Length(); ++i) {
            if (const InterfacePtr<IPageItemGeometry> geometry{importedFrames_.GetRef(i)}) {
                const ZqRect bounds = geometry->GetBoundingBox();
                // Each frame with geometry overwrites the one before, so the last wins. A box with
                // right 110 and bottom 220 gives the point 110, 220, and the conversion lowers its
                // bottom edge to 248 before mapping it to the screen.
                rect = {bounds.right, bounds.bottom, bounds.right, bounds.bottom};
            }
        }
    }
    return IsUnset(rect) ? rect : ConvertNudgeRectToGlobal(rect);
}

bool OnCanvasOptionsHandlerForText::ShouldShowOptions()
{
    bool anythingShown = false;
    // Logged however the answer is reached.
    struct LogOnExit {
        OnCanvasOptionsHandlerForText& handler;
        const bool& shown;
        // Runs after the return value is computed, on each way out. It reads the flag by
        // reference, so the early return logs "No" and the last one logs what was assigned just
        // before it.
        ~LogOnExit() { handler.LogOnCanvasOptionsUsage(shown); }
    } log{*this, anythingShown};

    const auto clipboard = FromSession<IClipboardPreferences>();
    const bool pastePreference = clipboard && clipboard->ShowsPasteOptionsOnCanvas();
    Record("PasteOptionsOnCanvasPreference", YesNo(pastePreference));
    const auto autoStyle = FromSession<IAutoStylePrefs>();
    const bool autoStylePreference = autoStyle && autoStyle->OffersAutoStyleOnCanvas();
    Record("AutoStyleOnCanvasPreference", YesNo(autoStylePreference));
    // With both preferences off neither the paste check nor the analysis runs, and the log gets
    // just the trigger, the two preferences and "AnythingShown".
    if (!pastePreference && !autoStylePreference)
        return false;

    Record("PasteOptionsFeatureFlag", "Enable");
    const bool pasted =
        trigger_ == IOnCanvasOptionsWidgetHelper::kPasteText || trigger_ == IOnCanvasOptionsWidgetHelper::kPasteFrame;
    // The caller's wish can be narrowed here but not widened: it needs the preference and a plain
    // paste, so imports and the two "FromTessary" triggers offer no paste options.
    pasteOptionsShown_ = pasteOptionsShown_ && pastePreference && pasted;
    Record("PasteOptionsShown", YesNo(pasteOptionsShown_));
    // The analysis runs, and is logged, even where auto style is not offered.
    autoStyleShown_ = CollectAutoStyleAttributes() && autoStylePreference;
    Record("AutoStyleShown", YesNo(autoStyleShown_));
    anythingShown = pasteOptionsShown_ || autoStyleShown_;
    return anythingShown;
}

bool OnCanvasOptionsHandlerForText::CollectAutoStyleAttributes()
{
    const auto service = FromSession<IAutoStyleService>();
    if (!service)
        return false;
    IAutoStyleService::Attributes found;
    if (!service->Analyse(items_, 1, found))
        return false;
    for (const auto& [key, value] : found)
        Record(key, value);
    return true;
}

void OnCanvasOptionsHandlerForText::LogOnCanvasOptionsUsage(bool anythingShown)
{
    Record("AnythingShown", YesNo(anythingShown));
    const std::string& trigger = attributes_.at("Trigger");
    const auto logger = Logger();
    if (!logger)
        return;
    for (const auto& [key, value] : attributes_) {
        // The value picks the event here: "Yes" goes under "TextCopyPaste" and "No" under
        // "TextImport". After the early return of ShouldShowOptions this key and "AutoStyleShown"
        // are absent, so neither event is sent.
        if (key == "PasteOptionsShown")
            logger->LogEvent(value == kYes ? "TextCopyPaste" : "TextImport", key, value);
        else if (key == "AutoStyleShown")
            logger->LogEvent("AutoStyleShown", value, trigger);
        else
            logger->LogEvent("TextOnCanvasOptions", key, value);
    }
}

void OnCanvasOptionsHandlerForText::PrepareTray()
{
    if (pasteOptionsShown_) {
        if (const auto prefs = FromSession<IPasteModePrefs>()) {
            int32_t mode = prefs->GetPasteMode();
            // Following the preferences is not a mode that a button stands for, so it is resolved
            // to one of the two that are. Without the preferences service it falls to text only.
            if (mode == IPasteModePrefs::kFollowPreferences) {
                const auto clipboard = FromSession<IClipboardPreferences>();
                mode = clipboard && clipboard->PastesWithFormattingByDefault() ? IPasteModePrefs::kWithFormatting
                                                                               : IPasteModePrefs::kTextOnly;
            }
            if (mode == IPasteModePrefs::kWithFormatting)
                selectedTrayWidget_ = kPasteWithFormattingWidget;
            else if (mode == IPasteModePrefs::kTextOnly)
                selectedTrayWidget_ = kPasteTextOnlyWidget;
        }
        // The order of these calls is the order in the tray: text only, with formatting, then auto
        // style.
        widgetsInfo_.push_back({kPasteTextOnlyWidget, kPasteTextOnlyIcon, kPasteTextOnlyHighlightedIcon});
        widgetsInfo_.push_back(
            {kPasteWithFormattingWidget, kPasteWithFormattingIcon, kPasteWithFormattingHighlightedIcon});
    }
    if (autoStyleShown_) {
        if (!pasteOptionsShown_)
            selectedTrayWidget_ = kAutoStyleWidget;
        widgetsInfo_.push_back({kAutoStyleWidget, kAutoStyleIcon, kAutoStyleIcon});
    }
    // A place given by the caller wins; the selection or the imported frames are consulted just
    // when there was none.
    if (IsUnset(nudgeRect_))
        nudgeRect_ = ComputeNudgeRect();
}

uint32_t OnCanvasOptionsHandlerForText::HandleTrayOption(WidgetID widget)
{
    const char* name = "Close";
    uint32_t response = kCloseTray;
    if (widget == kPasteWithFormattingWidget) {
        RepasteWithMode(IPasteModePrefs::kWithFormatting);
        name = "PasteWithFormatting";
    } else if (widget == kPasteTextOnlyWidget) {
        RepasteWithMode(IPasteModePrefs::kTextOnly);
        name = "PasteTextOnly";
    } else if (widget == kAutoStyleWidget) {
        name = "AutoStyleText";
        response = kCloseTrayAndDefer;
        if (const auto logger = Logger())
            logger->LogEvent("AutoStyleTriggered", "AutoStyleNudge", "");
    }
    if (const auto logger = Logger())
        logger->LogEvent(TextOrigin(), "TrayOptionClicked", name);
    return response;
}

void OnCanvasOptionsHandlerForText::RepasteWithMode(int32_t mode) const
{
    if (IsInAnotherDocument(items_))
        return;
    // The clipboard is read afresh for the paste again, and once more by the paste after it.
    const auto clipboard = FromSession<IClipboardController>();
    if (clipboard)
        clipboard->ClipboardChanged(true);
    const auto prefs = FromSession<IPasteModePrefs>();
    if (prefs)
        prefs->SetPasteMode(mode);
    // The mode is set before the two actions because the paste has to run under it. Undo comes
    // first, or the text would be there twice; it takes back the latest step, which therefore has
    // to be the paste.
    Perform(kUndoAction);
    Perform(kPasteAction);
    if (clipboard)
        clipboard->ClipboardChanged(true);
    if (prefs)
        prefs->SetPasteMode(IPasteModePrefs::kFollowPreferences);
}

void OnCanvasOptionsHandlerForText::ProcessDeferredOption(WidgetID widget)
{
    if (widget != kAutoStyleWidget)
        return;
    const auto service = FromSession<IAutoStyleService>();
    // A failed styling ends here, so no panel opens to show styles that were not applied.
    if (!service || service->Apply(items_, 2, trigger_) != kSuccess)
        return;
    // The packs are brought up to date with the styles just applied before their panel lists them.
    if (const auto packs = FromSession<IStylePackService>())
        packs->PrepareStylePacks();
    // Once the style is in, the panel shows what was applied.
    lumocore::threads::AsyncCallFromMainThread(ShowStylePacksPanel, 1000);
}

void OnCanvasOptionsHandlerForText::ReportNudgeClosed(bool expanded)
{
    if (const auto logger = Logger())
        logger->LogEvent(TextOrigin(), "Nudge", expanded ? "Clicked" : "NotClicked");
}
