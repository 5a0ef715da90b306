/*
 * Checks the curl command that a request is written out as: its lines and their order, the masking
 * of keys and tokens, and the choice of the payload line. Each dump goes to a log that is never
 * opened, so the result is read from the held lines and no file is involved.
 */
#include "plugin/generative/assistant_utils/RequestDump.h"

#include "plugin/generative/assistant_utils/ConversationLog.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The first two lines hold the method and the address, then come the headers and last the payload,
// which is why the tests look at back().
std::vector<std::string> Dump(const std::map<std::string, std::string>& headers, const std::string& body,
                              const std::string& json, const std::string& storedToken = {})
{
    ConversationLog log; // never opened: the lines stay held
    DumpRequestAsCurl(log, "POST", "https://service.test/p?a='b'", headers, body, json, storedToken);
    return log.GetPendingLines();
}

} // namespace

TEST(RequestDumpTest, WritesAReplayableCallWithTheSecretsMasked)
{
    // The map sorts by byte value, so "x-api-key" comes after both capitalised names. The token to
    // mask is what follows "Bearer ".
    const std::map<std::string, std::string> headers{{"Authorization", "Bearer eyJtok123"},
                                                     {"x-api-key", "k-987"},
                                                     {"Content-Type", "multipart/form-data; boundary=b"}};
    // A body is given too, but the JSON takes precedence over it.
    EXPECT_THAT(Dump(headers, "--b\r\nContent-Disposition: x\r\n", "{\"session_ttl\": 1800}"),
                ElementsAre("curl -X POST \\", "  'https://service.test/p?a='b'' \\",
                            "  -H 'Authorization: [REPLACE_WITH_YOUR_TOKEN]' \\",
                            "  -H 'Content-Type: multipart/form-data; boundary=b' \\",
                            "  -H 'x-api-key: [REPLACE_WITH_YOUR_TOKEN]' \\",
                            "  -F 'contentAnalyzerRequests={\"session_ttl\": 1800}'"));

    // In the payload: the token, the key and the stored token masked, apostrophes kept inside one shell word.
    EXPECT_EQ(
        Dump(headers, "", "{\"q\":\"it's eyJtok123 and k-987\",\"user_auth_token\":\"eyJold456\"}", "eyJold456").back(),
        "  -F 'contentAnalyzerRequests={\"q\":\"it'\\''s [REPLACE_WITH_YOUR_TOKEN] and "
        "[REPLACE_WITH_YOUR_TOKEN]\",\"user_auth_token\":\"[REPLACE_WITH_YOUR_TOKEN]\"}'");
    // Empty secrets mask nothing.
    EXPECT_EQ(Dump({{"Authorization", "Bearer "}, {"x-api-key", ""}}, "", "{\"a\":1}", "").back(),
              "  -F 'contentAnalyzerRequests={\"a\":1}'");
}

TEST(RequestDumpTest, ChoosesThePayloadLineByWhatIsSent)
{
    const std::string multipart = "--b\r\nContent-Disposition: form-data\r\n\r\nbig\r\n--b--\r\n";
    // For a multipart body without JSON, only its size is written.
    EXPECT_EQ(Dump({}, multipart, "").back(), "  --data-binary '[Multipart form data, size: "
                                                  + std::to_string(multipart.size()) + " bytes - use JSON above]'");
    EXPECT_EQ(Dump({}, std::string(500, 'a'), "").back(), "  -d '" + std::string(500, 'a') + "'");
    // The limit is 500 characters: 500 pass whole, while 501 are cut to 500 and marked.
    EXPECT_EQ(Dump({}, std::string(500, 'a') + "b", "").back(), "  -d '" + std::string(500, 'a') + "...[truncated]'");
    // An apostrophe closes the quoted word, is added escaped, and opens the word again.
    EXPECT_EQ(Dump({}, "x'y", "").back(), "  -d 'x'\\''y'");
    EXPECT_EQ(Dump({}, "", "").size(), 2u);

    // A token that the cut would split is masked whole before the cut.
    const auto cut = Dump({{"Authorization", "Bearer secret-token"}}, std::string(495, 'a') + "secret-token", "");
    // 495 letters leave room for five characters of the mask, "[REPL". Cutting first would leave
    // "secre", which no longer matches the token and would stay readable.
    EXPECT_EQ(cut.back(), "  -d '" + std::string(495, 'a') + "[REPL...[truncated]'");
}
