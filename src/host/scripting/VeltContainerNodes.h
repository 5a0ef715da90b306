#pragma once

#include "platform/lumo/ui/UI_Node.h"

#include <cstddef>
#include <optional>
#include <string>

/// The nodes of the script containers that show more than their children: a panel's titled frame, and a tabbed
/// panel's strip of tabs, of which one shows its page at a time. Groups and windows are plain nodes.

/// A panel: a frame around its children with the panel's caption set into its top edge.
class VeltPanelNode : public lumoui::ui::UI_Node {
public:
    void SetCaption(std::u16string caption);
    [[nodiscard]] const std::u16string& GetCaption() const { return caption_; }

    /// The room that the frame and its caption take at each side, in layout units: what the panel's children keep
    /// clear of unless the script gives margins of its own.
    struct Insets {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };
    [[nodiscard]] static Insets InsetsFor(const std::u16string& caption);
    /// As wide as the caption and the edge on either side of it.
    [[nodiscard]] float GetLeastWidth() const;

protected:
    void UI_DrawContent(lumoui::scrivet::Scrivet& context) override;

private:
    std::u16string caption_;
};

/// One page of a tabbed panel; its caption names its tab.
class VeltTabNode : public lumoui::ui::UI_Node {
public:
    void SetCaption(std::u16string caption);
    [[nodiscard]] const std::u16string& GetCaption() const { return caption_; }

private:
    std::u16string caption_;
};

/// A tabbed panel: a strip with a tab for each page above a frame in which the chosen page shows; a click on a tab
/// chooses its page, as the keys below do. The first page is chosen until another is.
class VeltTabbedPanelNode : public lumoui::ui::UI_Node {
public:
    /// The pages changed in number or caption: the strip is drawn anew and only the chosen page shows.
    void PagesChanged();
    void Choose(std::size_t index);
    [[nodiscard]] std::size_t GetChosen() const { return chosen_; }
    /// The page whose tab is at a point of the node's coordinates.
    [[nodiscard]] std::optional<std::size_t> TabAt(lumoui::PointF local) const;
    /// Where the tab of a page is in the strip; empty for no such page.
    [[nodiscard]] lumoui::RectF TabRect(std::size_t index) const;

    [[nodiscard]] static VeltPanelNode::Insets Insets();
    /// As wide as the strip of tabs.
    [[nodiscard]] float GetLeastWidth() const;

    bool UI_DoMouseDown(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    /// From within the panel, Ctrl+Tab and Ctrl+Page Down choose the next page, Ctrl+Shift+Tab and Ctrl+Page Up the
    /// one before, going round; the keyboard moves to the new page.
    bool UI_DoKeyboardEvent(lumoui::ui::UI_Node& target, const lumoui::ui::KeyboardEvent& event) override;

protected:
    void UI_DrawContent(lumoui::scrivet::Scrivet& context) override;

private:
    [[nodiscard]] std::size_t pageCount() const;
    /// The keyboard goes to the first control of the chosen page when it was on a page, or leaves a hidden one.
    void focusChosenPage(bool focusWasOnAPage);

    std::size_t chosen_ = 0;
};
