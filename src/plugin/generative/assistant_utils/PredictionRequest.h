#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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
/// The same between the boundaries given.
[[nodiscard]] std::string MultipartBody(const std::string& json, std::string_view boundary);

/// What the service is told of a generated script's run.
struct ToolResponse {
    std::string engineId;
    std::string conversationId;
    std::string queryId;
    bool success = false;
    std::string executionResult;
    std::string error;
    std::string toolCallId;
    std::string assetId;
    std::string userAuthToken;
    /// Left out of the request while empty.
    std::string conversationsUri;
};
/// The tool response, a line at a time like the prompt's request, each line ending with a line feed. The run's
/// duration is always given as 1500 ms; the service reads no more from it.
[[nodiscard]] std::string BuildToolResponseJson(const ToolResponse& response);
/// "----formdata-boundary-" and the time in whole seconds since 1970.
[[nodiscard]] std::string ToolResponseBoundary(int64_t secondsSinceEpoch);

} // namespace PredictionRequest
