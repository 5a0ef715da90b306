/*
 * Draws a pill-shaped share button and puts it into the application bar in place of a placeholder
 * node. The update function builds the button on its first successful call and afterwards only
 * refreshes its visible and enabled state. A left press runs the handler at the end, which opens
 * one of two share sheets for the document in front. The single instance is kept in a file-level
 * pointer; until it is built, and after its release, the indicator and down-state calls do
 * nothing.
 */
#include "plugin/app_bar/UITextCTAButton.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/clouddocs/IShareSheetUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/scrivet/Path.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/AppBarViewContainer.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/UITorvPlimView.h"

#include <cmath>
#include <numbers>

namespace {

constexpr char kShareContainerID[] = "ShareButtonID";
constexpr char kShareButtonID[] = "textShareButton";

constexpr lumoui::ColorRGBA kNormalFill{0.078431f, 0.450980f, 0.901961f, 1};
constexpr lumoui::ColorRGBA kHoverFill{0.050980f, 0.4f, 0.815686f, 1};
constexpr lumoui::ColorRGBA kPressedFill{0.035294f, 0.352941f, 0.729412f, 1};
constexpr lumoui::ColorRGBA kLabelColor{1, 1, 1, 1};

lumocore::IntrusivePtr<UI_TextCTAButton> shareButton;

// The ellipse is given by its bounding box: centre (10, 10) and radius 10 make the box 0, 0, 20,
// 20.
lumoui::scrivet::Path& AddCircle(lumoui::scrivet::Path& path, lumoui::PointF centre, float radius)
{
    return path.AddEllipse({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});
}

} // namespace

void UI_TextCTAButton::SetLabel(std::u16string label)
{
    label_ = std::move(label);
    Invalidate();
}

void UI_TextCTAButton::SetIndicator(bool on)
{
    indicator_ = on;
    Invalidate();
}

// Drawing works from this size and not from the node's bounds, so whoever changes the bounds has
// to set both.
void UI_TextCTAButton::SetDrawingSize(float width, float height)
{
    width_ = width;
    height_ = height;
    Invalidate();
}

// Pressed wins over hover, since the pointer is normally over the button while it is held down.
lumoui::ColorRGBA UI_TextCTAButton::FillColor() const
{
    return pressed_ ? kPressedFill : hover_ ? kHoverFill : kNormalFill;
}

bool UI_TextCTAButton::UI_DoMouseDown(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event)
{
    if (event.button != lumoui::ui::MouseButton::kLeft)
        return false;
    pressed_ = true;
    Invalidate();
    // The action runs on the press, not on the release, and after the pressed state is set. The
    // handler may be empty.
    if (onPress_)
        onPress_();
    return true;
}

bool UI_TextCTAButton::UI_DoMouseUp(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event)
{
    if (event.button != lumoui::ui::MouseButton::kLeft)
        return false;
    pressed_ = false;
    Invalidate();
    return true;
}

void UI_TextCTAButton::UI_DoMouseEnter(const lumoui::ui::MouseEvent& event)
{
    hover_ = true;
    Invalidate();
    Control::UI_DoMouseEnter(event);
}

void UI_TextCTAButton::UI_DoMouseLeave()
{
    hover_ = false;
    Invalidate();
    Control::UI_DoMouseLeave();
}

