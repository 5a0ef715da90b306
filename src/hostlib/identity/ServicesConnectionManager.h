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

/// Whether a user is signed in to the identity service; false while the host has none.
[[nodiscard]] bool IsSignedUser();
