/*
 * Turns interface colour and font numbers into the values that drawing takes, asking the session
 * or the preferences on every call, so a changed setting shows at the next one.
 */
#include "plugin/panels/tabs/PanelTabLook.h"

#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/appearance/IInterfaceFonts.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"

namespace panel_tab_look {

lumoui::ColorRGBA ColorOf(std::int32_t colorNumber)
{
    // Without the session's colours the default colour is returned; alpha is 1 either way.
    ZqRGBColor color;
    if (const auto colors = FromSession<IInterfaceColors>())
        colors->GetInterfaceColor(colorNumber, color);
    return {float(color.red), float(color.green), float(color.blue), 1};
}

lumoui::scrivet::Font FontOf(panel_tab::Font font)
{
    lumoui::scrivet::Font drawn;
    const auto fonts = FromSession<IInterfaceFonts>();
    if (!fonts)
        return drawn;
    const InterfaceFontInfo& info = fonts->GetFont(static_cast<InterfaceFontID>(font));
    // An empty name or a size of 0 leaves the drawing font's own default in place.
    if (!info.name.IsEmpty())
        drawn.family = info.name.GetUTF8String();
    if (info.size > 0)
        drawn.size = float(info.size);
    // Bold is drawn semi-bold, and bold italic sets both the weight and the slant.
    if (info.style == InterfaceFontStyle::kBold || info.style == InterfaceFontStyle::kBoldItalic)
        drawn.weight = lumoui::scrivet::FontWeight::kSemiBold;
    drawn.italic = info.style == InterfaceFontStyle::kItalic || info.style == InterfaceFontStyle::kBoldItalic;
    return drawn;
}

bool LargeTabs()
{
    const Utils<Facade::IUserInterfacePreferencesFacade> preferences;
    return preferences && preferences->GetPanelTabHeight();
}

} // namespace panel_tab_look
