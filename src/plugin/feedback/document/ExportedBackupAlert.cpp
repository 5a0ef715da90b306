// Where the background interchange export of a damaged document went, so that the user can open that instead.
#include "hostlib/base/CookiesManager.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/feedback/document/PrivateDocumentUIUtils.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// Two gates, the feature flag and the cookie, must both be open before ShowAlertForTYMLExported
// reads the log or shows anything.
constexpr std::string_view kSubprocessExportFeature = "ENABLE_SUBPROCESS_TYML_EXPORT";
constexpr int32_t kSubprocessExportCookie = 61;
/// Written by the background exporter: which document went to which package.
constexpr char kExportFolder[] = "SPTYMLExport";
// The log is a JSON array of objects. PackageWhere looks an entry up by "docID" or "docName" and
// takes the package path from "TYMLFilePath".
constexpr char kExportLog[] = "DocIDToFileNameMap.json";
/// A log larger than this is no log of the exporter's.
constexpr std::uintmax_t kMostLogBytes = 16 << 20;

/// The log's entries; a missing, oversized or unreadable log has none.
nlohmann::json ReadExportLog()
{
    TyFile file = FileUtils::GetAppLocalCachedDataFolder(ZqString::Literal(kExportFolder));
    if (file.IsEmpty())
        return nlohmann::json::array();
    FileUtils::AppendPath(&file, ZqString::Literal(kExportLog));
    std::error_code error;
    // The error_code overload reports a missing file through error instead of throwing, so having
    // no log is an ordinary, quiet case. A log of exactly 16777216 bytes is still read; one byte
    // more is refused.
    const std::uintmax_t size = std::filesystem::file_size(file.GetPath(), error);
    if (error || size > kMostLogBytes)
        return nlohmann::json::array();
    std::ifstream input(file.GetPath(), std::ios::binary);
    // With exceptions turned off, malformed or empty input gives a discarded value. That value is
    // not an array, so the next line turns it into an empty log.
    nlohmann::json log = nlohmann::json::parse(input, nullptr, false);
    return log.is_array() ? log : nlohmann::json::array();
}

/// The package of the first entry whose `key` is `value`.
std::optional<std::string> PackageWhere(const nlohmann::json& log, const char* key, const std::string& value)
{
    for (const auto& entry : log) {
        if (!entry.is_object())
            continue;
        const auto found = entry.find(key);
        const auto package = entry.find("TYMLFilePath");
        // An entry that matches but has no string path is passed over, and the search goes on. If
        // the first entry for "A" lacks a path and the second gives "x", the result is "x".
        if (found != entry.end() && found->is_string() && *found == value && package != entry.end()
            && package->is_string())
            return package->get<std::string>();
    }
    return std::nullopt;
}

} // namespace

void PrivateDocumentUIUtils::ShowAlertForTYMLExported(IDocument* document)
{
    const CookiesManager* cookies = CookiesManager::GetInstance();
    if (!TyFeatureManager::IsFeatureEnabled(kSubprocessExportFeature) || !cookies
        || !cookies->IsCookiePresent(kSubprocessExportCookie))
        return;
    const InterfacePtr<IDataBasePrivate> recovery(document);
    if (!recovery) {
        ASSERT_FAIL("PrivateDocumentUIUtils::ShowAlertForTYMLExported: failed to get IDataBasePrivate");
        return;
    }
    if (!document) {
        ASSERT_FAIL("PrivateDocumentUIUtils::ShowAlertForTYMLExported: failed to get IDocument");
        return;
    }
    const IDataBase* dataBase = GetDataBase(document);
    // "empty" takes the place of the path when the document has no file. It then serves both as
    // the docName searched for and as the name in the alert.
    const std::string path =
        dataBase && !dataBase->GetSysFile().IsEmpty() ? dataBase->GetSysFile().GetPath().string() : "empty";
    const std::string identifier = recovery->GetDocumentIdentifier();

    const nlohmann::json log = ReadExportLog();
    // The identifier is tried first and the path is only the fallback. A failed identifier lookup
    // is asserted even when the path then finds the package.
    std::optional<std::string> package = PackageWhere(log, "docID", identifier);
    if (!package) {
        ASSERT_FAIL("PrivateDocumentUIUtils::ShowAlertForTYMLExported: doc ID not found in the log file");
        package = PackageWhere(log, "docName", path);
    }
    if (!package) {
        ASSERT_FAIL("PrivateDocumentUIUtils::ShowAlertForTYMLExported: doc name not found in the log file");
        return;
    }
    std::error_code error;
    // A package that is gone, or whose existence cannot be determined, ends here without an alert,
    // so the user is never pointed to a file that cannot be found.
    if (!std::filesystem::exists(*package, error))
        return;
    ZqString message =
        ZqString::Literal("Error occurred while opening file: ^1. Please try to open saved backup file: ^2.");
    // The parameters are filled by position: ^1 becomes the document's path and ^2 the package's.
    StringUtils::ReplaceStringParameters(&message, ZqString::Literal(path), ZqString::Literal(*package));
    CAlert::InformationAlert(message);
    if (const auto logger = FromSession<IUsageEventLogger>(); logger && logger->IsEnabled())
        logger->LogEvent("TYMLSubProcessAlertShown", "TYMLSubProcessAlertShownDuringDocCorrupt", identifier);
}