// The pill is built from a right cap, a middle and a left end, filled as one path. At 100 by 28
// the radius is 14: the right cap is centred at (86, 14) and the middle runs from 14 to 86.
void UI_TextCTAButton::UI_DrawContent(lumoui::Scrivet& context)
{
    const float r = height_ * 0.5f;
    lumoui::scrivet::Path path;
    AddCircle(path, {width_ - r, r}, r);
    path.AddRect({r, 0, width_ - height_, height_});
    if (indicator_) {
        // The left end is cut by a notch that holds a detached dot.
        path.MoveTo({0, 0.75f * r})
            .CurveTo({0, 0.75f * r}, {0.75f * r, 0.75f * r}, {0.6525f * r, 0})
            .LineTo({r, 0})
            .LineTo({r, height_})
            .CurveTo({r, height_}, {0, height_}, {0, 0.75f * r})
            .Close();
        // With a radius of 14 the dot's radius is 5.88 and its centre (1.76, 2.94), so it reaches
        // beyond the button's left and top edges.
        const float dot = 0.42f * r;
        AddCircle(path, {0.3f * dot, 0.5f * dot}, dot);
    } else {
        AddCircle(path, {r, r}, r);
    }
    context.FillPath(path, GetLook().enabled ? FillColor() : Color(lumoui::theme::ColorRole::kFill));
    // Disabled, it is framed as the other controls that take no input are, so that the pill keeps its edge where its
    // face is as light as the bar.
    if (!GetLook().enabled && !indicator_)
        context.FrameRect({0, 0, width_, height_}, Color(lumoui::theme::ColorRole::kOutline), r);

    const lumoui::scrivet::Font& font = Theme().FontFor(lumoui::theme::FontRole::kBody);
    const lumoui::ColorRGBA label = GetLook().enabled ? kLabelColor : Color(lumoui::theme::ColorRole::kDisabledText);
    // The text box leaves a quarter of the radius free on either side, which keeps the label
    // centred on the pill.
    context.DrawText(label_, {0.25f * r, 0, width_ - 0.5f * r, height_}, font, label,
                     {.alignment = lumoui::scrivet::TextAlignment::kCenter});
}

void UpdateAppBarTextShareButton()
{
    if (!WLocaleSetting::GetLocale().IsProductFS(ProductFeatureSet::kTessary))
        return;
    const auto container = FindAppBarNodeByID(GetAppBarRootView(), kShareContainerID);
    if (!container)
        return;
    // Runs once; a call that finds no placeholder leaves the pointer empty, so a later call tries
    // again.
    if (!shareButton) {
        const auto placeholder = FindAppBarNodeByID(GetAppBarRootView(), kShareButtonID);
        if (!placeholder)
            return;
        shareButton = lumocore::MakeRef<UI_TextCTAButton>();
        shareButton->SetOnPress(&OnShareButtonPressed);
        // The new button takes over the placeholder's place and size, read here before that node
        // leaves the tree.
        const lumoui::RectF frame = placeholder->GetBounds();
        const std::u16string label =
            ZqString::Key(std::string_view("#APPBARShareButtonTip")).Translated().GetWideString();
        shareButton->SetLabel(label);
        shareButton->SetToolTip(label);
        shareButton->SetDrawingSize(frame.width, frame.height);
        shareButton->SetBounds(frame);
        // Under the placeholder's ID, lookups by that ID can find the new button; the old node is
        // removed before this one is added.
        shareButton->SetNodeId(kShareButtonID);
        placeholder->RemoveFromParent();
        container->AddChild(shareButton);
    }
    // There is no home screen here to hide the button.
    shareButton->SetVisible(true);
    // Evaluated on every call, so the button follows documents being opened and closed only as
    // often as this function is called.
    shareButton->UI_SetDisabled(!HasOpenDocument());
}

UI_TextCTAButton* GetAppBarTextShareButton()
{
    return shareButton.get();
}

void SetTextShareButtonIndicator(bool on)
{
    if (!shareButton)
        return;
    shareButton->SetIndicator(on);
    // The host container is redrawn as well, because the dot reaches outside the button's own
    // rectangle.
    if (const auto container = GetAppBarHostContainer())
        container->Invalidate();
}

void SetTextShareButtonDownState(bool down)
{
    // A call before the bar is built has nothing to press.
    if (shareButton)
        shareButton->SetDownState(down);
}

void InvalidateAppBarShareButton()
{
    if (const auto area = FindAppBarNodeByID(GetAppBarRootView(), kShareContainerID))
        area->Invalidate();
}

void ReleaseAppBarTextShareButton()
{
    shareButton = nullptr;
}

void OnShareButtonPressed()
{
    // The bar gives up the keyboard before any sheet opens, and does so even when no document is
    // in front.
    ReleaseAppBarKeyboardFocus();
    const auto context = FromSession<IActiveContext>();
    const IDocument* document = context ? context->GetContextDocument() : nullptr;
    if (!document)
        return;
    const Utils<IShareSheetUtils> share;
    if (!share)
        return;
    // A document that the cloud does not hold yet is saved there first; nobody can be invited to it before.
    if (share->IsCloudDocument(document))
        share->ShowShareSheet(document);
    else
        share->ShowSaveToCloudSheet(document);
}
