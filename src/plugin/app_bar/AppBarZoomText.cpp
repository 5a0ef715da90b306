#include "plugin/app_bar/AppBarZoomText.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/graphics/IViewScale.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/core/Unicode.h"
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

/// The scale of the view in front; none while no layout view is there.
InterfacePtr<IViewScale> FrontViewScale()
{
    const auto context = FromSession<IActiveContext>();
    return context ? InterfacePtr<IViewScale>(context->GetContextView()) : InterfacePtr<IViewScale>{};
}

std::string ZoomText(double fraction)
{
    return ZqString::AsNumber(fraction * 100, 1).GetUTF8String() + "%";
}

} // namespace

corvane::any_regular_t FormatAppBarZoomText(corvane::name_t cell)
{
    if (cell != app_bar_cells::kZoomLevel)
        return {};
    const auto scale = FrontViewScale();
    return corvane::string_t(ZoomText(scale ? scale->GetScale() : 1.0));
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
    const auto scale = FrontViewScale();
    if (!ParseAppBarZoomText(ZqString::Literal(text), fraction, message, scale != nullptr))
        return;
    scale->SetScale(fraction);
    ReleaseAppBarKeyboardFocus();
    // The field shows the zoom that the view took, once this change is over.
    if (const Utils<IAppBarUtils> bar; bar)
        bar->ScheduleAppBarUpdate();
}

bool CommitZoomLevelEdit(lumoui::controls::TextField& field)
{
    double fraction = 0;
    ZqString message;
    if (ParseAppBarZoomText(ZqString::Literal(field.GetText()), fraction, message, FrontViewScale() != nullptr))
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
