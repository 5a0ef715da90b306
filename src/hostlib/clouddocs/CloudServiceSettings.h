#pragma once

#include <string>

/// Where the cloud panels and the assistant reach the maker's services and how they name themselves there: settings
/// of the deployment, which the host reads at start. None of them is built into a program, and none is ever written
/// to a log. Until the host gives them, every text is empty and the installation counts as production.
struct CloudServiceSettings {
    /// What differs between the services' production and staging environments.
    struct Environment {
        /// HTTPS origins without a trailing slash.
        std::string storageOrigin;
        std::string webAppOrigin;
        /// The review service's API key: 32 lowercase hexadecimal characters.
        std::string reviewApiKey;
        /// The cloud-document client's secret: a four-character prefix and 32 letters, digits, "_" or "-".
        std::string documentsClientSecret;
    };

    /// The assistant's prediction service, in the one environment that this build talks to. Its session and
    /// prediction endpoints lie at fixed paths under the origin.
    struct Assistant {
        /// An HTTPS origin without a trailing slash.
        std::string origin;
        std::string apiKey;
        /// The engine that answers the prompts.
        std::string engineId;
    };

    Environment production;
    Environment staging;
    /// The installation's own production flag; it picks the cloud-document client's secret, whatever the
    /// environment of the identity service.
    bool productionInstallation = true;
    Assistant assistant;
    /// The maker's page that tells more of editing a copy where it is not offered: an HTTPS address.
    std::string copyCollaborationLearnMorePage;
    /// The maker's page that tells more of documents edited together in the browser, which cannot be kept in a
    /// project: an HTTPS address.
    std::string liveEditingLearnMorePage;
    /// What the cloud-document client is handed in place of a token when the identity service's reply names none:
    /// four decimal digits.
    std::string documentsPlaceholderToken = "0000";
    /// The identity service's client of the cloud documents, and what its tokens are asked for: the same in both
    /// environments. They are no secrets; an installation may name others.
    std::string documentsClientId = "cdo-tessary-2";
    std::string documentsTokenScope = "nimbra_sdk,openid,CorvaneID,pps.read,ab.manage";
    /// The review-commenting client, which each client and key member of the share sheet's configuration names.
    std::string reviewCommentingClientId = "QsBxlfgfIykjctctys8";
};

/// A copy of the settings as the host last gave them; safe on any thread.
[[nodiscard]] CloudServiceSettings GetCloudServiceSettings();
void SetCloudServiceSettings(CloudServiceSettings settings);

// The forms of the settings, by which the host refuses a value that is not one.

[[nodiscard]] bool IsServiceOrigin(const std::string& text);
/// An HTTPS address with a host, and a path or none.
[[nodiscard]] bool IsWebPageAddress(const std::string& text);
[[nodiscard]] bool IsReviewApiKey(const std::string& text);
[[nodiscard]] bool IsDocumentsClientSecret(const std::string& text);
[[nodiscard]] bool IsPlaceholderToken(const std::string& text);
/// One or more visible ASCII characters (no blank, no control character), which stand in a request header as they are.
[[nodiscard]] bool IsPrintableToken(const std::string& text);
