#pragma once

#include <string>
#include <vector>

/// The JSON and the multipart body of a prompt's request to the prediction service.
namespace PredictionRequest {

/// A document context longer than this (10 MiB) is sent empty.
inline constexpr size_t kLongestContext = 0xA00000;

struct Inputs {
    std::string engineId;
    std::string query;
    std::vector<std::string> attachedFiles;
    std::string documentContent;
    std::string documentContext;
    std::string conversationId;
    std::string assetId;
    std::string userAuthToken;
    /// Left out of the request while empty.
    std::string conversationsUri;
};

/// The request, a line at a time, as the service expects it. Every value that is not the service's own constant is
/// escaped, the identifiers it handed out as well.
[[nodiscard]] std::string BuildJson(const Inputs& inputs);
/// "[]", or the escaped paths in quotes, separated by ", ".
[[nodiscard]] std::string AttachedFilesArray(const std::vector<std::string>& files);
/// The one part "contentAnalyzerRequests" holding `json`, between the assistant's boundaries.
[[nodiscard]] std::string MultipartBody(const std::string& json);

} // namespace PredictionRequest
