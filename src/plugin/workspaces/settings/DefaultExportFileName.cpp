#include "plugin/workspaces/settings/DefaultExportFileName.h"

#include "hostlib/base/StringUtils.h"

#include <string>

namespace {

/// The version that the application's settings files name.
constexpr int32_t kApplicationMajorVersion = 21;
constexpr int32_t kApplicationMinorVersion = 4;

} // namespace

ZqString DefaultExportFileName(ZqLocaleId locale, std::chrono::year_month_day today)
{
    using std::to_string;
    const std::string stamp = to_string(kApplicationMajorVersion) + '_' + to_string(kApplicationMinorVersion) + '_'
                              + LocaleIDConversionUtils::GetFullEnumString(locale) + "_Win_"
                              + to_string(int(today.year())) + '_' + to_string(unsigned(today.month())) + '_'
                              + to_string(unsigned(today.day()));
    return StringUtils::WithParameters(ZqString("ExportDefaultFileName"),
                                       {ZqString::Literal("Ty"), ZqString::Literal(stamp)});
}
