#pragma once

#include <string>

/// Where the assistant's requests go and how they identify the product: settings of the deployment, which have no
/// built-in value; the host reads them at start. Where the deployment gives none, only the local setup can reach a
/// service.
struct AssistantServiceSettings {
    std::string sessionUrl; // the service's `/services/session/create` endpoint, over HTTPS
    std::string apiKey;
    /// The port of the development server of the local setup, on this machine over plain HTTP.
    int localPort = 8080;
    std::string predictUrl; // the service's `/services/v2/predict` endpoint, over HTTPS
    /// The engine that answers the prompts, "oraku:engine" of every request.
    std::string engineId;
};
