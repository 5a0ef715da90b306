#pragma once

#include <cstdint>
#include <string>

/// The host's connections to the maker's services, one for each service type, over the identity service: a
/// connection is valid while a user is signed in, and then carries that user's token for the service.
class ServicesConnectionManager {
public:
    /// None while the host has no identity service.
    [[nodiscard]] static ServicesConnectionManager* GetInstance();

    /// Whether the connection for the service type can be used now. `prompt` would let the service ask the user to
    /// sign in; `userId`, when given, receives the signed-in user's id.
    [[nodiscard]] bool ValidateKYRConnection(int32_t serviceType, bool prompt, std::string* userId) const;
    /// The user's token for the service type; false, leaving `token` empty, when there is none to be had.
    bool GetKYRToken(int32_t serviceType, std::string& token) const;
};

// The account service's questions about the signed-in user and the application.

/// Whether a user is signed in to the identity service; false while the host has none.
[[nodiscard]] bool IsSignedUser();
/// Fills `guid` with the signed-in user's GUID, empty while nobody is signed in; 0 when the account service answered,
/// 1 when there is none to ask. `prompt` would let the service ask the user to sign in.
int32_t GetUserGuid(std::string& guid, bool prompt);
/// Fills `id` with the id under which the identity service authenticates the signed-in user, empty while nobody is
/// signed in; 0 when the account service answered, 1 when there is none to ask.
int32_t GetUserAuthId(std::string& id);
/// The signed-in user's e-mail address; empty while nobody is signed in.
[[nodiscard]] std::string GetUserEmail();
/// Five characters such as "en_US"; "en_US" without an account service.
[[nodiscard]] std::string GetAppLocale();
/// Two letters such as "US"; empty without an account service.
[[nodiscard]] std::string GetUserCountry(bool prompt);
/// How many versions of a cloud document the user's plan keeps; 0 without an account service.
[[nodiscard]] int32_t GetVersionRetentionLimit();
