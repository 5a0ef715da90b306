#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <vector>

/// Decides, for one paste or import, what the options on the canvas beside the new content offer and does what the
/// user chooses. The options first show as a small nudge; a click opens it into a tray of option buttons. The tray
/// asks, in this order: ShouldShowOptions, PrepareTray, then HandleTrayOption for each click, ReportNudgeClosed as the
/// nudge goes, and ProcessDeferredOption after that for an option kept for later.
class AbstractOnCanvasOptionsHandler {
public:
    /// One button of the tray: its widget, its icon and the icon it shows while highlighted.
    struct TrayWidgetInfo {
        WidgetID widget;
        ResourceID icon;
        ResourceID highlightedIcon;
        bool operator==(const TrayWidgetInfo&) const = default;
    };

    /// What HandleTrayOption asks of the tray.
    enum TrayResponse : uint32_t {
        kCloseTray = 0,
        /// Close it, and hand the option to ProcessDeferredOption once it has gone.
        kCloseTrayAndDefer = 1,
        /// Any larger answer keeps the tray open.
        kKeepTrayOpen = 2,
    };

    explicit AbstractOnCanvasOptionsHandler(const UIDList& items)
        : items_(items)
    {
    }
    virtual ~AbstractOnCanvasOptionsHandler() = default;
    AbstractOnCanvasOptionsHandler(const AbstractOnCanvasOptionsHandler&) = delete;
    AbstractOnCanvasOptionsHandler& operator=(const AbstractOnCanvasOptionsHandler&) = delete;

    virtual uint32_t HandleTrayOption(WidgetID widget) = 0;
    virtual void ProcessDeferredOption(WidgetID widget) = 0;
    virtual void ReportNudgeClosed(bool expanded) = 0;
    [[nodiscard]] virtual bool ShouldShowOptions() = 0;
    virtual void PrepareTray() = 0;

    /// Whether the items are still there to act on.
    [[nodiscard]] bool HasValidItemList() const { return items_.GetDataBase() && items_.Length() > 0; }
    [[nodiscard]] const UIDList& GetItemList() const { return items_; }
    [[nodiscard]] const std::vector<TrayWidgetInfo>& GetWidgetsInfo() const { return widgetsInfo_; }
    /// The option that a click on the nudge applies, and that the open tray highlights; 0 for none.
    [[nodiscard]] WidgetID GetSelectedTrayWidgetId() const { return selectedTrayWidget_; }
    /// On the screen, in the layout units of the interface; empty when the nudge has no place.
    [[nodiscard]] const ZqRect& GetNudgePositionRect() const { return nudgeRect_; }
    [[nodiscard]] ResourceID GetNudgeRsrcId() const { return nudgeIcon_; }
    /// A string key.
    [[nodiscard]] const ZqString& GetNudgeTipText() const { return nudgeTip_; }

    [[nodiscard]] bool GetNudgeExpandedState() const { return nudgeExpanded_; }
    void SetNudgeExpandedState(bool expanded) { nudgeExpanded_ = expanded; }
    [[nodiscard]] WidgetID GetWidgetIDForDeferredProcessing() const { return deferredWidget_; }
    void SetWidgetIDForDeferredProcessing(WidgetID widget) { deferredWidget_ = widget; }

    /// The nudge of every handler: a clipboard with a gear, and a tip that says what it opens.
    static constexpr ResourceID kDefaultNudgeIcon{7016};
    static constexpr const char* kDefaultNudgeTip = "$$$/OnCanvasOptions/NudgeTip";

protected:
    UIDList items_;
    std::vector<TrayWidgetInfo> widgetsInfo_;
    WidgetID selectedTrayWidget_{};
    ZqRect nudgeRect_;
    ResourceID nudgeIcon_ = kDefaultNudgeIcon;
    ZqString nudgeTip_ = ZqString::Key(kDefaultNudgeTip);

private:
    bool nudgeExpanded_ = false;
    WidgetID deferredWidget_{};
};
