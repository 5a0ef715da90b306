/*
 * Shows who is present in the front document and puts the account avatar into the bar.
 * UpdateAppBarPresence decides whether to hide the area, use the profiles it was given or fetch
 * them; it then shows the area and rebuilds its children from scratch. The pill among them keeps
 * the full list of profiles, from which its dropdown is made on first use. Changes of visibility
 * go through the root view's cells while the bar is marked as synchronising, and the host size and
 * the layout are brought up to date afterwards.
 */
#include "plugin/app_bar/AppBarPresence.h"

#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/identity/IAccountAvatarService.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/presence/IPresenceRoster.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Path.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/app_bar/AppBarCells.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/AppBarSearch.h"
#include "plugin/app_bar/AppBarViewContainer.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/UITorvPlimView.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace {

using lumoui::ColorRGBA;
using lumoui::PointF;
using lumoui::RectF;

constexpr char kPresenceNodeID[] = "PresenceIconID";
// Limits the avatars drawn and also sets where the pill's count begins; the two must agree, or
// someone would be counted twice or left out.
constexpr std::size_t kMostAvatars = 3;
// The avatars overlap from right to left: the first at 25, each next one 20.618557 units further left.
constexpr float kFirstAvatarX = 25;
constexpr float kAvatarStep = 20.618557f;
// Room to the left of the last avatar, whose x is below 0.
constexpr float kOriginX = 20;
constexpr float kAvatarSide = 20;
// An avatar's node takes its disc, which reaches 5 units beyond the picture.
constexpr float kDiscMargin = 5;
// 20 + 2 * 5 = 30, the width of the disc that DrawPresenceAvatarRing fills. Avatars are drawn in
// units of this square and scaled down when there is less room.
constexpr float kAvatarNodeSide = kAvatarSide + 2 * kDiscMargin;
// The pill's grey ground within its frame: 8 units down, 16 high.
constexpr float kPillGroundMiddle = 16;
constexpr RectF kPillFrame{35, 0, 40, 30};
constexpr ColorRGBA kPillFill{0.901961f, 0.901961f, 0.901961f, 1};
constexpr ColorRGBA kPillText{0, 0, 0, 1};

constexpr float kRowHeight = PresenceDropdownPanel::kRowHeight;
constexpr PointF kRowAvatarCentre{25, 27.5f};
constexpr RectF kRowPicture{15, 18, 20, 20};
// The picture's right edge, 15 + 20, and a gap of 8.
constexpr float kRowTextX = 35 + 8;

ColorRGBA DiscColour()
{
    // Asked of the current theme at each call and not stored, so the next drawing follows a change
    // of theme.
    return lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kBackground);
}

/// One collaborator in the list: the avatar, then the name.
class PresenceDropDownMenuItem final : public lumoui::controls::Control {
public:
    explicit PresenceDropDownMenuItem(const PresenceProfile& profile)
        : face_(PresenceAvatarFace::Of(profile))
        , colour_(PresenceColour(profile.colour))
    {
    }

    lumoui::SizeF GetPreferredSize() const override
    {
        // Measured in the font that UI_DrawContent draws with; the two must stay the same for the
        // name to fit. A text 100.2 wide gives 43 + 101 + 16 = 160.
        const lumoui::scrivet::TextLayout text(lumocore::ToUTF16(face_.name),
                                               lumoui::theme::CurrentTheme().FontFor(lumoui::theme::FontRole::kBody));
        return {kRowTextX + std::ceil(text.GetSize().width) + 16, kRowHeight};
    }

protected:
    void UI_DrawContent(lumoui::Scrivet& context) override
    {
        DrawPresenceAvatarRing(context, kRowAvatarCentre, colour_, DiscColour());
        DrawPresenceAvatarImage(context, face_, kRowPicture, kRowAvatarCentre, colour_);
        const auto& theme = lumoui::theme::CurrentTheme();
        context.DrawText(lumocore::ToUTF16(face_.name), {kRowTextX, 0, GetBounds().width - kRowTextX, kRowHeight},
                         lumoui::theme::CurrentTheme().FontFor(lumoui::theme::FontRole::kBody),
                         theme.Color(lumoui::theme::ColorRole::kText));
    }

private:
    PresenceAvatarFace face_;
    ColorRGBA colour_;
};

