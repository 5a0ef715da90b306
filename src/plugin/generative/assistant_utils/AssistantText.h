#pragma once

#include <string>
#include <string_view>
#include <vector>

class TyFile;
namespace fenlab::serialize {
class JsonValue;
}

/// The small text routines that the assistant's requests, replies, usage events and document context share.
namespace AssistantText {

/// Files of the exported package are read only when strictly smaller than this (200 MiB).
inline constexpr size_t kReadWholeFileLimit = 0xC800000;

/// The prompt text of what the panel sends: a JSON prompt object ("text" and "attachments"), or else plain text,
/// which comes back unchanged. An "attachments" array replaces `uploadedFiles` with the attached files' paths.
[[nodiscard]] std::string ParsePromptInput(const std::string& promptInput, std::vector<std::string>& uploadedFiles);
/// The JSON text of the part "contentAnalyzerResponses" of a multipart answer; empty when there is none.
[[nodiscard]] std::string ExtractMultipartJson(const std::string& body);
/// `text` made safe to stand inside a JSON string literal (without the quotes); other bytes pass unchanged.
[[nodiscard]] std::string EscapeJsonString(std::string_view text);
/// "Where", "What", "How", "Do" or "Other", by how the prompt begins.
[[nodiscard]] const char* ClassifyPrompt(const std::string& prompt);
/// What a script run in the host's engine "main" gave: its result, or the reason it failed.
struct ScriptRun {
    enum class Outcome { kNoScripting, kFailed, kSucceeded };
    Outcome outcome = Outcome::kNoScripting;
    std::string text;
};
/// Runs a script of the assistant's own (UTF-8) in the application's engine, with no arguments.
[[nodiscard]] ScriptRun RunEmbeddedScript(const std::string& script);
/// The value's JSON text, not pretty-printed; empty when it cannot be encoded.
[[nodiscard]] std::string JsonValueToText(const fenlab::serialize::JsonValue& value);
/// The file's text up to its first zero byte; empty when it is missing, empty, too large or cannot be read whole.
[[nodiscard]] std::string ReadWholeFile(const TyFile& file);

} // namespace AssistantText
