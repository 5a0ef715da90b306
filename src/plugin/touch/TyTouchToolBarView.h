#pragma once

#include "hostlib/tools/ToolRecord.h"
#include "platform/lumo/controls/touch/UI_PictureButton.h"
#include "plugin/touch/api/TyTouchContainerView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ITool;
class TY_UI_TouchToolBoxItem;
namespace lumoui::controls {
class UI_TileList;
struct ControlChangedMessage;
struct PictureSupplyMessage;
} // namespace lumoui::controls

/// The tool bar of the touch workspace: one column of tool buttons with a gripper, a box for each group of the touch
/// tools and below them a box of Undo, Redo and Delete. A place in the column that holds several tools shows one of
/// them; a tap opens a strip beside it with all of them, and the one chosen there is the one that the column shows.
///
/// Each button is known by its code: the box in bits 16 to 23, the place in the box in bits 8 to 15 and the tool of
/// the place in bits 0 to 7.
class TyTouchToolBarView final : public TyTouchContainerView {
public:
    /// No such tool.
    static constexpr std::uint32_t kNoTool = 0xFFFFFFFF;
    /// The width to which every button's tool tip wraps.
    static constexpr float kToolTipWidth = 400;
    /// The edit entries' bits, in their order.
    static constexpr std::uint32_t kUndoBit = 1;
    static constexpr std::uint32_t kRedoBit = 2;
    static constexpr std::uint32_t kDeleteBit = 4;

    struct ToolEntry {
        std::uint32_t code = 0;
        ToolRecord record;
    };
    struct ToolTileDesc {
        std::int32_t toolNum = 0;
        std::vector<ToolEntry> entries;
    };
    struct ToolBoxDesc {
        std::int32_t groupNum = 0;
        std::vector<ToolTileDesc> tiles;
    };
    struct ToolTileUI {
        std::vector<lumocore::IntrusivePtr<TY_UI_TouchToolBoxItem>> items;
        std::vector<lumocore::IntrusivePtr<TY_UI_TouchToolBoxItem>> subItems;
        ContainerPtr subBarContainer;
        lumocore::IntrusivePtr<lumoui::controls::UI_TileList> subBarList;
        bool hasSubBar = false;
    };

    TyTouchToolBarView();
    /// Takes the sub bars out of the touch window.
    ~TyTouchToolBarView() override;

    /// The edit buttons of the rows whose bits are set in `mask`, among those that exist.
    void EnableEditItems(std::uint32_t mask, bool enable);
    /// Shows the tool's button as chosen; with no tool, the touch selection tool's, or the first tool's.
    void ShowActiveTool(ITool* tool);

    [[nodiscard]] const std::vector<ToolBoxDesc>& GetToolBoxDescs() const { return fToolBoxDescs; }
    [[nodiscard]] const std::vector<std::vector<ToolTileUI>>& GetToolBoxUI() const { return fToolBoxUI; }
    [[nodiscard]] std::uint32_t GetCurrentCode() const { return fCurrentCode; }
    [[nodiscard]] std::uint32_t GetEditMask() const { return fEditMask; }
    [[nodiscard]] std::size_t GetEditBoxIndex() const { return fEditBoxIndex; }
    /// The button of a code; null when there is none.
    [[nodiscard]] TY_UI_TouchToolBoxItem* GetItem(std::uint32_t code) const;
    [[nodiscard]] TY_UI_TouchToolBoxItem* GetSubItem(std::uint32_t code) const;
    /// The edit button of a row of the edit entries; null when it does not exist.
    [[nodiscard]] TY_UI_TouchToolBoxItem* GetEditItem(std::uint32_t row) const;
    [[nodiscard]] std::uint32_t LookupToolCode(const ITool* tool) const;

protected:
    void GetCreationParams(CreationParams& params) override;
    void CreateContent() override;

private:
    void CollectToolBoxes();
    void BuildToolBoxes();
    lumocore::IntrusivePtr<lumoui::controls::UI_TileList>
    BuildSubToolBarList(const std::vector<lumocore::IntrusivePtr<TY_UI_TouchToolBoxItem>>& subItems);
    void LayoutSubToolBar(lumoworkspace::sharedui::UI_TouchContainerInterface& container, lumoui::ui::UI_Node& subView,
                          lumoui::controls::UI_TileList& list);
    void AddToolBoxView(lumoui::controls::UI_TileList& list);
    void BuildEditToolBox(bool first);
    void PositionSubToolBars();
    void SelectTool(std::uint32_t code, bool fromSubBar);

    void OnToolItemChanged(std::uint32_t code);
    void OnSubToolItemChanged(std::uint32_t code);
    void OnEditItemChanged(std::uint32_t code);
    [[nodiscard]] lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface>
    SupplyItemImage(TY_UI_TouchToolBoxItem& item) const;

    /// Node id, tool tip and picture; `changed` is told of its taps.
    void Dress(TY_UI_TouchToolBoxItem& item, const ZqString& name, std::function<void()> changed);
    [[nodiscard]] const ToolTileUI* TileOf(std::uint32_t code) const;

    float fNextBoxY = 0;
    std::vector<ToolBoxDesc> fToolBoxDescs;
    std::vector<std::vector<ToolTileUI>> fToolBoxUI;
    std::uint32_t fCurrentCode = 0;
    bool fSubBarsPositioned = false;
    std::uint32_t fEditMask = 0xFFFFFFFF;
    std::size_t fEditBoxIndex = 0;
};
