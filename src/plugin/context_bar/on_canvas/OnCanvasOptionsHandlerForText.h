#pragma once

#include "hostlib/widgets/AbstractOnCanvasOptionsHandler.h"

#include <map>
#include <string>
#include <string_view>

/// The options after text was pasted or imported: paste it again with its formatting or as text only, and have a
/// styling service style it where one is installed. Each use is logged through the session's usage log, once as the
/// options go.
class OnCanvasOptionsHandlerForText final : public AbstractOnCanvasOptionsHandler {
public:
    /// `trigger` is an IOnCanvasOptionsWidgetHelper::TriggerKind; `nudgeRect` is in pasteboard points of the front
    /// view, or empty; `pasteOptions` says whether pasting with or without formatting would differ.
    OnCanvasOptionsHandlerForText(const UIDList& items, uint32_t trigger, const ZqRect& nudgeRect, bool pasteOptions);

    uint32_t HandleTrayOption(WidgetID widget) override;
    void ProcessDeferredOption(WidgetID widget) override;
    void ReportNudgeClosed(bool expanded) override;
    [[nodiscard]] bool ShouldShowOptions() override;
    void PrepareTray() override;

    /// The name under which a trigger is logged.
    [[nodiscard]] static std::string_view TriggerName(uint32_t trigger);
    /// What is logged of this paste or import, by name, in ascending order.
    [[nodiscard]] const std::map<std::string, std::string>& GetUsageAttributes() const { return attributes_; }

    /// Pasteboard points below the new content that the nudge's place reaches, so that it sits beside its last line.
    static constexpr ZqReal kNudgeDrop = 28.0;
    /// The panel that shows the styles applied.
    static constexpr ActionID kStylePacksPanel{8450};

private:
    /// A name keeps the value it was first given.
    void Record(const std::string& key, std::string_view value);
    /// The frames themselves hold their text: each text frame among them is an item.
    void RebuildItemsFromImportedFrames();
    /// From pasteboard points of the front view to the screen, in the interface's layout units.
    [[nodiscard]] static ZqRect ConvertNudgeRectToGlobal(ZqRect rect);
    [[nodiscard]] ZqRect ComputeNudgeRect() const;
    [[nodiscard]] bool CollectAutoStyleAttributes();
    void LogOnCanvasOptionsUsage(bool anythingShown);
    /// Undoes the paste and pastes again in the given paste mode, then lets later pastes follow the preferences.
    /// Nothing is done once another document is in front: its undo and its paste would not be this paste's.
    void RepasteWithMode(int32_t mode) const;

    UIDList importedFrames_;
    bool autoStyleShown_ = false;
    bool pasteOptionsShown_ = false;
    uint32_t trigger_;
    std::map<std::string, std::string> attributes_;
};
