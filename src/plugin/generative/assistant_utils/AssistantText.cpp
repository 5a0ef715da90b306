/*
 * Converts text for the assistant: a prompt object becomes prompt text and file paths, a multipart
 * answer its JSON part, raw text the inside of a JSON string, a script an outcome, and a file a
 * string. The routines are free functions that keep no state between calls, so no order of calls
 * is needed. ExtractMultipartJson and ReadWholeFile answer with an empty string when there is
 * nothing to give, while RunEmbeddedScript has a separate outcome value, because a script may
 * succeed with empty text. JsonValueToText, declared beside them, is defined in
 * CreativeAssistantDataMerge.cpp.
 */
#include "plugin/generative/assistant_utils/AssistantText.h"

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/scripting/IOmbrelUtils.h"
#include "hostlib/streams/StreamUtil.h"
#include "platform/fenlab/serialize/Json.h"

#include <filesystem>
#include <sstream>
#include <system_error>

namespace AssistantText {

namespace {

constexpr std::string_view kResponsesPart = "name=\"contentAnalyzerResponses\"";

} // namespace

std::string ParsePromptInput(const std::string& promptInput, std::vector<std::string>& uploadedFiles)
{
    using fenlab::serialize::JsonType;
    fenlab::serialize::JsonValue root;
    std::istringstream stream(promptInput);
    std::string error;
    // Text that does not decode and JSON whose root is not an object both count as a plain prompt:
    // 42 or [1] comes back as typed, and uploadedFiles keeps its contents.
    if (!fenlab::serialize::JsonDecode(root, stream, error, 500, 0, false) || root.GetType() != JsonType::kMap)
        return promptInput;

    const auto& prompt = root.GetMap();
    // An object without a string "text" returns here, before the attachments are looked at, so
    // uploadedFiles is left alone in that case too.
    const auto text = prompt.find("text");
    if (text == prompt.end() || text->second.GetType() != JsonType::kString)
        return {};

    if (const auto attachments = prompt.find("attachments");
        attachments != prompt.end() && attachments->second.GetType() == JsonType::kArray) {
        // An empty array therefore empties the list, while a missing or non-array "attachments"
        // keeps the files of an earlier prompt.
        uploadedFiles.clear();
        for (const auto& attachment : attachments->second.GetArray()) {
            if (attachment.GetType() != JsonType::kMap)
                continue;
            const auto& members = attachment.GetMap();
            // "name" is tried only when "actualFilePath" is absent. If that member is present but
            // empty or not a string, the attachment is dropped.
            auto path = members.find("actualFilePath");
            if (path == members.end())
                path = members.find("name");
            if (path != members.end() && path->second.GetType() == JsonType::kString
                && !path->second.GetString().empty())
                uploadedFiles.push_back(path->second.GetString());
        }
    }
    return text->second.GetString();
}

std::string ExtractMultipartJson(const std::string& body)
{
    // The pieces lie between the matches of "--[a-f0-9]+", found leftmost and longest as a regular expression would
    // find them; scanned by hand, since a regular expression's matcher recurses for each digit of a long match.
    const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    const std::string_view text(body);
    size_t pieceStart = 0;
    // The loop runs one step past the last byte, so that the piece after the final match is
    // searched as well.
    for (size_t at = 0;; ++at) {
        // At least one digit must follow the two dashes. In "---a" position 0 fails, since a third
        // dash follows, and position 1 matches.
        const bool match = at + 2 < text.size() && text[at] == '-' && text[at + 1] == '-' && isDigit(text[at + 2]);
        if (!match && at < text.size())
            continue;
        const std::string_view piece = text.substr(pieceStart, at - pieceStart);
        if (const size_t name = piece.find(kResponsesPart); name != std::string_view::npos) {
            std::string_view kept = piece.substr(name + kResponsesPart.size());
            // The blank line ends the part's headers. Without one, everything after the name
            // attribute is kept.
            if (const size_t headersEnd = kept.find("\r\n\r\n"); headersEnd != std::string_view::npos)
                kept.remove_prefix(headersEnd + 4);
            // The line break before the next delimiter belongs to the delimiter. One is removed,
            // so a further one in the content survives.
            if (kept.ends_with("\r\n"))
                kept.remove_suffix(2);
            return std::string(kept);
        }
        if (at >= text.size())
            return {};
        at += 2;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        pieceStart = at;
        --at; // the loop steps on to the byte after the match
    }
}

std::string EscapeJsonString(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        switch (c) {
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            // The cast matters where char is signed: without it UTF-8 bytes from 0x80 up would
            // compare as negative and be escaped as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += kHex[static_cast<unsigned char>(c) >> 4];
                out += kHex[c & 15];
            } else {
                out += c;
            }
        }
    }
    return out;
}

const char* ClassifyPrompt(const std::string& prompt)
{
    std::string lower = prompt;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    const size_t start = lower.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return "Other";
    const std::string_view rest = std::string_view(lower).substr(start);
    // Prefixes are compared without a word boundary, so "However" gives "How". None of the four
    // begins another, so their order does not affect the answer. The kinds are literals and stay
    // valid after `lower` is gone.
    static constexpr std::pair<std::string_view, const char*> kKinds[] = {
        {"where", "Where"}, {"what", "What"}, {"how", "How"}, {"do", "Do"}};
    for (const auto& [prefix, kind] : kKinds) {
        if (rest.starts_with(prefix))
            return kind;
    }
    return "Other";
}

ScriptRun RunEmbeddedScript(const std::string& script)
{
    const Utils<IOmbrelUtils> ombrel;
    // A default ScriptRun carries kNoScripting, which lets callers tell an absent engine from a
    // script that failed.
    if (!ombrel)
        return {};
    ZqString result;
    ZqString error;
    if (ombrel->RunScript("main", ZqString::Literal(script), {}, result, error) != kSuccess)
        return {ScriptRun::Outcome::kFailed, error.GetUTF8String()};
    return {ScriptRun::Outcome::kSucceeded, result.GetUTF8String()};
}

std::string ReadWholeFile(const TyFile& file)
{
    if (!file.Exists())
        return {};
    // The host's read stream holds the whole file once it is open, so the limit is applied to the size on disk
    // first: a file at or above it is never read.
    std::error_code error;
    // The overload with an error code does not throw; a size that cannot be read ends in the empty
    // result below.
    const std::uintmax_t size = std::filesystem::file_size(file.GetPath(), error);
    if (error || size == 0 || size >= kReadWholeFileLimit)
        return {};
    const std::unique_ptr<IZqStream> stream = StreamUtil::CreateFileStreamRead(file);
    if (!stream)
        return {};
    const size_t length = stream->GetSize();
    stream->Seek(0);
    // The limit is tested again on the stream's own size, since the file may have changed after
    // the check on disk.
    if (length == 0 || length >= kReadWholeFileLimit) {
        (void)stream->Close();
        return {};
    }
    const std::string_view bytes = stream->ReadBytes(length);
    if (bytes.size() < length)
        return {};
    // The text is copied out of the view before the stream is closed. With no zero byte, find
    // gives npos and substr takes everything.
    std::string text(bytes.substr(0, bytes.find('\0')));
    (void)stream->Close();
    return text;
}

} // namespace AssistantText
