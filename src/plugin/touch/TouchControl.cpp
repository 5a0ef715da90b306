/*
 * Holds one control of the touch bar: a picture button, its icon and the view that a tap opens.
 * GetButtonView connects the button to OnButtonChanged, which goes by the control's order to open
 * either the context menu or a panel beside the button. Both views are made at first use and kept
 * until ReleaseViews or the destructor drops them. ReadWrite streams the settings from which
 * button and views are built.
 */
#include "plugin/touch/TouchControl.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/streams/IZqStream.h"
#include "platform/lumo/controls/touch/UI_PictureButton.h"
#include "platform/lumo/core/Errors.h"
#include "plugin/touch/TyTouchPanelView.h"

namespace {

constexpr ImplementationOf<ITouchControl> kTouchControlImpl{137295};

} // namespace

REGISTER_IMPLEMENTATION(TouchControl, kTouchControlImpl);

const BossClass kTouchControlClass{kTouchControlBoss, {kTouchControlImpl}};

// The conversion to whole numbers cuts off any fraction of the button's coordinates.
RECT TouchControl::PrivateImpl::GetIconBounds() const
{
    return {static_cast<LONG>(kButtonRect.left), static_cast<LONG>(kButtonRect.top),
            static_cast<LONG>(kButtonRect.right), static_cast<LONG>(kButtonRect.bottom)};
}

// The icon helper is given a plain pointer to the button, so the button must exist first. Members
// are initialized in the order of their declaration, whatever this list says, so button_ has to be
// declared before icons_.
TouchControl::TouchControl(IZqUnknown* boss)
    : CZqUnknown(boss)
    , button_(lumocore::MakeRef<lumoui::controls::UI_PictureButton>(true))
    , icons_(std::make_unique<PrivateImpl>(button_.get()))
{
}

TouchControl::~TouchControl()
{
    // Goes before the button, to which it was given a plain pointer.
    icons_.reset();
    button_ = nullptr;
    contextMenu_.reset();
    panel_.reset();
}

// Button and icons stay. The next tap makes the view it needs again, and without an owner LoadIcon
// leaves the icon scale as it was.
void TouchControl::ReleaseViews()
{
    contextMenu_.reset();
    panel_.reset();
    owner_ = nullptr;
}

void TouchControl::SetResourceIDs(std::int32_t iconResource, const PluginID& iconPlugIn, std::int32_t viewResource,
                                  const PluginID& viewPlugIn)
{
    // PreDirty comes before the assignment and only for a value that differs, so setting the same
    // IDs again marks nothing. The other setters keep the same order.
    const auto set = [this](auto& field, const auto& value) {
        if (field == value)
            return;
        PreDirty();
        field = value;
    };
    set(iconResource_, iconResource);
    set(iconPlugIn_, iconPlugIn);
    set(viewResource_, viewResource);
    set(viewPlugIn_, viewPlugIn);
}

void TouchControl::SetName(const ZqString& name)
{
    if (name_ == name)
        return;
    PreDirty();
    name_ = name;
}

void TouchControl::SetLocale(ZqLocaleId locale)
{
    if (locale_ == locale)
        return;
    PreDirty();
    locale_ = locale;
}

void TouchControl::SetOrder(const ZqReal& order)
{
    // Orders are reals and are compared through IsSameTouchOrder, here as well as where the
    // context menu's control is recognized.
    if (IsSameTouchOrder(order_, order))
        return;
    PreDirty();
    order_ = order;
}

lumoui::controls::UI_PictureButton* TouchControl::GetButtonView()
{
    auto& button = lumocore::config::Require(button_.get());
    // The callback captures a plain this, so it may run only while the control lives.
    button.NotifyWhenChanged(std::make_shared<lumoui::controls::UI_PictureButton::ChangedFunction>(
        [this](const lumoui::controls::ControlChangedMessage&) { OnButtonChanged(); }));
    button.SetBounds({0, 0, static_cast<float>(kButtonRect.Width()), static_cast<float>(kButtonRect.Height())});
    button.SetToolTip(name_.GetWideString());
    return &button;
}

void TouchControl::LoadIcon()
{
    // The scale has to be set before the icon is loaded for it.
    if (owner_)
        icons_->SetUIScaleOfDesiredIcon(owner_->GetViewScale());
    icons_->LoadIcon(iconResource_, iconPlugIn_, iconResource_, false, iconWidth_, iconHeight_);
    icons_->supply = std::make_shared<lumoui::controls::UI_PictureButton::ImageSupplyFunction>(
        [this](const lumoui::controls::PictureSupplyMessage& message) {
            // A change of theme since the icon was loaded loads it again for the new brightness.
            if (icons_->CompareUIInterfaceBrightness())
                LoadIcon();
            return icons_->GetButtonImageUp(message);
        });
    // The button receives a copy of the function object, not the one that icons_ keeps.
    button_->SetImageSupplyFunction(
        std::make_shared<lumoui::controls::UI_PictureButton::ImageSupplyFunction>(*icons_->supply));
}

