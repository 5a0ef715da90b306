/*
 * Makes, sizes and draws one panel tab from the data on its boss: the title and the selection are
 * read there each time, and only the hilite is held in the view. Make ties the view to its node,
 * whose drawing comes back through DrawTab to Draw and on to DrawWithState. The frame is computed
 * only in DoPostCreate, so that must run again after the title or the tab height changes.
 */
#include "plugin/panels/tabs/PanelTabView.h"

#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/appearance/IInterfaceFonts.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "plugin/panels/tabs/LmTextButtonTab.h"
#include "plugin/panels/tabs/PanelTabIDs.h"
#include "plugin/panels/tabs/PanelTabLook.h"
#include "plugin/panels/tabs/PanelTabMetrics.h"

#include <cmath>

PanelTabView::~PanelTabView()
{
    // The framework may still hold the node, which would otherwise call into a destroyed view. A
    // view without a node gives null here and is skipped.
    if (auto* tab = dynamic_cast<LmTextButtonTab*>(Get_UI_Node()))
        tab->ForgetOwner();
}

InterfacePtr<IControlView> PanelTabView::Make(const ZqString& title)
{
    auto view = CreateObject<IControlView>(kPanelTabBoss);
    auto* tab = dynamic_cast<PanelTabView*>(view.get());
    const InterfacePtr<IHostedWidgetNode> hosted(view.get());
    // Both are needed: the view class as the node's owner, and the interface that takes the node.
    if (!tab || !hosted)
        return {};
    view->SetWidgetID(kOldPanelTabWidgetID);
    auto node = lumoui::MakeRef<LmTextButtonTab>(tab);
    if (!node)
        ASSERT_FAIL("PanelTabView::PanelTabView: failed to allocate the LmTextButtonTab instance");
    hosted->SetNode(node);
    view->Show(true);
    view->Enable(true, false);
    if (const InterfacePtr<ITextControlData> text{view.get()})
        text->SetString(title, false, false, false);
    // Must follow the title, since the tab's width is measured from it.
    view->DoPostCreate();
    return view;
}

void PanelTabView::DoPostCreate()
{
    LmHostedWidgetView::DoPostCreate();
    // Measured in the normal font only, so the tab keeps its width when the hilited font is used
    // for drawing.
    const auto font = panel_tab_look::FontOf(panel_tab::Font::kNormal);
    const auto width = lumoui::scrivet::MeasureText(GetTitle().Translated().GetWideString(), font).width;
    SetFrame(panel_tab::Frame(width, panel_tab_look::LargeTabs()), true);
}

bool PanelTabView::IsSelected() const
{
    // A tab without this data counts as unselected.
    const InterfacePtr<IBooleanControlData> state(this);
    return state && state->IsSelected();
}

ZqString PanelTabView::GetTitle() const
{
    const InterfacePtr<ITextControlData> text(this);
    return text ? text->GetString() : ZqString{};
}

void PanelTabView::Draw(lumoui::scrivet::Scrivet& context)
{
    DrawWithState(context, IsSelected(), IsHilited());
}

void PanelTabView::DrawSelected(lumoui::scrivet::Scrivet& context)
{
    DrawWithState(context, true, false);
}

void PanelTabView::DrawHilited(lumoui::scrivet::Scrivet& context)
{
    // The selection is passed on, but the look puts the hilite first, so a selected tab gets the
    // hilited fill too.
    DrawWithState(context, IsSelected(), true);
}

void PanelTabView::DrawUnselected(lumoui::scrivet::Scrivet& context)
{
    DrawWithState(context, false, false);
}

void PanelTabView::DrawDisabled(lumoui::scrivet::Scrivet&)
{
    ASSERT_FAIL("PanelTabView::DrawDisabled - tabs not drawn disabled");
}

// The title is drawn whole, however long: a title past the cap runs over the tab's right edge.
void PanelTabView::DrawWithState(lumoui::scrivet::Scrivet& context, bool selected, bool hilited)
{
    const ZqRect frame = GetInnerContentFrame();
    // The shape goes first, as its fill would cover the title.
    DrawRectangularShapeTab(context, frame, selected, hilited);
    ZqString title = GetTitle().Translated();
    // The string now holds translated text and must not be translated again.
    title.SetTranslatable(false);
    // Only the font is used from this look, and it does not depend on the tab being last, so false
    // will do.
    const auto look = panel_tab::LookOf(frame, selected, hilited, false);
    const lumoui::scrivet::TextLayout text(title.GetWideString(), panel_tab_look::FontOf(look.font));
    // The origin's y is the baseline, while DrawText is given the top of the text: with a baseline
    // of 11, the text starts 3 units below the frame's top. The x of 17 is half the horizontal
    // allowance of 34, which leaves about the same space on the right of a title under the cap.
    const lumoui::PointF origin{float(frame.left + panel_tab::kTextOrigin.x),
                                float(frame.top + panel_tab::kTextOrigin.y) - text.GetBaseline()};
    context.DrawText(text, origin, panel_tab_look::ColorOf(panel_tab::Colour::kText));
}

void PanelTabView::DrawRectangularShapeTab(lumoui::scrivet::Scrivet& context, const ZqRect& frame, bool selected,
                                           bool hilited) const
{
    // Named so that it lives until the function ends; an unnamed result would be destroyed at
    // once.
    const auto saved = context.Save();
    const InterfacePtr<IWidgetParent> parent(this);
    const auto area = parent ? parent->QueryParent<IControlView>() : InterfacePtr<IControlView>{};
    if (!area || area->GetWidgetID() != kTabAreaWidgetID)
        ASSERT_FAIL("PanelTabView::DrawRectangularShapeTab() could not find tabAreaView parent view");
    const InterfacePtr<IPanelControlData> tabs(area.get());
    // Of three tabs, the one at index 2 is last. Without the area's list no tab counts as last,
    // and the full width is drawn.
    const bool last = tabs && tabs->Length() > 0 && tabs->GetIndex(this) == tabs->Length() - 1;
    const auto look = panel_tab::LookOf(frame, selected, hilited, last);
    // Takes a width and a height, not the right and bottom edges that ZqRect holds.
    const lumoui::RectF shape{float(look.shape.left), float(look.shape.top), float(look.shape.Width()),
                              float(look.shape.Height())};
    context.FillRect(shape, panel_tab_look::ColorOf(look.fill));
    // Drawn after the fill so that the outline stays visible.
    context.FrameRect(shape, panel_tab_look::ColorOf(panel_tab::Colour::kOutline));
}
