#pragma once

// One tab of a tab palette's tab area: titled with its panel's name, as wide as that title up to a cap, and drawn as a
// filled, outlined rectangle with the title in it, in the interface's colours and fonts for its state. Its node is a
// text button that the view draws.

#include "hostlib/base/ZqString.h"
#include "hostlib/widgets/views/LmHostedWidgetView.h"

class PanelTabView : public LmHostedWidgetView {
public:
    using LmHostedWidgetView::LmHostedWidgetView;
    ~PanelTabView() override;

    /// A tab boss with its node, shown and enabled, titled and sized; empty when it cannot be made.
    [[nodiscard]] static InterfacePtr<IControlView> Make(const ZqString& title);

    /// Sizes the tab to its title.
    void DoPostCreate() override;

    /// With the current state: selected as the tab's data says, hilited while the mouse is over it.
    void Draw(lumoui::scrivet::Scrivet& context) override;
    void DrawSelected(lumoui::scrivet::Scrivet& context);
    void DrawHilited(lumoui::scrivet::Scrivet& context);
    void DrawUnselected(lumoui::scrivet::Scrivet& context);
    /// Tabs are never drawn disabled: reported, and nothing is drawn.
    void DrawDisabled(lumoui::scrivet::Scrivet& context);
    /// What the node asks for when it is drawn.
    void DrawTab(lumoui::scrivet::Scrivet& context) { Draw(context); }

    void SetHilited(bool hilited) { hilited_ = hilited; }
    [[nodiscard]] bool IsHilited() const { return hilited_; }
    [[nodiscard]] bool IsSelected() const;
    [[nodiscard]] ZqString GetTitle() const;

private:
    void DrawWithState(lumoui::scrivet::Scrivet& context, bool selected, bool hilited);
    void DrawRectangularShapeTab(lumoui::scrivet::Scrivet& context, const ZqRect& frame, bool selected,
                                 bool hilited) const;

    bool hilited_ = false;
};