// The options are filled from the fields when the panel is first made; a panel that exists already
// is kept as it is.
void TouchControl::CreatePanel()
{
    if (panel_)
        return;
    TouchPanelCreationOptions options;
    options.title = name_;
    options.name = name_;
    options.flag1 = false;
    options.flag2 = false;
    options.metric = 5.0f;
    options.width = 190.0f;
    options.height = 50.0f;
    options.switchValue = 0;
    options.kind = 3;
    options.viewResource = static_cast<std::uint32_t>(viewResource_);
    options.viewPlugIn = ToNumber(viewPlugIn_);
    // Packs the locale into one number, feature set in the upper 16 bits and language in the
    // lower. Feature set 2 and language 5 give 2 * 65536 + 5 = 131077. The 16-bit cast keeps a
    // language value from reaching into the upper half.
    options.locale = std::uint32_t(locale_.featureSet) << 16 | std::uint16_t(locale_.language);
    options.order = order_;
    panel_ = std::make_unique<TyTouchPanelView>(options);
    panel_->Create();
}

void TouchControl::ShowContextMenuOnObject(const ZqRect& anchor, bool flag)
{
    if (IsSameTouchOrder(order_, kTouchContextMenuOrder))
        ShowContextMenu(anchor, flag, false);
}

lumocore::IntrusivePtr<lumoui::ui::UI_Node> TouchControl::GetPanelSubViewAdapter()
{
    // Asking does not create the panel: the answer stays null until a tap has made it.
    if (GetPanelKind() != 1 || !panel_)
        return nullptr;
    return panel_->GetPanelSubViewAdapter();
}

void TouchControl::OnButtonChanged()
{
    lumoui::ui::UI_Node* tileNode = button_->GetParent();
    // The button's parent serves as the anchor when there is one, otherwise the button itself.
    const lumoui::RectF local = tileNode ? tileNode->GetLocalBounds() : button_->GetLocalBounds();
    const lumoui::ui::UI_Node& from = tileNode ? *tileNode : *button_;
    const lumoui::PointF origin = from.ConvertToRoot({local.x, local.y});
    const ZqRect global{origin.x, origin.y, origin.x + local.width, origin.y + local.height};
    // The view opens at the middle of the anchor's left edge. An origin of (100, 40) and a size of
    // 60 by 50 give x = 100 and y = (40 + 90) / 2 = 65.
    const double x = global.left;
    const double y = (global.top + global.bottom) * 0.5;

    if (IsSameTouchOrder(order_, kTouchContextMenuOrder)) {
        ShowContextMenu(global, true, true);
        return;
    }
    CreatePanel();
    lumocore::IntrusivePtr<lumoui::ui::UI_Node> tile;
    // Climbs to the nearest UI_Tile, which need not be the direct parent measured above. If there
    // is none, the panel is opened with a null tile.
    for (lumoui::ui::UI_Node* node = button_->GetParent(); node; node = node->GetParent())
        if (dynamic_cast<lumoui::controls::UI_Tile*>(node)) {
            tile = node;
            break;
        }
    panel_->Open(x, y, std::move(tile));
}

void TouchControl::ShowContextMenu(const ZqRect& anchor, bool flag, bool fromPalette)
{
    if (const auto usage = FromSession<IUsageEventLogger>(); usage && usage->IsEnabled())
        usage->LogEvent("TWS", "ContextMenuInvocation", fromPalette ? "Palette" : "OnObject");

    // The menu is the view resource in the current interface locale, in a pop-up of the touch window that opens
    // beside the anchor. That pop-up is a touch palette, which has no window options: the caller's flag and
    // whether the menu comes from the bar, which a pop-up made by the widget utilities would take as its options,
    // have nothing to set here, and only the usage event above tells the two ways of opening apart.
    (void)flag;
    if (!contextMenu_) {
        // The interface locale is read when the menu is made, whereas CreatePanel takes the locale
        // stored in the control.
        const ZqLocaleId locale = WLocaleSetting::GetLocale();
        TouchPanelCreationOptions options;
        options.title = name_;
        options.name = name_;
        options.kind = 3;
        options.viewResource = static_cast<std::uint32_t>(viewResource_);
        options.viewPlugIn = ToNumber(viewPlugIn_);
        options.locale = std::uint32_t(locale.featureSet) << 16 | std::uint16_t(locale.language);
        options.order = order_;
        contextMenu_ = std::make_unique<TyTouchPanelView>(options);
        contextMenu_->Create();
    }
    contextMenu_->Open(anchor.left, (anchor.top + anchor.bottom) * 0.5, nullptr);
}

void TouchControl::ReadWrite(IZqStream& stream, ImplementationID)
{
    // Xfer serves both directions, so the locals start with the current values for writing. After
    // a read they are taken over only if the stream is still good, so a failed read leaves the
    // control unchanged. The order of the arguments is the order in the stream.
    ZqString name = name_;
    std::int32_t iconResource = iconResource_;
    PluginID iconPlugIn = iconPlugIn_;
    std::int32_t viewResource = viewResource_;
    PluginID viewPlugIn = viewPlugIn_;
    std::int32_t panelKind = panelKind_;
    ZqReal order = order_;
    stream.Xfer(name, iconResource, iconPlugIn, viewResource, viewPlugIn, panelKind, order);
    if (stream.IsWriting() || !stream.IsGood())
        return;
    name_ = std::move(name);
    iconResource_ = iconResource;
    iconPlugIn_ = iconPlugIn;
    viewResource_ = viewResource;
    viewPlugIn_ = viewPlugIn;
    panelKind_ = panelKind;
    order_ = order;
}
