#pragma once

#include <cstdint>
#include <string>

/// The identity service as this machine knows it: nobody is signed in until a test or a script says so, and a token
/// is "fetched" by answering on the next turn of the main loop. It reaches no server.
class LocalIdentity {
public:
    /// How a token request is answered.
    enum class Answer { kLater, kAtOnce, kNever, kRefuse };

    [[nodiscard]] static LocalIdentity& Instance();

    std::string userId;
    std::string email;
    /// The user's country, as two letters.
    std::string country = "US";
    bool staging = false;
    bool enterprise = false;
    int32_t tokenStatus = 0;
    std::string token;
    Answer answer = Answer::kLater;
    int32_t jumpStatus = 0;
    /// How many token requests were made.
    int32_t tokenRequests = 0;

    void SignIn(std::string id, std::string accessToken)
    {
        userId = std::move(id);
        token = std::move(accessToken);
    }
    void Reset() { *this = LocalIdentity(); }
};
