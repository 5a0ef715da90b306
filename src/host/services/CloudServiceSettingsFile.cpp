/*
 * Fills the cloud service settings from a JSON file in the application's installation folder and
 * puts them in force for the program. The file is decoded into a fresh settings object, section by
 * section, which is handed over at the end whether or not the file could be read. String members
 * go through ReadSetting, which checks the JSON type and then the form with a predicate the caller
 * passes. One bad member therefore costs only itself: it keeps its default and is named on the
 * error stream.
 */
#include "host/services/CloudServiceSettingsFile.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "platform/fenlab/serialize/Json.h"

#include <fstream>
#include <iostream>

namespace {

using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;

constexpr const char* kFileName = "CloudServices.json";

void Refuse(const std::string& member)
{
    // The value may be a secret: only the member is named.
    std::cerr << kFileName << ": \"" << member << "\" is not of its form; it is not taken" << std::endl;
}

// An absent member is passed over silently, while one of the wrong type or form is reported;
// `into` keeps its value in both cases.
void ReadSetting(const JsonValue::Map& members, const std::string& section, const char* key,
                 bool (*isOfForm)(const std::string&), std::string& into)
{
    const auto found = members.find(key);
    if (found == members.end())
        return;
    // The type is tested first, so GetString is called only on a string. A refusal names the path,
    // such as "staging.storageOrigin", or the bare key for a member at the top level, where
    // `section` is empty.
    if (found->second.GetType() == JsonType::kString && isOfForm(found->second.GetString()))
        into = found->second.GetString();
    else
        Refuse(section.empty() ? std::string(key) : section + "." + key);
}

// One reader serves both environments. A section that is no object is refused as a whole, under
// its own name.
void ReadEnvironment(const JsonValue::Map& members, const char* section, CloudServiceSettings::Environment& into)
{
    const auto found = members.find(section);
    if (found == members.end())
        return;
    if (found->second.GetType() != JsonType::kMap)
        return Refuse(section);
    const auto& settings = found->second.GetMap();
    ReadSetting(settings, section, "storageOrigin", IsServiceOrigin, into.storageOrigin);
    ReadSetting(settings, section, "webAppOrigin", IsServiceOrigin, into.webAppOrigin);
    ReadSetting(settings, section, "reviewApiKey", IsReviewApiKey, into.reviewApiKey);
    ReadSetting(settings, section, "documentsClientSecret", IsDocumentsClientSecret, into.documentsClientSecret);
}

void ReadAssistant(const JsonValue::Map& members, CloudServiceSettings::Assistant& into)
{
    const auto found = members.find("assistant");
    if (found == members.end())
        return;
    if (found->second.GetType() != JsonType::kMap)
        return Refuse("assistant");
    const auto& settings = found->second.GetMap();
    ReadSetting(settings, "assistant", "origin", IsServiceOrigin, into.origin);
    ReadSetting(settings, "assistant", "apiKey", IsPrintableToken, into.apiKey);
    ReadSetting(settings, "assistant", "engineId", IsPrintableToken, into.engineId);
}

} // namespace

void ReadCloudServiceSettings()
{
    ReadCloudServiceSettings(FileUtils::GetAppInstallationFolder(ZqString::Literal(kFileName)));
}

void ReadCloudServiceSettings(const TyFile& file)
{
    // Starting from defaults means that a second read replaces everything: a member since removed
    // from the file does not keep its former value.
    CloudServiceSettings settings;
    std::ifstream stream(file.GetPath());
    // A file that cannot be opened is no error here: the defaults are put in force without a
    // message.
    if (stream) {
        JsonValue root;
        std::string error;
        if (fenlab::serialize::JsonDecode(root, stream, error, 500, 1 << 20, false)
            && root.GetType() == JsonType::kMap) {
            const auto& members = root.GetMap();
            ReadEnvironment(members, "production", settings.production);
            ReadEnvironment(members, "staging", settings.staging);
            ReadAssistant(members, settings.assistant);
            ReadSetting(members, "", "copyCollaborationLearnMorePage", IsWebPageAddress,
                        settings.copyCollaborationLearnMorePage);
            ReadSetting(members, "", "liveEditingLearnMorePage", IsWebPageAddress, settings.liveEditingLearnMorePage);
            ReadSetting(members, "", "documentsPlaceholderToken", IsPlaceholderToken,
                        settings.documentsPlaceholderToken);
            ReadSetting(members, "", "documentsClientId", IsPrintableToken, settings.documentsClientId);
            ReadSetting(members, "", "documentsTokenScope", IsPrintableToken, settings.documentsTokenScope);
            ReadSetting(members, "", "reviewCommentingClientId", IsPrintableToken, settings.reviewCommentingClientId);
            // Read apart because ReadSetting takes only strings. The string "true" is refused, and
            // the default stays.
            if (const auto flag = members.find("productionInstallation"); flag != members.end()) {
                if (flag->second.GetType() == JsonType::kBool)
                    settings.productionInstallation = flag->second.GetBool();
                else
                    Refuse("productionInstallation");
            }
        } else {
            std::cerr << kFileName << ": not a JSON object; the cloud service settings stay empty" << std::endl;
        }
    }
    // Runs on each path, so a file that fails to decode also replaces earlier settings with the
    // defaults.
    SetCloudServiceSettings(std::move(settings));
}
