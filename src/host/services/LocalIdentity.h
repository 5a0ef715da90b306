#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

/// The identity service as this machine knows it: nobody is signed in until the profile's `Identity.json`, a test or
/// a script says so, and a token is "fetched" by answering on the next turn of the main loop. It reaches no server,
/// and never writes a token anywhere.
///
/// Panel scripts ask for the account on their own thread while Sign In and Sign Out change it on the main thread, so
/// the services read the members only under `Lock()`, and every change after start-up is made under it too.
class LocalIdentity {
public:
    /// How a token request is answered.
    enum class Answer { kLater, kAtOnce, kNever, kRefuse };

    [[nodiscard]] static LocalIdentity& Instance();

    std::string userId;
    /// The id under which the service authenticates the user, beside the GUID.
    std::string authenticationId;
    std::string email;
    /// The user's country, as two letters.
    std::string country = "US";
    /// The application's locale, as five characters.
    std::string locale = "en_US";
    /// How many versions of a cloud document the user's plan keeps.
    int32_t versionRetentionLimit = 30;
    bool staging = false;
    bool enterprise = false;
    int32_t tokenStatus = 0;
    /// The token of every service type and client that has none of its own below.
    std::string token;
    /// Tokens of their own, by service type and by client id.
    std::map<int32_t, std::string> serviceTokens;
    std::map<std::string, std::string> clientTokens;
    Answer answer = Answer::kLater;
    int32_t jumpStatus = 0;
    /// How many token requests were made.
    int32_t tokenRequests = 0;

    /// The one lock over the members of the instance.
    [[nodiscard]] static std::unique_lock<std::mutex> Lock();

    /// What `read` gives of the members, read under the lock.
    template <class Read>
    static auto Locked(Read read)
    {
        const auto lock = Lock();
        return read(static_cast<const LocalIdentity&>(Instance()));
    }

    void SignIn(std::string id, std::string accessToken)
    {
        const auto lock = Lock();
        userId = std::move(id);
        token = std::move(accessToken);
    }
    void SignOut()
    {
        const auto lock = Lock();
        userId.clear();
        token.clear();
    }
    void Reset()
    {
        const auto lock = Lock();
        *this = LocalIdentity();
    }

    /// The signed-in user's token for the service type or the client; empty while nobody is signed in.
    [[nodiscard]] std::string TokenForService(int32_t serviceType) const;
    [[nodiscard]] std::string TokenForClient(const std::string& clientId) const;
};

/// Signs the local user in from `Identity.json` in the profile, when it is there:
///
///     {"userId": "GUID", "email": "...", "country": "US", "locale": "en_US", "staging": false,
///      "versionRetentionLimit": 30, "token": "...", "serviceTokens": {"6": "..."}, "clientTokens": {"id": "..."}}
///
/// Every member may be left out. A file that is not such an object, or a member of the wrong type, leaves what it
/// stands for as it was, with one line on standard error that names the member (never a token's value).
void ReadIdentitySettings();
