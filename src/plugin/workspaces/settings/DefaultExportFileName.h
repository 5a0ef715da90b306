#pragma once

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/base/ZqString.h"

#include <chrono>

/// The name that the export proposes: "ExportDefaultFileName" with "Ty" for ^1 and, for ^2, the application's two
/// version numbers, the interface language, the platform and the day, as "21_4_enUS_Win_2026_3_5".
[[nodiscard]] ZqString DefaultExportFileName(ZqLocaleId locale, std::chrono::year_month_day today);
