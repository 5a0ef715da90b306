#pragma once

#include <string>

/// Where the cloud panels reach the maker's services and how they name themselves there: settings of the deployment,
/// which the host reads at start. None of them is built into a program, and none is ever written to a log. Until the
/// host gives them, every text is empty and the installation counts as production.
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

    Environment production;
    Environment staging;
    /// The installation's own production flag; it picks the cloud-document client's secret, whatever the
    /// environment of the identity service.
    bool productionInstallation = true;
};

/// A copy of the settings as the host last gave them; safe on any thread.
[[nodiscard]] CloudServiceSettings GetCloudServiceSettings();
void SetCloudServiceSettings(CloudServiceSettings settings);

// The forms of the settings, by which the host refuses a value that is not one.

[[nodiscard]] bool IsServiceOrigin(const std::string& text);
[[nodiscard]] bool IsReviewApiKey(const std::string& text);
[[nodiscard]] bool IsDocumentsClientSecret(const std::string& text);
