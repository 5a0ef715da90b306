/*
 * Turns interface and screen settings into named entries for the usage log. The two logging
 * methods take the logger from their caller and do nothing without it; the brightness one writes
 * single events, while the display one opens a data group and adds key and value pairs to it. The
 * static helpers turn raw numbers into the reported names and densities, and the remaining calls
 * pass straight on to the hang monitor and the scaling utilities. No state is kept between calls.
 */
#include "plugin/usage_tracking/UsageTrackingUIUtils.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/scaling/ScalingUtils.h"
#include "hostlib/session/scaling/WDPIScalingUtils.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Painting.h"
#include "plugin/shell/hang_monitor/api/IHangMonitor.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr ImplementationOf<IUsageTrackingUIUtils> kUsageTrackingUIUtilsImpl{91309};

constexpr std::string_view kPreferencesCategory = "FrontisPrefs";

/// The brightness levels, by the name each is reported under.
constexpr std::pair<double, std::string_view> kBrightnessNames[] = {
    {IUserInterfacePreferences::kLight, "kBrightUI"},
    {IUserInterfacePreferences::kMediumLight, "kMediumBrightUI"},
    {IUserInterfacePreferences::kMediumDark, "kMediumDarkUI"},
    {IUserInterfacePreferences::kDark, "kDarkUI"},
};
// The match is strict and absolute: a brightness that misses every level by 1e-8 or more is
// reported as custom.
constexpr double kBrightnessTolerance = 1e-8;

// These three factors are exact in binary, so ScaleFactorName can compare them with ==.
constexpr std::pair<double, std::string_view> kScaleFactorNames[] = {{1.0, "1x"}, {1.5, "1.5x"}, {2.0, "2x"}};

constexpr int kPasteboardThemeColored = 1;

// The format must suit the type of the value, %d for an int and %f for a floating-point number, as
// nothing checks the pair here. snprintf cuts the text at 63 characters and always ends it with a
// null.
std::string Format(const char* format, auto value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

/// The screen's device context, given back when it goes.
class ScreenContext {
public:
    ScreenContext()
        : context_(GetDC(nullptr))
    {
    }
    ~ScreenContext() { ReleaseDC(nullptr, context_); }
    // A copy would release the same device context a second time.
    ScreenContext(const ScreenContext&) = delete;
    ScreenContext& operator=(const ScreenContext&) = delete;

    [[nodiscard]] int Caps(int index) const { return GetDeviceCaps(context_, index); }

private:
    HDC context_;
};

/// The document of the session's current object, the view in front.
IDocument* DocumentOfContext()
{
    const auto context = FromSession<IActiveContext>();
    // Each step depends on the one before: context, view, the view's database, then the object at
    // that database's root. A missing context, view or database ends the walk with null.
    IZqUnknown* view = context ? context->GetContextView() : nullptr;
    IDataBase* database = view ? ::GetDataBase(view) : nullptr;
    if (!database)
        return nullptr;
    return InterfacePtr<IDocument>(UIDRef(database, database->GetRootUID())).get();
}

} // namespace

REGISTER_IMPLEMENTATION(UsageTrackingUIUtils, kUsageTrackingUIUtilsImpl);
const AddIn kUsageTrackingUIUtilsOnUtils{kUtilsBoss, {kUsageTrackingUIUtilsImpl}};

std::string_view UsageTrackingUIUtils::BrightnessName(double brightness)
{
    for (const auto& [level, name] : kBrightnessNames) {
        // Rounding noise in a stored level still finds its name.
        if (std::abs(brightness - level) < kBrightnessTolerance)
            return name;
    }
    return "kCustomUI";
}

std::string_view UsageTrackingUIUtils::ScaleFactorName(double factor)
{
    for (const auto& [scale, name] : kScaleFactorNames) {
        if (factor == scale)
            return name;
    }
    // A factor of 1.25, for example, ends here, and LogDisplayProperties then leaves out the
    // UIScaleFactor entry.
    return {};
}

int UsageTrackingUIUtils::PixelsPerInch(int pixels, int millimetres)
{
    // 25.4 millimetres make an inch: 1920 pixels over 527 mm give 92.54, reported as 92. The test
    // also keeps a zero length from being divided by.
    return millimetres > 0 ? static_cast<int>(pixels * 25.4 / millimetres) : 0;
}

IDocument* UsageTrackingUIUtils::GetDocumentForTracking() const
{
    // The objects stay their owners'; the caller gets them without a reference.
    const Utils<FrontDocumentUtils> front;
    // When the front-document utility exists its answer is final, even if it is null; the
    // session's context is asked only when the utility is absent.
    if (front)
        return InterfacePtr<IDocument>(const_cast<IZqUnknown*>(front->GetFrontDocument())).get();
    return DocumentOfContext();
}

void UsageTrackingUIUtils::LogUIBrightnessPreferences(IUsageEventLogger* usage) const
{
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    if (!usage || !preferences)
        return;
    usage->LogEvent(kPreferencesCategory, "UIBrightnessPreference", BrightnessName(preferences->GetUIBrightness()));
    // Any value other than kPasteboardThemeColored is reported as white.
    usage->LogEvent(kPreferencesCategory, "PasteboardColorPreference",
                    preferences->GetPasteboardColor() == kPasteboardThemeColored ? "kPasteboardThemeColored"
                                                                                 : "kPasteboardWhiteColored");
}

void UsageTrackingUIUtils::LogDisplayProperties(IUsageEventLogger* usage) const
{
    if (!usage)
        return;
    QK_GroupEvent event;
    std::int32_t group = 0;
    // This call fills in both group and event, which the lambda below captures by reference, so
    // entries can be added only after it succeeds. If it fails, nothing is logged.
    if (!usage->NewDataGroup("WindowsHiDPIDisplay", "WindowsHiDPIDisplayData", "WinDisplayProperties", group, event))
        return;
    const auto add = [&](std::string_view key, const std::string& value) {
        usage->AddToGroup(group, key, value, event);
    };

    if (const auto name = ScaleFactorName(WDPIScalingUtils::CalculateUIScaleFactor()); !name.empty())
        add("UIScaleFactor", std::string(name));
    // Held to the end of the function, since the last two entries still read from it.
    const ScreenContext screen;
    // LOGPIXELSX and LOGPIXELSY are the logical densities that Windows scales by; the ScreenPPI
    // entries below are worked out from the physical size in millimetres, so the two pairs can
    // differ.
    add("UserPPI_X", Format("%d", screen.Caps(LOGPIXELSX)));
    add("UserPPI_Y", Format("%d", screen.Caps(LOGPIXELSY)));
    add("MaxScaleFactorPossibleOnDevice", Format("%f", WDPIScalingUtils::GetMaxScaleFactorPossibleOnDevice()));
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    add("Screen_Width_Pixel", Format("%d", width));
    add("Screen_Height_Pixel", Format("%d", height));
    add("ScreenPPI_X", Format("%d", PixelsPerInch(width, screen.Caps(HORZSIZE))));
    add("ScreenPPI_Y", Format("%d", PixelsPerInch(height, screen.Caps(VERTSIZE))));
}

void UsageTrackingUIUtils::StopHangMonitor()
{
    tessary::GetHangMonitor().Stop();
}

void UsageTrackingUIUtils::LogUIScalingLaunchInfo()
{
    ScalingUtils::LogUIScalingLaunchInfo();
}

void UsageTrackingUIUtils::LogUIScalingExitInfo()
{
    ScalingUtils::LogUIScalingExitInfo();
}
