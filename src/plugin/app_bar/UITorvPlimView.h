#pragma once

// One view of the application bar: controls laid out by the layout engine from a layout description, each bound to a
// cell of the view's sheet. The view owns the engine, the sheet and the layout, and hands the actions that its
// controls raise and the changes of the cells it watches to the bar's dispatchers.

#include "libs/property_model/values/AnyRegular.h"
#include "libs/torv_layout/UI_Plim.h"
#include "platform/lumo/ui/Events.h"
#include "platform/lumo/ui/UI_SubView.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {
class sheet_t;
}

namespace Layout {

/// The bar's layout engine: it leaves the expression machine without a way to reach the sheet when it goes.
class Ty_Plim final : public lumotorvplim::UI_Plim {
public:
    ~Ty_Plim() override;
};

} // namespace Layout

class UITorvPlimView : public lumoui::ui::UI_SubView {
public:
    UITorvPlimView() = default;
    ~UITorvPlimView() override;

    /// Lays the view out; a null sheet text gives a layout without cells. A layout that has no root throws.
    void LoadPlimView(const char* layoutText, const char* sheetText);

    /// The assistant's hover timer fired, or another of the view's timers; other ids are the node's own.
    virtual void UI_DoTimerNotify(std::int32_t timer);

    /// Every action a control of the view raises.
    virtual void HandleAction(corvane::name_t action, const corvane::any_regular_t& value);
    /// A watched cell changed.
    static void HandleCellChange(UITorvPlimView* view, corvane::name_t cell, const corvane::any_regular_t& value);

    [[nodiscard]] const lumocore::IntrusivePtr<lumotorvplim::UI_LUMOPlimRoot>& GetLayoutRoot() const { return root_; }
    [[nodiscard]] const std::shared_ptr<corvane::sheet_t>& GetSheet() const { return sheet_; }
    [[nodiscard]] lumoui::ui::UI_Node* GetTopNode() const;
    /// Kept for as long as the view lives.
    void AddMonitorConnection(boost::signals2::connection connection);
    [[nodiscard]] std::size_t CountMonitorConnections() const { return connections_.size(); }

    /// The pointer over the assistant's button: a stay of half a second there tells the assistant once, until the
    /// pointer leaves it again. Never handles the event, which goes on to the button.
    bool HandleAssistantButtonMouse(lumoui::ui::UI_Node& node, const lumoui::ui::MouseEvent& event);
    /// The pending hover timer, or -1; whether it has fired since the pointer last left the button.
    [[nodiscard]] std::int32_t GetHoverTimerID() const { return hoverTimer_; }
    [[nodiscard]] bool IsHoverShown() const { return hoverShown_; }

    /// A move anywhere in the view that is not over the assistant's button counts as leaving it.
    bool UI_DoMouseMove(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    void UI_DoMouseLeave() override;

private:
    std::vector<std::uint8_t> ProvideResource(const std::string& name);
    void AttachHostBarFunctions();
    void CancelHoverTimer();
    void OnAssistantHoverTimer();

    lumocore::IntrusivePtr<lumotorvplim::UI_LUMOPlimRoot> root_;
    std::shared_ptr<Layout::Ty_Plim> engine_;
    std::shared_ptr<corvane::sheet_t> sheet_;
    std::vector<boost::signals2::connection> connections_;
    std::int32_t hoverTimer_ = -1;
    bool hoverShown_ = false;
    std::string hoverNodeID_;
};

/// The line beside the assistant's button: 2 wide and at most 20 high, centred in the node's height, 16 in from its
/// left, in the interface's outline colour; nothing without the colours. Always answers that it drew.
bool DrawAssistantSeparator(const lumoui::ui::UI_Node& node, lumoui::Scrivet& context);

/// Reads a sheet's description, with the sheet's own cells as the variables of its expressions.
[[nodiscard]] std::shared_ptr<corvane::sheet_t> ParseTorvSheetScript(Layout::Ty_Plim& engine, std::istream& stream);

/// The bytes of a resource that a description names (an image, a ".plm" layout or a ".trv" sheet); empty after an
/// assertion when it cannot be read.
[[nodiscard]] std::vector<std::uint8_t> ReadAppBarResource(const std::string& name);

/// The first node at or below `root`, breadth first, whose id is exactly `id`; null when there is none.
[[nodiscard]] lumocore::IntrusivePtr<lumoui::ui::UI_Node>
FindAppBarNodeByID(const lumocore::IntrusivePtr<lumoui::ui::UI_Node>& root, std::string_view id);
