#include "plugin/app_bar/AppBarZoomText.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/graphics/IViewScale.h"
#include "hostlib/window/IMonitorInfo.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/windows/system/Monitors.h"
#include "plugin/app_bar/AppBarCells.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/AppBarViewContainer.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/UITorvPlimView.h"
#include "plugin/app_bar/api/IAppBarUtils.h"

#include <string>

namespace {

constexpr double kSmallestFraction = 0.04999999;
constexpr double kLargestFraction = 40.00000001;
constexpr char kZoomFieldID[] = "ZoomLevelNodeID";
constexpr char kRangeMessage[] = "The value must be between ^1 % and ^2 %.";

/// The view in front; null while no layout view is there.
IZqUnknown* FrontView()
{
    const auto context = FromSession<IActiveContext>();
    return context ? context->GetContextView() : nullptr;
}

/// Pixels per inch at which the view shows its document at a scale of 1; 0 when nobody tells.
double ViewResolution(const IZqUnknown* view)
{
    const auto monitors = FromApplication<IMonitorInfo>();
    return monitors ? monitors->GetViewResolution(view, true) : 0;
}

/// Pixels to a unit of the interface, as the interface is drawn in every window.
double ViewScaleFactor()
{
    const UINT dpi = GetDpiForSystem();
    return dpi > 0 ? static_cast<double>(dpi) / USER_DEFAULT_SCREEN_DPI : 1.0;
}

/// The zoom of the view, in per cent of its document's size on paper.
double ZoomPercent(const IZqUnknown* view, const IViewScale& scale)
{
    const double resolution = ViewResolution(view);
    if (!(resolution > 0))
        return 100.0;
    double zoom = scale.GetScale() * (72 / resolution) * 100;
    if (const double factor = ViewScaleFactor(); factor != 1.0)
        zoom *= factor;
    return zoom;
}

} // namespace

corvane::any_regular_t FormatAppBarZoomText(corvane::name_t cell)
{
    if (cell != app_bar_cells::kZoomLevel)
        return {};
    double zoom = 100.0;
    IZqUnknown* view = FrontView();
    if (const InterfacePtr<IViewScale> scale(view); scale)
        zoom = ZoomPercent(view, *scale);
    const ZqString text = ZqString::AsNumber(zoom, 1, true, true);
    return corvane::string_t(StringUtils::WithParameters(ZqString::Literal("^1%"), {text}).GetUTF8String());
}

bool ParseAppBarZoomText(ZqString text, double& fraction, ZqString& message, bool hasLayoutView)
{
    // Digits of any script, and full-width signs, read as plain ones.
    StringUtils::NormalizeDigits(text);
    std::u16string typed = text.GetWideString();
    if (const auto percent = typed.find(u'%'); percent != std::u16string::npos)
        typed.erase(percent, 1);
    if (const auto comma = typed.find(u','); comma != std::u16string::npos)
        typed[comma] = u'.';
    const auto number = ZqString::Literal(typed).GetAsDouble();
    if (number) {
        fraction = *number / 100;
        if (hasLayoutView && fraction >= kSmallestFraction && fraction <= kLargestFraction)
            return true;
        message = StringUtils::WithParameters(
            ZqString::Key(std::string_view(kRangeMessage)),
            {ZqString::AsNumber(5.0, 1, false, false), ZqString::AsNumber(4000.0, 1, false, false)});
        return false;
    }
    message = ZqString::Key(std::string_view("InvalidNumberError"));
    return false;
}

void ApplyAppBarZoomText(const corvane::any_regular_t& value)
{
    std::string text;
    if (value.holds<corvane::string_t>())
        text = value.cast<corvane::string_t>().c_str();
    double fraction = 0;
    ZqString message;
    IZqUnknown* view = FrontView();
    if (!ParseAppBarZoomText(ZqString::Literal(text), fraction, message, InterfacePtr<IViewScale>(view) != nullptr))
        return;
    const double resolution = ViewResolution(view);
    const Utils<FrontDocumentUtils> documents;
    if (!(resolution > 0) || !documents)
        return;
    double scale = resolution * fraction / 72;
    if (const double factor = ViewScaleFactor(); factor != 1.0)
        scale /= factor;
    // The command zooms once the current event is over. Commands are scheduled here in the order they come, all at
    // the one priority, so there is none to give.
    if (const auto command = documents->MakeZoomCommand(view, scale))
        (void)CmdUtils::ScheduleCommand(command.get());
    ReleaseAppBarKeyboardFocus();
    // The field shows the zoom that the view took, once the zoom is done.
    if (const Utils<IAppBarUtils> bar; bar)
        bar->ScheduleAppBarUpdate();
}

bool CommitZoomLevelEdit(lumoui::controls::TextField& field)
{
    double fraction = 0;
    ZqString message;
    if (ParseAppBarZoomText(ZqString::Literal(field.GetText()), fraction, message,
                            InterfacePtr<IViewScale>(FrontView()) != nullptr))
        return true;
    (void)CAlert::WarningAlert(message);
    // The alert had the keyboard; it comes back to the field, for a better entry.
    if (const auto container = GetAppBarHostContainer())
        container->TakeKeyboard();
    UpdateAppBarZoomCells();
    field.SetText(lumocore::ToUTF16(FormatAppBarZoomText(app_bar_cells::kZoomLevel).cast<corvane::string_t>().c_str()));
    field.GetModel().SelectAll();
    return false;
}

void InstallZoomLevelCommitCheck()
{
    const auto node = FindAppBarNodeByID(GetAppBarRootView(), kZoomFieldID);
    auto* field = dynamic_cast<lumoui::controls::TextField*>(node.get());
    if (!field)
        return;
    field->SetCommitCheck([field] { return CommitZoomLevelEdit(*field); });
}
