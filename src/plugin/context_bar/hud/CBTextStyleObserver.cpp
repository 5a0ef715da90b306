// The bar's text style observer: the font menu and the size box of a text frame's bar.
#include "plugin/context_bar/hud/CBTextStyleObserver.h"

#include "hostlib/document/ITextStyleUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/control_data/IDropDownStrings.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

namespace Widgets = ContextBarWidgets;

/// The size box tells of a size picked from its list under one of these, as its attributes say.
constexpr std::array<ZqIID, 2> kSizePickProtocols{ZqIID{1622}, ZqIID{1713}};
/// The font menu's families, in the order of its entries. Text whose style names none is set in the second.
constexpr std::array<const char*, 3> kFamilies{"Sans", "Serif", "Monospace"};
constexpr int32_t kDefaultFamily = 1;

InterfacePtr<IControlView> FindIn(const IZqUnknown* panel, WidgetID widget)
{
    const InterfacePtr<IPanelControlData> children(panel);
    return children ? children->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
}

/// A size in points as the box shows it: to one place, without a trailing zero.
std::string SizeText(ZqReal size)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::round(size * 10) / 10);
    std::string shown = text;
    if (shown.ends_with(".0"))
        shown.resize(shown.size() - 2);
    return shown;
}

/// The size that the box holds, in points; 0 when it holds no number.
ZqReal SizeIn(const IControlView& box)
{
    const InterfacePtr<ITextControlData> text(&box);
    std::string typed = text ? text->GetString().GetUTF8String() : std::string();
    // "24 pt" is a size too.
    if (const auto unit = typed.find("pt"); unit != std::string::npos)
        typed.resize(unit);
    while (!typed.empty() && typed.back() == ' ')
        typed.pop_back();
    double size = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), size);
    return error == std::errc{} && end == typed.data() + typed.size() && std::isfinite(size) ? size : 0;
}

void ApplySize(const IControlView& box)
{
    const ZqReal size = SizeIn(box);
    const Utils<ITextStyleUtils> styles;
    const auto style = styles ? styles->GetSelectedTextStyle() : std::nullopt;
    if (size > 0 && style && size != style->ShownSize())
        styles->SetSelectedTextStyle({}, size);
}

class CBTextStyleObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override
    {
        if (const auto menu = FindIn(this, Widgets::kFontNameMenu))
            AttachTo(menu.get(), IDropDownStrings::kIID);
        if (const auto box = FindIn(this, Widgets::kFontSize)) {
            for (const ZqIID protocol : kSizePickProtocols)
                AttachTo(box.get(), protocol);
        }
        Follow(FrontSelection());
        Show();
    }

    void AutoDetach() override
    {
        if (const auto menu = FindIn(this, Widgets::kFontNameMenu))
            DetachFrom(menu.get(), IDropDownStrings::kIID);
        if (const auto box = FindIn(this, Widgets::kFontSize)) {
            for (const ZqIID protocol : kSizePickProtocols)
                DetachFrom(box.get(), protocol);
        }
        Follow({});
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void*) override
    {
        // What the observer itself shows comes back to it; it is no choice of the user's.
        if (showing_)
            return;
        if (protocol == kSelectionMessageProtocol)
            return Show();
        const InterfacePtr<IControlView> view(subject);
        const WidgetID widget = view ? view->GetWidgetID() : kInvalidWidgetID;
        if (widget == Widgets::kFontNameMenu && change == kDropDownSelectionChangedMessage)
            ApplyFamily(*view);
        else if (widget == Widgets::kFontSize && change == kListSelectionChangedMessage)
            ApplySize(*view);
        Show();
    }

private:
    static InterfacePtr<ISelectionManager> FrontSelection()
    {
        const auto context = FromSession<IActiveContext>();
        return context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
    }

    void Follow(InterfacePtr<ISelectionManager> selection)
    {
        if (selection_)
            DetachFrom(selection_.get(), kSelectionMessageProtocol);
        selection_ = std::move(selection);
        if (selection_)
            AttachTo(selection_.get(), kSelectionMessageProtocol);
    }

    static void ApplyFamily(const IControlView& menu)
    {
        const InterfacePtr<IDropDownSelection> chosen(&menu);
        const int32_t index = chosen ? chosen->GetSelected() : -1;
        const Utils<ITextStyleUtils> styles;
        if (index < 0 || index >= static_cast<int32_t>(kFamilies.size()) || !styles)
            return;
        const auto style = styles->GetSelectedTextStyle();
        const std::string shown = style && !style->family.empty() ? style->family : kFamilies[kDefaultFamily];
        if (style && shown != kFamilies[index])
            styles->SetSelectedTextStyle(kFamilies[index], 0);
    }

    /// The selected text frames' family and size, quietly.
    void Show()
    {
        const Utils<ITextStyleUtils> styles;
        const auto style = styles ? styles->GetSelectedTextStyle() : std::nullopt;
        if (!style)
            return;
        showing_ = true;
        if (const InterfacePtr<IDropDownSelection> menu{FindIn(this, Widgets::kFontNameMenu).get()}) {
            const std::string family = style->family.empty() ? kFamilies[kDefaultFamily] : style->family;
            int32_t index = -1;
            for (std::size_t i = 0; i < kFamilies.size(); ++i)
                if (family == kFamilies[i])
                    index = static_cast<int32_t>(i);
            menu->Select(index, true, false);
        }
        if (const InterfacePtr<ITextControlData> size{FindIn(this, Widgets::kFontSize).get()})
            size->SetString(ZqString::Literal(SizeText(style->ShownSize())), true, false, false);
        showing_ = false;
    }

    InterfacePtr<ISelectionManager> selection_;
    bool showing_ = false;
};

constexpr ImplementationOf<IObserver> kCBTextStyleObserverImpl{137431};

} // namespace

void ApplyTypedFontSize(const IControlView& panel)
{
    if (const auto box = FindIn(&panel, Widgets::kFontSize))
        ApplySize(*box);
}

REGISTER_IMPLEMENTATION(CBTextStyleObserver, kCBTextStyleObserverImpl);
/// Beside the panel's other observers on the boss of the bar's main panel (widget 148993).
const AddIn kCBTextStyleOnPanel{IdFromName<ClassID>("ContextBarHUDPanelBoss"),
                                {kCBTextStyleObserverImpl.As(kCBTextStyleObserverIID)}};