/// The rows of the list, one above the other.
class PresenceDropdownList final : public lumoui::controls::Control {
public:
    lumoui::SizeF GetPreferredSize() const override
    {
        // Starts from the minimum, so a row of 160 still gives a list 216 wide and a wider row
        // stretches it.
        float width = PresenceDropdownPanel::kMinWidth;
        for (const auto& row : GetChildren())
            if (const auto* item = dynamic_cast<const lumoui::controls::Control*>(row.get()))
                width = std::max(width, item->GetPreferredSize().width);
        // Five rows reach the limit of 250 exactly; with six the list asks for 250 and not 300.
        return {width,
                std::min(PresenceDropdownPanel::kMaxHeight, kRowHeight * static_cast<float>(GetChildren().size()))};
    }

protected:
    void UI_DoBoundsChanged() override
    {
        // Rows keep their full height even when the list's own height is capped, so a sixth row
        // starts at 250.
        float y = 0;
        for (const auto& row : GetChildren()) {
            row->SetBounds({0, y, GetBounds().width, kRowHeight});
            y += kRowHeight;
        }
    }
};

lumocore::IntrusivePtr<lumoui::ui::UI_Node> PresenceNode()
{
    // Looked up afresh on each call and not cached; callers have to expect null.
    return FindAppBarNodeByID(GetAppBarRootView(), kPresenceNodeID);
}

/// The front document's collaboration id; empty when it is shared with no one, or when no document is in front.
std::string FrontCollaborationID()
{
    const auto context = FromSession<IActiveContext>();
    const IDocument* document = context ? context->GetContextDocument() : nullptr;
    const auto roster = FromSession<IPresenceRoster>();
    if (!document || !roster)
        return {};
    const std::string cloudID = roster->GetCloudID(document).GetUTF8String();
    const auto cloud = FromSession<CloudAssetManagerHolder>();
    // Each missing link, from the context to the cloud service, ends in the empty string, which
    // UpdateAppBarPresence takes as "hide the area".
    return cloudID.empty() || !cloud ? std::string() : cloud->GetCollaborationID(cloudID);
}

void HidePresencePanel()
{
    // The former state is put back instead of plain false, so that a call from within a running
    // synchronisation does not end it early.
    const bool synchronising = IsAppBarSynchronising();
    SetAppBarSynchronising(true);
    SetAppBarBoolCell(GetAppBarRootView(), app_bar_cells::kPresenceVisible, false, 1);
    SetAppBarSynchronising(synchronising);
    UpdateAppBarHostViewSize();
    FitAppBarLayoutToContainer(1);
}

} // namespace

ColorRGBA PresenceColour(std::uint32_t argb)
{
    // The shifts follow the order red, green, blue, alpha: 0xFF336699 gives 0.2, 0.4, 0.6 and 1. A
    // value whose top byte is 0 comes out fully transparent.
    const auto part = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
    return {part(16), part(8), part(0), part(24)};
}

PresenceAvatarFace PresenceAvatarFace::Of(const PresenceProfile& profile)
{
    // Tells that the profile names a file, not that the file can be read; the drawing code treats
    // the two cases differently.
    PresenceAvatarFace face{.name = profile.displayName, .hasPicture = !profile.picture.IsEmpty()};
    if (!face.hasPicture)
        return face;
    std::ifstream file(profile.picture.GetUTF8String(), std::ios::binary);
    // A file that does not open yields no bytes here. The picture then stays null while hasPicture
    // is true, and the circle is left empty instead of showing an initial.
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!bytes.empty())
        face.picture = lumoui::scrivet::DecodeImage(bytes);
    return face;
}

namespace {

RectF Circle(PointF centre, float side)
{
    // The square around the circle, given by its top left corner as AddEllipse takes it.
    return {centre.x - side / 2, centre.y - side / 2, side, side};
}

} // namespace

void DrawPresenceAvatarRing(lumoui::Scrivet& context, PointF centre, ColorRGBA ring, ColorRGBA background)
{
    // With d = 20 the disc is 30 across and the ring's path 24. The pen, 2 wide, covers from 22 to
    // 26, which leaves a gap of 1 around the picture and a margin of 2 outside the ring.
    const float d = std::floor(20.0f);
    // The disc goes first: it covers the part of a neighbour drawn earlier and lies beneath the
    // ring.
    context.FillPath(lumoui::scrivet::Path().AddEllipse(Circle(centre, d + 10)), background);
    // The pen straddles its path: the ring's outer edge is d + 6 across.
    const lumoui::scrivet::Pen pen{.color = ring, .width = 2};
    context.StrokePath(lumoui::scrivet::Path().AddEllipse(Circle(centre, d + 6 - pen.width)), pen);
}

