#include "plugin/generative/assistant_utils/RequestDump.h"

#include "plugin/generative/assistant_utils/ConversationLog.h"

#include <vector>

namespace {

constexpr char kPlaceholder[] = "[REPLACE_WITH_YOUR_TOKEN]";
constexpr size_t kBodyShown = 500;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty secret is no secret; replacing it would garble the line.
    if (from.empty())
        return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Masked(std::string text, const std::vector<std::string>& secrets)
{
    for (const std::string& secret : secrets)
        ReplaceAll(text, secret, kPlaceholder);
    return text;
}

/// The payload as one shell word: each apostrophe closes the word, is escaped and reopens it.
std::string ShellWord(std::string text)
{
    ReplaceAll(text, "'", "'\\''");
    return text;
}

} // namespace

void DumpRequestAsCurl(ConversationLog& log, const std::string& method, const std::string& url,
                       const std::map<std::string, std::string>& headers, const std::string& body,
                       const std::string& json, const std::string& storedToken)
{
    std::vector<std::string> secrets;
    log.WriteLogLine("curl -X " + method + " \\");
    log.WriteLogLine("  '" + url + "' \\");
    for (const auto& [name, value] : headers) {
        if (name == "Authorization") {
            secrets.push_back(value.starts_with("Bearer ") ? value.substr(7) : value);
            log.WriteLogLine("  -H '" + name + ": " + kPlaceholder + "' \\");
        } else if (name == "x-api-key") {
            secrets.push_back(value);
            log.WriteLogLine("  -H '" + name + ": " + kPlaceholder + "' \\");
        } else {
            log.WriteLogLine("  -H '" + name + ": " + value + "' \\");
        }
    }
    secrets.push_back(storedToken);

    if (!json.empty()) {
        log.WriteLogLine("  -F 'contentAnalyzerRequests=" + ShellWord(Masked(json, secrets)) + "'");
    } else if (body.find("Content-Disposition:") != std::string::npos) {
        log.WriteLogLine("  --data-binary '[Multipart form data, size: " + std::to_string(body.size())
                         + " bytes - use JSON above]'");
    } else if (!body.empty()) {
        // Masked before it is cut, so that no part of a secret at the cut is written.
        std::string shown = Masked(body, secrets);
        const bool longer = shown.size() > kBodyShown;
        if (longer)
            shown.resize(kBodyShown);
        log.WriteLogLine("  -d '" + ShellWord(std::move(shown)) + (longer ? "...[truncated]" : "") + "'");
    }
}
