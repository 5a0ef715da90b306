#pragma once

// What every reader of palette elements shares: the tab groups and panels nested in the elements it registered, the
// state of the parse (the top-level palette, the tab group and the panel being read) and the control-set states of
// a panel. A reader says where a panel goes through `GetParentForPanel`; the panel is moved there when its element
// begins.

#include "hostlib/widgets/panels/PaletteRef.h"
#include "hostlib/xml/SAXContentHandler.h"

#include <cstdint>
#include <string_view>
#include <vector>

class IControlView;

class BasePaletteSAXHandler : public SAXContentHandler {
public:
    void StartElement(std::string_view name, const SAXAttributes& attributes) override;
    void EndElement(std::string_view name) override;

    /// The reader also receives the elements nested in the ones it names.
    [[nodiscard]] static constexpr bool HandlesSubElements() { return true; }

    [[nodiscard]] const PaletteRef& GetActiveTopLevelPalette() const { return activeTopLevel_; }
    void SetActiveTopLevelPalette(const PaletteRef& palette) { activeTopLevel_ = palette; }
    [[nodiscard]] const PaletteRef& GetActiveTabGroup() const { return activeTabGroup_; }
    void SetActiveTabGroup(const PaletteRef& group) { activeTabGroup_ = group; }
    [[nodiscard]] bool IsTabGroupInProgress() const { return tabGroupInProgress_; }
    void SetTabGroupInProgress(bool inProgress) { tabGroupInProgress_ = inProgress; }
    [[nodiscard]] IControlView* GetActivePanel() const { return activePanel_; }
    void SetActivePanel(IControlView* panel) { activePanel_ = panel; }
    [[nodiscard]] std::int32_t GetActiveControlSet() const { return activeControlSet_; }
    void SetActiveControlSet(std::int32_t controlSet) { activeControlSet_ = controlSet; }

    /// Where the tab groups that are read go.
    [[nodiscard]] virtual PaletteRef GetActiveTabGroupContainer() { return activeTopLevel_; }
    /// The palette that holds the panel being read.
    [[nodiscard]] virtual PaletteRef GetActivePanelParent() { return activeTabGroup_; }
    /// Where `panel` goes; the reader may make the palette first.
    [[nodiscard]] virtual PaletteRef GetParentForPanel(IControlView* panel);

protected:
    virtual void BeginTabGroup(const SAXAttributes& attributes);
    virtual void EndTabGroup();
    virtual void BeginPanel(const SAXAttributes& attributes);
    virtual void EndPanel();
    virtual void BeginControlSet(const SAXAttributes& attributes);
    virtual void EndControlSet() { }

    /// The panel state to restore, -1 for none.
    std::int32_t detailLevel_ = -1;
    std::vector<std::int32_t> controlSetStates_;

private:
    PaletteRef activeTopLevel_;
    PaletteRef activeTabGroup_;
    bool tabGroupInProgress_ = false;
    bool activeGroupClosed_ = false;
    std::int32_t activeGroupSelected_ = -1;
    IControlView* activePanel_ = nullptr;
    std::int32_t activeControlSet_ = -1;
};