void DrawPresenceAvatarImage(lumoui::Scrivet& context, const PresenceAvatarFace& face, const RectF& rectangle,
                             PointF centre, ColorRGBA ring)
{
    const RectF circle = Circle(centre, rectangle.width);
    if (face.picture) {
        const auto saved = context.Save();
        // The clip has to be set before the image is drawn, as it cuts the square picture to the
        // circle.
        context.GetSurface()->ClipToPath(lumoui::scrivet::Path().AddEllipse(circle));
        context.DrawImage(*face.picture, rectangle);
        return;
    }
    // A picture that could not be read leaves the circle empty.
    if (face.hasPicture)
        return;
    // Without a picture: the collaborator's initial on a disc of their colour.
    ColorRGBA fill = ring;
    // Scales the colour's own alpha instead of replacing it, so a colour that is already
    // translucent gets fainter still.
    fill.alpha *= 0.35f;
    context.FillPath(lumoui::scrivet::Path().AddEllipse(circle), fill);
    // An empty name has no first letter; a question mark stands in for it.
    const std::u16string initial = face.name.empty() ? u"?" : lumocore::ToUTF16(face.name).substr(0, 1);
    context.DrawText(initial, circle, lumoui::theme::CurrentTheme().FontFor(lumoui::theme::FontRole::kSmall),
                     lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kText),
                     {.alignment = lumoui::scrivet::TextAlignment::kCenter});
}

// Leaves overflow_ and chevronOnly_ false, which is how UI_DrawContent tells an avatar from the
// pill. The picture file is read here, once, and not while drawing.
PresenceAvatarIcon::PresenceAvatarIcon(const PresenceProfile& profile)
    : colour_(PresenceColour(profile.colour))
    , face_(PresenceAvatarFace::Of(profile))
{
    SetNodeId("avatarbutton");
    SetToolTip(lumocore::ToUTF16(profile.displayName));
}

// Members are initialised in the order of their declaration, so the sizes are read before the list
// is moved away; profiles_ must stay declared after the three fields computed from it. Five
// profiles give an overflow of 2, three give the chevron alone, and exactly one of the two flags
// is set.
PresenceAvatarIcon::PresenceAvatarIcon(std::list<PresenceProfile> profiles)
    : overflow_(profiles.size() > kMostAvatars)
    , overflowCount_(profiles.size() > kMostAvatars ? profiles.size() - kMostAvatars : 0)
    , chevronOnly_(profiles.size() <= kMostAvatars)
    , profiles_(std::move(profiles))
{
    // The pill has a name of its own, so that it can be told from the avatars.
    SetNodeId("PresenceOverflowID");
}

PresenceAvatarIcon::~PresenceAvatarIcon()
{
    // A rebuild drops the old pill while its list may still be open; closing it here keeps the
    // list from outlasting the avatar it was opened for.
    if (dropdown_)
        dropdown_->Close();
}

std::u16string PresenceAvatarIcon::OverflowText() const
{
    return overflow_ ? u" +" + lumocore::ToUTF16(std::to_string(overflowCount_)) : std::u16string();
}

ColorRGBA PresenceAvatarIcon::GetAvatarBackgroundColor() const
{
    return DiscColour();
}

bool PresenceAvatarIcon::UI_DoMouseDown(lumoui::ui::UI_Node&, const lumoui::ui::MouseEvent& event)
{
    // The second press of a double click is not handled, so it does not at once undo what the
    // first one did.
    if (event.button != lumoui::ui::MouseButton::kLeft || event.clickCount != 1)
        return false;
    // The panel may exist but have been closed by other means than a press. Such a press goes to
    // the other branch and opens the same panel again.
    if (dropdown_ && dropdown_->IsOpen()) {
        dropdown_->Close();
        // Letting go of the panel makes the next press build a new one.
        dropdown_ = nullptr;
    } else {
        ShowPresenceDropdown(*this);
    }
    return true;
}

namespace {

lumocore::IntrusivePtr<PresenceDropdownList> MakePresenceRows(const std::list<PresenceProfile>& profiles)
{
    auto list = lumocore::MakeRef<PresenceDropdownList>();
    list->SetNodeId("PresenceDropdownID");
    int row = 0;
    for (const PresenceProfile& profile : profiles) {
        auto item = lumocore::MakeRef<PresenceDropDownMenuItem>(profile);
        // The numbers in the ids start at 1: the first collaborator's row is "PresenceRow1".
        item->SetNodeId("PresenceRow" + std::to_string(++row));
        list->AddChild(item);
    }
    return list;
}

} // namespace

