#include "host/services/LocalIdentity.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/ShellUtils.h"
#include "hostlib/identity/IIdentityService.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/lumo/core/MainThread.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <limits>

namespace {

class LocalIdentityService final : public CZqUnknown<IIdentityService> {
public:
    using CZqUnknown::CZqUnknown;

    std::string GetSignedInUserID() const override
    {
        return LocalIdentity::Locked([](const LocalIdentity& s) { return s.userId; });
    }
    bool IsStagingEnvironment() const override
    {
        return LocalIdentity::Locked([](const LocalIdentity& s) { return s.staging; });
    }
    std::string GetAuthenticationID() const override
    {
        return LocalIdentity::Locked(
            [](const LocalIdentity& s) { return s.userId.empty() ? std::string() : s.authenticationId; });
    }
    bool IsLastUserValid() const override
    {
        return LocalIdentity::Locked([](const LocalIdentity& s) { return !s.userId.empty(); });
    }
    int32_t GetUserSignInStatus() const override
    {
        return LocalIdentity::Locked([](const LocalIdentity& s) { return s.userId.empty() ? 0 : 1; });
    }
    bool IsEnterpriseID() const override
    {
        return LocalIdentity::Locked([](const LocalIdentity& s) { return s.enterprise; });
    }
    std::string GetAccessToken(int32_t serviceType) const override
    {
        return LocalIdentity::Locked([serviceType](const LocalIdentity& s) { return s.TokenForService(serviceType); });
    }
    std::string GetAccessTokenForClient(const std::string& clientId, const std::string&,
                                        const std::string&) const override
    {
        return LocalIdentity::Locked([&clientId](const LocalIdentity& s) { return s.TokenForClient(clientId); });
    }

    int32_t FetchToken(int32_t serviceType, TokenCallback answer) override
    {
        LocalIdentity::Answer mode;
        int32_t status = 0;
        std::string token;
        std::string user;
        {
            const auto lock = LocalIdentity::Lock();
            LocalIdentity& state = LocalIdentity::Instance();
            ++state.tokenRequests;
            mode = state.answer;
            status = state.userId.empty() ? 1 : state.tokenStatus;
            token = state.TokenForService(serviceType);
            user = state.userId;
        }
        // The answer is given outside the lock: whoever receives it may ask the service again.
        if (mode == LocalIdentity::Answer::kRefuse)
            return 1;
        if (!answer || mode == LocalIdentity::Answer::kNever)
            return 0;
        if (mode == LocalIdentity::Answer::kAtOnce)
            answer(status, token, user);
        else
            lumocore::threads::AsyncCallFromMainThread(
                [answer, status, token = std::move(token), user = std::move(user)] { answer(status, token, user); });
        return 0;
    }

    // The page opens as any other address; a real service would first sign the browser in.
    void JumpToURL(const std::string& url, StatusCallback answer) override
    {
        const int32_t status = LocalIdentity::Locked([](const LocalIdentity& s) { return s.jumpStatus; });
        if (status == 0)
            ShellUtils::OpenInBrowser(url);
        if (answer)
            answer(status);
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<LocalIdentityService>()}};

} // namespace

LocalIdentity& LocalIdentity::Instance()
{
    static LocalIdentity identity;
    return identity;
}

std::unique_lock<std::mutex> LocalIdentity::Lock()
{
    static std::mutex members;
    return std::unique_lock(members);
}

std::string LocalIdentity::TokenForService(int32_t serviceType) const
{
    if (userId.empty())
        return {};
    const auto own = serviceTokens.find(serviceType);
    return own != serviceTokens.end() ? own->second : token;
}

std::string LocalIdentity::TokenForClient(const std::string& clientId) const
{
    if (userId.empty())
        return {};
    const auto own = clientTokens.find(clientId);
    return own != clientTokens.end() ? own->second : token;
}

namespace {

using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;

void Refuse(const std::string& member)
{
    std::cerr << "Identity.json: \"" << member << "\" is not of its type; it is left as it was" << std::endl;
}

void ReadText(const JsonValue::Map& members, const char* key, std::string& into)
{
    const auto found = members.find(key);
    if (found == members.end())
        return;
    if (found->second.GetType() == JsonType::kString)
        into = found->second.GetString();
    else
        Refuse(key);
}

/// A table of texts; the whole member is refused when one of its values is not a text, or one of its keys is not
/// what `key` reads.
template <class Key>
void ReadTable(const JsonValue::Map& members, const char* name, std::map<Key, std::string>& into,
               bool (*key)(const std::string&, Key&))
{
    const auto found = members.find(name);
    if (found == members.end())
        return;
    if (found->second.GetType() != JsonType::kMap)
        return Refuse(name);
    std::map<Key, std::string> read;
    for (const auto& [text, value] : found->second.GetMap()) {
        Key parsed{};
        if (value.GetType() != JsonType::kString || !key(text, parsed))
            return Refuse(name);
        read[parsed] = value.GetString();
    }
    into = std::move(read);
}

bool ServiceTypeKey(const std::string& text, int32_t& type)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), type);
    return error == std::errc() && end == text.data() + text.size();
}

bool ClientKey(const std::string& text, std::string& id)
{
    id = text;
    return !text.empty();
}

} // namespace

void ReadIdentitySettings()
{
    std::ifstream file(FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Identity.json")).GetPath());
    if (!file)
        return;
    JsonValue root;
    std::string error;
    if (!fenlab::serialize::JsonDecode(root, file, error, 500, 1 << 20, false) || root.GetType() != JsonType::kMap) {
        std::cerr << "Identity.json: not a JSON object; nobody is signed in from it" << std::endl;
        return;
    }
    const auto lock = LocalIdentity::Lock();
    LocalIdentity& identity = LocalIdentity::Instance();
    const auto& members = root.GetMap();
    ReadText(members, "userId", identity.userId);
    ReadText(members, "email", identity.email);
    ReadText(members, "country", identity.country);
    ReadText(members, "locale", identity.locale);
    ReadText(members, "token", identity.token);
    if (const auto staging = members.find("staging"); staging != members.end()) {
        if (staging->second.GetType() == JsonType::kBool)
            identity.staging = staging->second.GetBool();
        else
            Refuse("staging");
    }
    if (const auto limit = members.find("versionRetentionLimit"); limit != members.end()) {
        const std::int64_t value = limit->second.GetInteger();
        if (limit->second.GetType() == JsonType::kInteger && value >= std::numeric_limits<int32_t>::min()
            && value <= std::numeric_limits<int32_t>::max())
            identity.versionRetentionLimit = static_cast<int32_t>(value);
        else
            Refuse("versionRetentionLimit");
    }
    ReadTable<int32_t>(members, "serviceTokens", identity.serviceTokens, ServiceTypeKey);
    ReadTable<std::string>(members, "clientTokens", identity.clientTokens, ClientKey);
}
