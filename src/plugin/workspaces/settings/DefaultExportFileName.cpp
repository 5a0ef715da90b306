/*
 * Joins the version, locale, platform and date into one underscore-separated stamp and hands it
 * over as a parameter of the proposed name; the day comes from the caller, so no clock is read
 * here.
 */
#include "plugin/workspaces/settings/DefaultExportFileName.h"

#include "hostlib/base/StringUtils.h"

#include <string>
#include <string_view>

namespace {

/// The version that the application's settings files name.
constexpr int32_t kApplicationMajorVersion = 21;
constexpr int32_t kApplicationMinorVersion = 4;

/// The system the settings were exported on, as the file's name says it.
#if defined(_WIN32)
constexpr std::string_view kPlatformName = "Win";
#elif defined(__APPLE__)
constexpr std::string_view kPlatformName = "Mac";
#else
constexpr std::string_view kPlatformName = "Linux";
#endif

} // namespace

ZqString DefaultExportFileName(ZqLocaleId locale, std::chrono::year_month_day today)
{
    using std::to_string;
    // Numbers are not padded, so names do not sort by date: "2026_10_1" comes before "2026_3_5" as
    // text. The casts are needed because the chrono calendar types convert to numbers only
    // explicitly.
    const std::string stamp = to_string(kApplicationMajorVersion) + '_' + to_string(kApplicationMinorVersion) + '_'
                              + LocaleIDConversionUtils::GetFullEnumString(locale) + '_' + std::string(kPlatformName)
                              + '_' + to_string(int(today.year())) + '_' + to_string(unsigned(today.month())) + '_'
                              + to_string(unsigned(today.day()));
    return StringUtils::WithParameters(ZqString("ExportDefaultFileName"),
                                       {ZqString::Literal("Ty"), ZqString::Literal(stamp)});
}