PresenceDropdownPanel::PresenceDropdownPanel(const std::list<PresenceProfile>& profiles)
    : Popup(MakePresenceRows(profiles))
{
}

void ShowPresenceDropdown(PresenceAvatarIcon& avatar)
{
    // The avatar's collaborators do not change: a new list comes with new avatars.
    if (!avatar.dropdown_)
        avatar.dropdown_ = lumocore::MakeRef<PresenceDropdownPanel>(avatar.profiles_);
    (void)avatar.dropdown_->Open(avatar);
}

void PresenceAvatarIcon::UI_DrawContent(lumoui::Scrivet& context)
{
    const auto& theme = lumoui::theme::CurrentTheme();
    if (!overflow_ && !chevronOnly_) {
        // In an area lower than its disc the avatar is drawn smaller, so that its ring stays whole.
        const RectF bounds = GetLocalBounds();
        // Everything below is laid out for a square of 30 and then scaled: in an area 24 high the
        // side is 24 and the scale 0.8.
        const float side = std::min({bounds.width, bounds.height, kAvatarNodeSide});
        const auto saved = context.Save();
        // The move is in the node's own units, so it has to come before the scaling.
        context.Translate({(bounds.width - side) / 2, (bounds.height - side) / 2});
        context.Scale(side / kAvatarNodeSide);
        const PointF centre{kAvatarNodeSide / 2, kAvatarNodeSide / 2};
        DrawPresenceAvatarRing(context, centre, colour_, GetAvatarBackgroundColor());
        DrawPresenceAvatarImage(context, face_, {kDiscMargin, kDiscMargin, kAvatarSide, kAvatarSide}, centre, colour_);
        return;
    }
    // Without the pill's ground the chevron stands on the bar and takes the theme's text colour.
    // On the fixed grey ground it takes the fixed black, whatever the theme.
    ColorRGBA chevron = theme.Color(lumoui::theme::ColorRole::kText);
    float chevronX = 7;
    if (overflow_) {
        // Spans 7 to 39 across. The count takes the first 18 units, up to 25, where the chevron of
        // width 8 begins.
        const RectF pill{7, 8, 32, 16};
        context.FillRect(pill, kPillFill, 9);
        context.DrawText(OverflowText(), {pill.x, pill.y, 18, pill.height},
                         theme.FontFor(lumoui::theme::FontRole::kSmall), kPillText,
                         {.alignment = lumoui::scrivet::TextAlignment::kCenter});
        chevron = kPillText;
        chevronX = 25;
    }
    lumoui::scrivet::Pen pen{.color = chevron, .width = 1.5f};
    pen.cap = lumoui::scrivet::LineCap::kRound;
    // The chevron runs from 14 down to 18, so its middle is at 16, that of the pill's ground.
    context.StrokePath(
        lumoui::scrivet::Path().MoveTo({chevronX, 14}).LineTo({chevronX + 4, 18}).LineTo({chevronX + 8, 14}), pen);
}

void RebuildPresenceAvatars(const std::list<PresenceProfile>& profiles)
{
    if (const auto container = PresenceNode())
        RebuildPresenceAvatars(*container, profiles);
}

void RebuildPresenceAvatars(lumoui::ui::UI_Node& container, const std::list<PresenceProfile>& profiles)
{
    // The old nodes go first, even for an empty list, which thus clears the area.
    while (!container.GetChildren().empty())
        container.RemoveChild(*container.GetChildren().back());
    // Children are drawn in order: the avatars go in from the last to the first, so that the first lies on top, and
    // the pill after them all.
    std::vector<lumocore::IntrusivePtr<lumoui::ui::UI_Node>> avatars;
    // The height is 0 until the node has been given bounds; the avatars then take their full side
    // of 30.
    const float area = container.GetBounds().height;
    const float room = area > 0 ? area : kAvatarNodeSide;
    const float side = std::min(room, kAvatarNodeSide);
    if (!profiles.empty()) {
        // Takes the whole list and not just those beyond three, because the dropdown shows
        // everyone. A single collaborator gets a pill too, with the chevron alone.
        auto pill = lumocore::MakeRef<PresenceAvatarIcon>(profiles);
        // The pill's ground stands on the middle of the area, as the avatars do.
        const float y = area > 0 ? std::floor(area / 2 - kPillGroundMiddle) : kPillFrame.y;
        pill->SetBounds({kPillFrame.x + kOriginX, y, kPillFrame.width, kPillFrame.height});
        avatars.push_back(pill);
    }
    float x = kFirstAvatarX;
    std::size_t shown = 0;
    for (const PresenceProfile& profile : profiles) {
        // Compares before counting up: the first three profiles see 0, 1 and 2 and pass, the
        // fourth sees 3 and ends the loop.
        if (shown++ == kMostAvatars)
            break;
        auto avatar = lumocore::MakeRef<PresenceAvatarIcon>(profile);
        // Centred where the picture's frame puts it, and no higher than the area.
        avatar->SetBounds({x + kAvatarSide / 2 + kOriginX - side / 2, std::floor((room - side) / 2), side, side});
        avatars.push_back(avatar);
        // Truncates towards zero, so the three positions are 25, 4 and -16; kOriginX then moves
        // them to the right.
        x = std::trunc(x - kAvatarStep);
    }
    // The pill was put in first, so walking backwards adds it last: third, second, first avatar,
    // then the pill.
    for (auto avatar = avatars.rbegin(); avatar != avatars.rend(); ++avatar)
        container.AddChild(*avatar);
    container.SetVisible(true);
    container.Invalidate();
}

std::vector<PresenceAvatarIcon*> GetPresenceAvatars()
{
    // The pointers are borrowed from the container's children, in drawing order with the last
    // avatar first. Don't keep them across a rebuild, which removes those nodes.
    std::vector<PresenceAvatarIcon*> avatars;
    if (const auto container = PresenceNode())
        for (const auto& child : container->GetChildren())
            if (auto* avatar = dynamic_cast<PresenceAvatarIcon*>(child.get()))
                avatars.push_back(avatar);
    return avatars;
}

void SetPresenceAvatarsVisible(bool visible)
{
    // Saved and put back as in HidePresencePanel, since this may run inside another
    // synchronisation.
    const bool synchronising = IsAppBarSynchronising();
    SetAppBarSynchronising(true);
    SetAppBarBoolCell(GetAppBarRootView(), app_bar_cells::kPresenceVisible, visible, 1);
    SetAppBarSynchronising(synchronising);
    UpdateAppBarHostViewSize();
    FitAppBarLayoutToContainer(1);
    if (!visible || !TyFeatureManager::IsFeatureEnabled(kAccountAvatarFeature))
        return;
    const auto service = FromSession<IAccountAvatarService>();
    if (!service)
        return;
    // The search area is tried first. The service is asked again below because that attempt may
    // have placed the view, and the bar is tried only if it did not.
    if (!service->IsViewInstalled())
        InstallSearchViewUAMAvatarView();
    if (!service->IsViewInstalled())
        InstallUAMAvatarView();
}

namespace {

/// The account-avatar service, while the account avatar is switched on and the service has not placed its view yet.
InterfacePtr<IAccountAvatarService> AvatarServiceToInstall()
{
    if (!TyFeatureManager::IsFeatureEnabled(kAccountAvatarFeature))
        return {};
    auto service = FromSession<IAccountAvatarService>();
    // An empty result covers a missing service as well as a view already placed, so the installers
    // need a single test and cannot insert it twice.
    return service && !service->IsViewInstalled() ? service : InterfacePtr<IAccountAvatarService>{};
}

/// Has the service put its view in the placeholder's place, at `frame`; null when it did not.
lumocore::IntrusivePtr<lumoui::ui::UI_Node> InsertAvatarView(IAccountAvatarService& service,
                                                             lumoui::ui::UI_Node& placeholder, const RectF& frame)
{
    // Must be fetched before the placeholder is removed, as the view goes into the same parent. A
    // placeholder without a parent is left alone.
    lumoui::ui::UI_Node* parent = placeholder.GetParent();
    if (!parent)
        return nullptr;
    placeholder.RemoveFromParent();
    service.InsertView(*parent, frame, -1);
    auto view = service.GetView();
    if (view) {
        view->SetVisible(true);
        // A hidden parent would keep the view from showing.
        parent->SetVisible(true);
    }
    return view;
}

} // namespace

void InstallUAMAvatarView()
{
    const auto service = AvatarServiceToInstall();
    const auto container = GetAppBarHostContainer();
    const auto root = GetAppBarRootView();
    if (!service || !container || !root)
        return;
    const auto placeholder = FindAppBarNodeByID(container, "UAMAvatar_placeholder");
    if (!placeholder)
        return;
    // Copied before InsertAvatarView takes the placeholder out. Its position is used; its size
    // gives way to the avatar's own 32.
    const RectF at = placeholder->GetBounds();
    if (InsertAvatarView(*service, *placeholder, {at.x, at.y, kAccountAvatarSide, kAccountAvatarSide}))
        root->Invalidate();
}

void InstallSearchViewUAMAvatarView()
{
    const auto service = AvatarServiceToInstall();
    const auto container = GetAppBarSearchContainer();
    const AppBarSearchablePopup* popup = GetAppBarSearchPopup();
    if (!service || !container || !popup)
        return;
    const auto placeholder = FindAppBarNodeByID(container, "UAMAvatarSearch_placeholder");
    if (!placeholder)
        return;
    // The frame comes from the search box, while the placeholder supplies just the parent; both
    // must therefore share one coordinate space. A box at y = 4 that is 40 high gives 4 + (40 -
    // 32) / 2 = 8.
    const RectF box = popup->GetBounds();
    const float y = box.y + (box.height - kAccountAvatarSide) / 2;
    const RectF frame{box.Right() + kAccountAvatarSearchGap, y, kAccountAvatarSide, kAccountAvatarSide};
    if (InsertAvatarView(*service, *placeholder, frame))
        container->Invalidate();
}

void UpdateUAMAvatarVisibility(bool visible)
{
    // All three conditions must hold. The cell below is written even when no view is installed, so
    // that the layout still follows them.
    const bool show =
        TyFeatureManager::IsFeatureEnabled(kAccountAvatarFeature) && visible && !IsAppBarHomeScreenShown();
    lumocore::IntrusivePtr<lumoui::ui::UI_Node> view;
    if (const auto service = FromSession<IAccountAvatarService>(); service && service->IsViewInstalled())
        view = service->GetView();
    if (view)
        view->SetVisible(show);
    const bool synchronising = IsAppBarSynchronising();
    SetAppBarSynchronising(true);
    SetAppBarBoolCell(GetAppBarRootView(), app_bar_cells::kAccountAvatarVisible, show, 1);
    SetAppBarSynchronising(synchronising);
    UpdateAppBarHostViewSize();
    FitAppBarLayoutToContainer(1);
    // Its area shows nothing beyond its own bounds, and may be lower than the avatar: there the avatar takes the
    // area's height, and elsewhere it stands centred on the area's row.
    if (const lumoui::ui::UI_Node* area = view && show ? view->GetParent() : nullptr) {
        // Read after the layout was fitted above, so that it is the area's new height. A room of
        // 40 gives a height of 32 at y = 4, a room of 24 a height of 24 at y = 0; x and width
        // stay.
        const float room = area->GetBounds().height;
        RectF frame = view->GetBounds();
        frame.height = std::min(kAccountAvatarSide, room);
        frame.y = std::floor((room - frame.height) / 2);
        view->SetBounds(frame);
    }
}

void UpdateAppBarPresence(const std::string& key, const std::list<PresenceProfile>& profiles)
{
    // With no document in front, the collaborators of the last one closed are no longer there.
    const std::string collaboration = FrontCollaborationID();
    if (collaboration.empty()) {
        HidePresencePanel();
        RebuildPresenceAvatars({});
        return;
    }
    if (key == collaboration) {
        // Comes before the rebuild, which takes the avatars' size from the height of the fitted
        // area.
        SetPresenceAvatarsVisible(true);
        RebuildPresenceAvatars(profiles);
        return;
    }
    // A change in another document than the front one.
    if (!key.empty())
        return;
    const auto service = FromSession<IPresenceService>();
    if (!service)
        return;
    // If the service adds no one, the rebuild below empties the area.
    std::list<PresenceProfile> fetched;
    service->FetchPresenceProfiles(collaboration, fetched);
    SetPresenceAvatarsVisible(true);
    RebuildPresenceAvatars(fetched);
}

void RegisterAppBarPresenceCallback()
{
    // Without the service at this moment nothing is registered, and this function does not try
    // again.
    if (const auto service = FromSession<IPresenceService>())
        service->RegisterPresenceCallback(
            [](const std::string& collaboration, const std::list<PresenceProfile>& profiles) {
                // Changes in other documents arrive here too; UpdateAppBarPresence sorts them out
                // by comparing the key with the front document's collaboration id.
                UpdateAppBarPresence(collaboration, profiles);
            });
}
