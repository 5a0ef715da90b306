/*
 * Drives the assistant through whole conversations and compares, mostly byte for byte, what it
 * sends, replies, logs and does to the document. A prompt given to the assistant becomes HTTP
 * requests that the test server records; the helpers pick them out by target, cut the JSON out of
 * the multipart body and decode it. The opposite direction has its own helpers, which build
 * multipart answers that tests hand straight to the response parser. Approved scripts run against
 * real documents, so page items and undo steps are checked together with the outcome reported to
 * the service. The usage log is shared by the whole process and has to be emptied before its
 * events are counted.
 */
#include "examples/assistant_server/AssistantServer.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "host/scripting/MainScriptEngine.h"
#include "host/scripting/ScriptSelection.h"
#include "host/services/LocalIdentity.h"
#include "hostlib/base/CookiesManager.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/scripting/IOmbrelUtils.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/clock/Clock.h"
#include "platform/fenlab/serialize/Json.h"
#include "plugin/generative/assistant_utils/AssistantText.h"
#include "plugin/generative/assistant_utils/ConversationLog.h"
#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"
#include "plugin/generative/assistant_utils/DocumentExport.h"
#include "plugin/generative/assistant_utils/PredictionRequest.h"
#include "tests/host/scripting/ScriptingFixture.h"
#include "tests/plugin/generative/assistant_utils/conversation/AssistantFixture.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

/// What the assistant reported through the generated-asset utility, which the host keeps in its one usage log.
std::vector<TySDMEvent> LoggedEvents()
{
    return SDMUsageLoggingManager::GetInstance().Events(SDMUsageLoggingManager::Channel::kGeneratedAssets);
}

// Appears in two places of a prediction request, the Authorization header and the field
// "user_auth_token", so the log test can look for this one string to prove that both were
// replaced.
constexpr char kToken[] = "secret-token-42";
// The whole reply as the panel gets it, compared character by character. Its "show_copy_button" is
// the string "true", not a boolean, while the error replies and the plain answers below carry
// "false".
constexpr char kHello[] =
    R"({"status":"support","content":"Hello! I can help you with the pages, text and pictures of your document.",)"
    R"("show_copy_button":"true"})";

std::string ReadFile(const fs::path& path)
{
    // Binary mode keeps line ends and bytes that are not text as they are on disk. A file that
    // cannot be opened gives an empty string, so a missing file shows up as a failed content check
    // and not as an exception.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The JSON of a request's part "contentAnalyzerRequests".
std::string RequestJson(const AssistantServer::Request& request)
{
    // The JSON starts right after the blank line that ends the part's headers, so the search takes
    // the line breaks along with the name. The request must contain this part with no further
    // header after the name.
    const std::string head = "name=\"contentAnalyzerRequests\"\r\n\r\n";
    const size_t start = request.body.find(head) + head.size();
    const std::string type = request.Header("content-type").value_or("");
    // The 9 is the length of "boundary=". For "multipart/form-data; boundary=abc" this leaves
    // "abc", provided the boundary is the last parameter and has no quotes.
    const std::string boundary = type.substr(type.find("boundary=") + 9);
    // Searching from the back finds the closing delimiter, so text inside the JSON that resembles
    // a delimiter does not cut it short. The second argument is a length, hence the subtraction of
    // the start.
    return request.body.substr(start, request.body.rfind("\r\n--" + boundary) - start);
}

// Decodes the request's JSON and steps down to the object that holds the query, or the tool
// response. Tests use it when they care about values after unescaping; they use RequestJson when
// spacing and escapes matter too.
JsonValue QueryRequest(const AssistantServer::Request& request)
{
    JsonValue root;
    std::istringstream stream(RequestJson(request));
    std::string error;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one. After a failed decode the function goes on to the
    // lookup below.
    EXPECT_TRUE(fenlab::serialize::JsonDecode(root, stream, error, 500, 0, false)) << error;
    return root["oraku:engines"].MakeArray().at(0)["oraku:inputs"]["query_request"];
}

/// A prediction request as the service receives it: the engine and the outputs around the lines of the query
/// (within "query_request").
std::string PredictionJson(const std::string& query)
{
    // The query is put in as it stands, directly before a closing brace. It therefore has to end
    // with a line break, and its last member must have no comma. Whitespace counts, since the
    // result is compared with the body that was sent and not with decoded JSON.
    return "{\n"
           "\"oraku:name\": \"Ty Reasoner v2\",\n"
           "\"oraku:invocation_mode\": \"synchronous\",\n"
           "\"oraku:invocation_batch\": false,\n"
           "\"oraku:in_response\": false,\n"
           "\"oraku:engines\": [\n"
           "{\n"
           "\"oraku:execution_info\": {\n"
           "\"oraku:engine\": \"engine-1\"\n"
           "},\n"
           "\"oraku:inputs\": {\n"
           "\"query_request\": {\n"
           + query
           + "}\n"
             "},\n"
             "\"oraku:params\": {\n"
             "\"app_id\": \"tessary\",\n"
             "\"health\": false\n"
             "},\n"
             "\"oraku:outputs\": {\n"
             "\"output\": {\n"
             "\"dc:format\": \"application/json\",\n"
             "\"oraku:multipart_field_name\": \"output\"\n"
             "},\n"
             "\"metadata\": {\n"
             "\"dc:format\": \"application/json\",\n"
             "\"oraku:multipart_field_name\": \"metadata\"\n"
             "}\n"
             "}\n"
             "}\n"
             "]\n"
             "}";
}

// Builds a complete multipart body with one part. With closed set to false the final delimiter is
// missing, and a reader has to take the JSON up to the end of the body. Two results joined
// together form a body in which the same part name occurs twice.
std::string Answer(const std::string& partName, const std::string& json, bool closed = true)
{
    return "--Boundary_1\r\nContent-Disposition: form-data; name=\"" + partName
           + "\"\r\nContent-Type: application/json\r\n\r\n" + json + (closed ? "\r\n--Boundary_1--\r\n" : "");
}

// The reply is raw JSON and is not escaped, so a test can also pass a string or a broken value.
// For {"a":1} the part holds {"data":{"service_response":{"a":1}}}.
std::string ServiceAnswer(const std::string& reply)
{
    return Answer("output", R"({"data":{"service_response":)" + reply + "}}");
}

// The members with a trailing underscore that the tests use, such as the assistant and the server,
// come from the base fixture; this class adds the ways to look at their traces. It holds no state
// of its own.
class ConversationTest : public AssistantFixture {
protected:
    ConversationTest()
        : AssistantFixture(kToken)
    {
        // The usage log is a singleton and outlives a test. Without this, events of an earlier
        // test in the same process would be counted in a later one.
        SDMUsageLoggingManager::GetInstance().Clear();
    }

    // Returns copies of the requests whose target matches exactly, in the order in which the
    // server lists them. Tests rely on that order for at(0), at(1) and back(). The copies stay as
    // they were when further prompts add requests, so call this again to see newer ones.
    std::vector<AssistantServer::Request> Sent(const std::string& target) const
    {
        std::vector<AssistantServer::Request> sent;
        for (auto& request : server_.Requests()) {
            if (request.target == target)
                sent.push_back(request);
        }
        return sent;
    }

    /// Every frame of the document, as the user would select them.
    static void SelectAll(IDocument& document)
    {
        IDataBase& dataBase = *DocumentList::DataBaseOf(document);
        UIDList items(&dataBase);
        // Only the first spread is walked, so frames on later spreads would not be part of the
        // selection.
        DocumentModel::ForEachPageItem(DocumentModel::FirstSpread(dataBase),
                                       [&](const UIDRef& item) { items.Append(item.GetUID()); });
        // A fatal assertion here leaves this helper but not the test that called it; the test goes
        // on with whatever was selected before.
        ASSERT_TRUE(script_selection::Select(document, items));
    }

    // The tests expect this folder to be empty once an export is finished. fs::is_empty throws for
    // a path that does not exist, so the folder itself has to remain when its contents go.
    [[nodiscard]] static fs::path TemporaryFolder()
    {
        return FileUtils::GetAppLocalCachedDataFolder(ZqString::Literal("Temporary")).GetPath();
    }
    [[nodiscard]] fs::path LogFolder() const
    {
        return FileUtils::GetAppLocalCachedDataFolder(ZqString::Literal(ConversationLog::kFolderName)).GetPath();
    }
};

} // namespace

// Follows two prompts of one conversation: the first has to create a session and sends an empty
// conversation identifier, the second reuses the session and sends the identifier that the first
// answer brought.
TEST_F(ConversationTest, AFirstPromptCreatesASessionThenSendsTheRequestAndShowsTheReply)
{
    ASSERT_TRUE(assistant_);
    EXPECT_EQ(assistant_->ProcessPrompt("Say \"hi\"\n", "user"), kHello);

    const auto sessions = Sent("/services/session/create");
    ASSERT_EQ(sessions.size(), 1u);
    // The lifetime asked for, in seconds. The renewal test below counts down from the same 1800.
    EXPECT_THAT(sessions[0].body, HasSubstr("\r\n\r\n{\"session_ttl\": 1800}\r\n"));
    const auto predictions = Sent("/services/v2/predict");
    ASSERT_EQ(predictions.size(), 1u);
    std::vector<std::string> headers;
    for (const auto& [name, value] : predictions[0].headers) {
        // These four depend on the HTTP transport and the server's address and not on the prompt.
        // The rest is compared including its order, so a header that is added or moved fails the
        // check.
        if (name != "host" && name != "content-length" && name != "accept-encoding" && name != "expect")
            headers.push_back(name + ": " + value);
    }
    EXPECT_THAT(headers,
                ElementsAre("accept: */*", std::string("authorization: Bearer ") + kToken, "cache-control: no-cache",
                            "connection: keep-alive", "prefer: respond-sync, wait=100", "x-api-key: the-key",
                            "x-session-id: session-1",
                            "content-type: multipart/form-data; boundary=----WebKitFormBoundary7MA4YWxkTrZu0gW"));
    // No document is open: there is no export to wait for, and the script says so.
    const std::string expected =
        PredictionJson("\"query\": \"Say \\\"hi\\\"\\n\",\n"
                       "\"attached_files\": [],\n"
                       "\"document_content\": \"{\\\"selection_context\\\":\\\"NoDocument\\\",\\\"page_width\\\":0,"
                       "\\\"page_height\\\":0,\\\"unit\\\":\\\"points\\\",\\\"document\\\":\\\"NoDocument\\\"}\",\n"
                       "\"document_context\": \"Error: No async TYML export was started.\",\n"
                       "\"conversation_id\":\"\",\n"
                       "\"asset_id\": \"guid-7\",\n"
                       "\"user_auth_token\": \"secret-token-42\",\n"
                       "\"query_id\": \"\"\n");
    // Compares raw bytes, so details count that a JSON decoder would hide: the order of the
    // members, the missing space after "conversation_id": and the backslashes. The document
    // content is JSON inside a JSON string, which is why its quotes are escaped once more.
    EXPECT_EQ(predictions[0].body, PredictionRequest::MultipartBody(expected));
    // Both identifiers come from the service's answer; the request just compared still carried
    // them empty.
    EXPECT_EQ(assistant_->GetConversationId(), "conversation-1");
    EXPECT_EQ(assistant_->GetQueryId(), "query-1");

    // The next prompt of the conversation keeps the session and names the conversation.
    EXPECT_EQ(assistant_->ProcessPrompt(R"({"text": "And now?", "attachments": [{"actualFilePath": "/a/b.csv"},
                                           {"name": "c \"d\".txt"}]})",
                                        "user"),
              kHello);
    // Still one request for a session after two prompts.
    EXPECT_EQ(Sent("/services/session/create").size(), 1u);
    const auto second = Sent("/services/v2/predict").at(1);
    EXPECT_THAT(RequestJson(second), HasSubstr("\"conversation_id\":\"conversation-1\",\n"));
    // The prompt may also be a JSON object with a text and attachments. An attachment is sent as
    // its "actualFilePath", or as its "name" when it has no path, and quotes in a name are
    // escaped.
    EXPECT_THAT(RequestJson(second), HasSubstr("\"attached_files\": [\"/a/b.csv\", \"c \\\"d\\\".txt\"],\n"));
}

// The log's file name contains the conversation identifier, which is known only after the first
// answer. The session and the first prediction are sent before that, so their lines have to be
// held back and written later.
TEST_F(ConversationTest, TheConversationsLogHasItsHeaderTheReplayableRequestsAndTheRawAnswers)
{
    assistant_->ProcessPrompt("Hello", "user");
    assistant_->ProcessPrompt("Hello again", "user");
    const fs::path file = LogFolder() / "conversation-1.log";
    EXPECT_EQ(assistant_->GetLog().GetLogFilePath(), file.string());
    // The file is read without the conversation having been cleared, so the lines must have
    // reached the disk without the log being closed first.
    const std::string log = ReadFile(file);
    EXPECT_THAT(log, HasSubstr("Creative Assistant Log\nConversation ID: conversation-1\n"));
    // The lines of the first prompt waited for the log, and went into it as it opened.
    EXPECT_THAT(log, HasSubstr("curl -X POST \\\n  '" + Url("/services/session/create") + "' \\\n"));
    EXPECT_THAT(log, HasSubstr("curl -X POST \\\n  '" + Url("/services/v2/predict") + "' \\\n"));
    // The requests are logged as curl commands with a placeholder for the token, once in the
    // header and once in the JSON body. A new field that carries the token needs the same
    // replacement, or the check for the bare token below fails.
    EXPECT_THAT(log, HasSubstr("  -H 'Authorization: [REPLACE_WITH_YOUR_TOKEN]' \\\n"));
    EXPECT_THAT(log, HasSubstr("\"user_auth_token\": \"[REPLACE_WITH_YOUR_TOKEN]\""));
    EXPECT_THAT(log, HasSubstr("\"query\": \"Hello again\""));
    EXPECT_THAT(log, HasSubstr("name=\"output\""));
    EXPECT_THAT(log, Not(HasSubstr(kToken)));
    EXPECT_THAT(log, Not(HasSubstr("the-key")));
}

// Pins the border of the renewal. With a lifetime of 1800 seconds, 1499 seconds later 301 are left
// and the session stays; one second more leaves 300, and the next prompt creates a new session.
TEST_F(ConversationTest, ASessionIsRenewedBeforeAPromptInItsLastFiveMinutes)
{
    assistant_->ProcessPrompt("Hello", "user");
    display::Clock::Advance(std::chrono::seconds(1499)); // 301 seconds left
    assistant_->ProcessPrompt("Hello", "user");
    EXPECT_EQ(Sent("/services/session/create").size(), 1u);
    // The request's header is checked besides the number of sessions, since a new session helps
    // only if the prediction is sent with it.
    EXPECT_EQ(Sent("/services/v2/predict").back().Header("x-session-id"), "session-1");

    display::Clock::Advance(std::chrono::seconds(1)); // 300 left
    assistant_->ProcessPrompt("Hello", "user");
    EXPECT_EQ(Sent("/services/session/create").size(), 2u);
    EXPECT_EQ(Sent("/services/v2/predict").back().Header("x-session-id"), "session-2");
}

// Fills the pieces of state that a conversation gathers, clears it, and checks which go and which
// stay. Between clearing and the next prompt it approves the old script, to see what an outcome
// looks like without a conversation.
TEST_F(ConversationTest, ClearingTheConversationClosesItsLogAndTheNextPromptStartsAnother)
{
    OpenDocument("Words");
    EXPECT_THAT(assistant_->ProcessPrompt("Delete every frame", "user"), HasSubstr("approval_required"));
    const std::string pending = assistant_->GetPendingScript();
    // This answer and the tool call after it fill what the prompt alone left empty: the
    // conversations URI and the list of uploaded files. The tool call has no script, but its file
    // paths are still taken.
    assistant_->ParseServiceResponse(ServiceAnswer(R"({"response_text":"A","chs_genai_conversations_uri":"uri/1"})"),
                                     true);
    (void)assistant_->ExecuteToolCall(R"({"tool_name":"none","args":{},"attached_file_paths":["/a/list.csv"]})");
    ASSERT_TRUE(assistant_->GetLog().IsOpen());
    // Without this check the test could pass on values that had been empty from the start. It is
    // fatal because the comparisons after clearing would then prove nothing.
    ASSERT_FALSE(assistant_->GetQueryId().empty() || assistant_->GetToolCallId().empty()
                 || assistant_->GetUploadedFiles().empty() || assistant_->GetConversationsUri().empty()
                 || assistant_->GetSession().GetSessionStartTime() == 0);

    assistant_->ClearConversation();
    EXPECT_FALSE(assistant_->GetLog().IsOpen());
    EXPECT_THAT(ReadFile(LogFolder() / "conversation-1.log"), HasSubstr("Log closed: "));
    EXPECT_EQ(assistant_->GetConversationId(), "");
    EXPECT_EQ(assistant_->GetQueryId(), "");
    EXPECT_EQ(assistant_->GetToolCallId(), "");
    EXPECT_THAT(assistant_->GetUploadedFiles(), testing::IsEmpty());
    EXPECT_EQ(assistant_->GetSession().GetSessionId(), "");
    EXPECT_EQ(assistant_->GetSession().GetSessionStartTime(), 0);
    EXPECT_EQ(assistant_->GetConversationsUri(), "");
    // A script that waits for approval is no part of the conversation: it stays, and its outcome is sent with
    // nothing of the conversation that went, the user's token included.
    EXPECT_EQ(assistant_->GetPendingScript(), pending);
    // The script can still run because the document is still open. Reporting its outcome creates
    // no new session: the request goes out without the header "x-session-id".
    assistant_->ApproveScript();
    JsonValue outcome = QueryRequest(Sent("/services/v2/predict").back());
    EXPECT_EQ(outcome["conversation_id"].GetString(), "");
    EXPECT_EQ(outcome["query_id"].GetString(), "");
    EXPECT_EQ(outcome["tool_response"]["tool_call_id"].GetString(), "");
    EXPECT_EQ(outcome["user_auth_token"].GetString(), "");
    // The other identifiers are sent as empty strings, but this member is left out altogether when
    // there is no value.
    EXPECT_FALSE(outcome.GetMap().contains("chs_genai_conversations_uri"));
    EXPECT_EQ(Sent("/services/v2/predict").back().Header("x-session-id"), std::nullopt);
    // Clears once more, so that the next prompt starts from an empty conversation whatever the
    // answer to the outcome left behind.
    assistant_->ClearConversation();

    assistant_->ProcessPrompt("Hello", "user");
    // Clearing dropped the first session, so the prompt had to create a second one although the
    // first had not run out.
    EXPECT_EQ(Sent("/services/session/create").size(), 2u);
    EXPECT_THAT(RequestJson(Sent("/services/v2/predict").back()), HasSubstr("\"conversation_id\":\"\",\n"));
    EXPECT_EQ(assistant_->GetConversationId(), "conversation-2");
    EXPECT_TRUE(fs::exists(LogFolder() / "conversation-2.log"));
}

// Follows the document from the export to the request: the package is written, unpacked, gathered
// into one JSON object and sent as a string, and the files in between have to be gone afterwards.
TEST_F(ConversationTest, ARequestCarriesTheFrontDocumentsPackageAndLeavesNoTemporaryFileBehind)
{
    OpenDocument("Spring <sale>");
    assistant_->ProcessPrompt("What is in my document?", "user");
    JsonValue query = QueryRequest(Sent("/services/v2/predict").at(0));
    JsonValue context;
    // The context is a JSON document stored as a string inside the request's JSON, so it takes a
    // second decode. The first one has already removed the outer escapes.
    std::istringstream stream(query["document_context"].GetString());
    std::string error;
    ASSERT_TRUE(fenlab::serialize::JsonDecode(context, stream, error, 500, 0, false))
        << query["document_context"].GetString();
    std::vector<std::string> members;
    for (const auto& [name, value] : context.GetMap())
        members.push_back(name);
    // The check covers names and order. There is no "root_files" member, because nothing in this
    // package belongs there.
    EXPECT_THAT(members, ElementsAre("layoutindex", "master_spreads", "resources", "spreads", "stories"));
    const auto& stories = context["stories"].GetMap();
    ASSERT_EQ(stories.size(), 1u);
    // The angle brackets of the text are escaped by the XML in the story. They stay that way in
    // the JSON string, so the service gets XML that it can parse.
    EXPECT_THAT(stories.begin()->second.GetString(), HasSubstr("<Content>Spring &lt;sale&gt;</Content>"));
    // The bounds name the height of 792 before the width of 612, while the document content below
    // gives the same page as width 612 and height 792.
    EXPECT_THAT(context["spreads"].GetMap().begin()->second.GetString(), HasSubstr("Bounds=\"0 0 792 612\""));
    EXPECT_THAT(context["layoutindex"].GetString(), HasSubstr("<Document Name=\"Untitled-1\""));
    EXPECT_THAT(query["document_content"].GetString(),
                HasSubstr(R"("selection_context":"NoSelection","page_width":612,"page_height":792,)"));
    EXPECT_TRUE(fs::is_empty(TemporaryFolder())) << "the package and its unpacked files are gone";
    // The packet identifier is back at its "none" value, which shows that the finished export was
    // also let go in memory and not only on disk.
    EXPECT_EQ(assistant_->GetExportPacketId(), CreativeAssistantUtils::kNoExportPacket);
}

// Goes through the forms that "selection_context" can take: a plain string when there is no
// document or no selection, an object for one frame, and for several frames either a list or just
// a message.
TEST_F(ConversationTest, TheDocumentContentDescribesTheFirstPageAndTheSelection)
{
    EXPECT_EQ(assistant_->GetDocumentContent(),
              R"({"selection_context":"NoDocument","page_width":0,"page_height":0,"unit":"points",)"
              R"("document":"NoDocument"})");

    // The end of the answer, the same with nothing selected and with one frame selected. Without a
    // document the answer has "unit" in place of these three unit members.
    const std::string page = R"("page_width":612,"page_height":792,"page_dimension_unit":"points",)"
                             R"("user_preference_vertical_units":"points","user_preference_horizontal_units":"points",)"
                             R"("document":"activeDocument"})";
    IDocument* single = OpenDocument("One");
    EXPECT_EQ(assistant_->GetDocumentContent(), R"({"selection_context":"NoSelection",)" + page);
    SelectAll(*single);
    const std::string one = assistant_->GetDocumentContent();
    EXPECT_EQ(one, R"({"selection_context":{"object_type":"TextFrame","parent":"Spread"},)" + page);
    // The document goes first and the fixture's views after it. The next round then starts with
    // its own document in front and no selection left over.
    list_->CloseAll();
    views_.clear();

    // Ten and eleven lie on the two sides of the limit: up to ten frames are listed one by one,
    // from eleven on the answer holds the count and a message but no list to rely on.
    for (const int count : {10, 11}) {
        SelectAll(*OpenDocument("Many", count));
        const std::string content = assistant_->GetDocumentContent();
        JsonValue decoded;
        std::istringstream stream(content);
        std::string error;
        ASSERT_TRUE(fenlab::serialize::JsonDecode(decoded, stream, error, 500, 0, false)) << content;
        JsonValue& selection = decoded["selection_context"];
        EXPECT_TRUE(selection["multiple_selections"].GetBool()) << content;
        EXPECT_EQ(selection["selection_count"].GetInteger(), count) << content;
        if (count == 10) {
            ASSERT_EQ(selection["selections"].GetArray().size(), 10u) << content;
            // The index counts from zero, so the tenth entry carries 9.
            EXPECT_EQ(selection["selections"].MakeArray()[9]["index"].GetInteger(), 9);
        } else {
            EXPECT_EQ(selection["message"].GetString(), "Multiple selections found (11 objects)") << content;
        }
        list_->CloseAll();
        views_.clear();
    }
    // Asking changes nothing that the user could undo.
    IDocument* document = OpenDocument("Untouched");
    // Reading the page size, units and selection must not add an undo step. Otherwise a user who
    // merely sent a prompt would find an extra entry in the history.
    const auto history = FromSession<IUndoHistory>();
    const int32_t steps = history->GetUndoStepCount(GetUIDRef(document));
    (void)assistant_->GetDocumentContent();
    EXPECT_EQ(history->GetUndoStepCount(GetUIDRef(document)), steps);
}

// Checks what a caller can expect of the two output strings. Both are reused from call to call
// here, so a value left over from an earlier run would show.
TEST_F(ConversationTest, APlugInsScriptRunsInTheEngineMainAndItsFailureSaysWhy)
{
    const Utils<IOmbrelUtils> scripts;
    ASSERT_TRUE(scripts);
    ZqString result;
    ZqString error;
    EXPECT_EQ(scripts->RunScript("main", ZqString::Literal("6 * 7"), {}, result, error), kSuccess);
    EXPECT_EQ(result.GetUTF8String(), "42");
    EXPECT_NE(scripts->RunScript("main", ZqString::Literal("throw new Error('no')"), {}, result, error), kSuccess);
    EXPECT_THAT(error.GetUTF8String(), HasSubstr("no"));
    // The run before left "42" in this string. The failed script has to empty it, or a caller
    // might take the old result for the new one.
    EXPECT_EQ(result.GetUTF8String(), "");
    // An unknown engine name is an error with its own message; the script does not fall back to
    // the engine "main".
    EXPECT_NE(scripts->RunScript("other", ZqString::Literal("1"), {}, result, error), kSuccess);
    EXPECT_EQ(error.GetUTF8String(), "There is no script engine \"other\".");
}

// Tests the limit on the length of the whole context, not of the text in it. A context of exactly
// the limit passes, and one byte more gives an empty string.
TEST_F(ConversationTest, AContextOverTenMebibytesIsSentEmpty)
{
    // The context's length beyond the story's text, measured once: the limit is then met exactly and passed by one.
    IDocument* document = OpenDocument("x");
    assistant_->StartDocumentExport();
    // Taking off 1 removes the single x of the story. If the context for "x" had 5001 bytes, the
    // overhead would be 5000, and a text of length minus 5000 would give a context of exactly the
    // wanted length. This holds because an x takes one byte and needs no escape in XML or JSON.
    const size_t overhead = assistant_->WaitForDocumentExport().size() - 1;
    list_->Close(*document);
    views_.clear();

    for (const auto& [length, sent] : {std::pair{PredictionRequest::kLongestContext, true},
                                       std::pair{PredictionRequest::kLongestContext + 1, false}}) {
        OpenDocument(std::string(length - overhead, 'x'));
        assistant_->StartDocumentExport();
        const std::string context = assistant_->WaitForDocumentExport();
        EXPECT_EQ(context.size(), sent ? length : 0u) << length;
        // A context that is too long does not count as a failed export: the status is success in
        // both rounds, so the empty string is the only sign.
        EXPECT_EQ(assistant_->GetExportStatus(), kSuccess);
        list_->CloseAll();
        views_.clear();
    }
}

// Calls the gathering step directly on a folder made by hand, which allows files that a real
// export would hardly produce.
TEST_F(ConversationTest, TheDocumentContextTakesTheXmlFilesOfThePackagesFoldersAndTopLevel)
{
    const fs::path folder = profile_.Path() / "unpacked";
    // Dropped for the name are "mimetype" and "notes.txt", as templates "Mapping.xml" and
    // "Scripts.xml", and for lack of content "Empty.xml". "Inner.xml" is a folder, and the file in
    // it lies one level too deep. "readme.xml.bak" stays, because ".xml" may stand anywhere in the
    // name.
    const std::pair<const char*, const char*> kFiles[] = {
        {"layoutindex.xml", "<Document/>"},
        {"mimetype", "application/x"},
        {"Tags.xml", "<Tags/>"},
        {"notes.txt", "not xml"},
        {"Spreads/Spread_u1.xml", "<Spread/>"},
        {"Resources/Mapping.xml", "<Mapping/>"},
        {"Resources/Scripts.xml", "<Scripts/>"},
        {"Resources/Fonts.xml", "<Fonts/>"},
        {"Resources/Empty.xml", ""},
        {"Stories/readme.xml.bak", "<Story/>"},
        {"Spreads/Inner.xml/deeper.xml", "<x/>"},
    };
    for (const auto& [name, text] : kFiles) {
        // For a file at the top level the parent is the package folder itself, so this also
        // creates that folder. An ofstream does not create missing folders.
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text;
    }
    // The layout index is a plain string, while the other groups are objects keyed by file name. A
    // group without files is left out: there is no "master_spreads" here. Members come in
    // alphabetical order, whatever order the file system lists them in.
    EXPECT_EQ(
        AssistantDocumentContext::FromPackageFolder(TyFile(folder)),
        R"({"layoutindex":"<Document/>","resources":{"Fonts.xml":"<Fonts/>"},"root_files":{"Tags.xml":"<Tags/>"},)"
        R"("spreads":{"Spread_u1.xml":"<Spread/>"},"stories":{"readme.xml.bak":"<Story/>"}})")
        << "no templates, no empty file, no folder, and only the files that name \".xml\"";
}

// Starts a second export while the first is still running. The later one takes over the place the
// panel waits on, and the earlier one has to finish and clean up without calling its callback.
TEST_F(ConversationTest, EachExportOwnsWhatItWorksOnAndOnlyTheLatestAnswersThePanel)
{
    // The callbacks hold these by reference, so they are declared before any export starts and
    // live until the end of the test.
    std::vector<std::string> first;
    std::vector<std::string> second;
    assistant_->ExportDocumentContext([&](const std::string& context) { first.push_back(context); });
    EXPECT_THAT(first, ElementsAre("Error: No document is currently open.")) << "called at once, and let go";
    EXPECT_EQ(assistant_->GetExportPacketId(), CreativeAssistantUtils::kNoExportPacket);
    first.clear();

    IDocument* document = OpenDocument("Old text");
    assistant_->ExportDocumentContext([&](const std::string& context) { first.push_back(context); });
    // The new frame is added between the two exports, so their contents differ and the test can
    // tell which of them answered.
    FrameCommands::CreateFrame(DocumentModel::TargetLayer(*DocumentList::DataBaseOf(*document)), {0, 0, 50, 50},
                               IFrameContent::Kind::kText, ZqString::Literal("New text"));
    assistant_->ExportDocumentContext([&](const std::string& context) { second.push_back(context); });

    // Waits for the second export. The same text has to come back here and through the second
    // callback, which is compared below.
    const std::string latest = assistant_->WaitForDocumentExport();
    EXPECT_THAT(latest, HasSubstr("New text"));
    // The earlier export's completion, when it comes, answers nobody.
    loop_->RunUntil([] { return false; }, std::chrono::milliseconds(300));
    // The loop has been run for 300 milliseconds with a condition that is never met, which gives
    // the first export's late completion time to arrive. Without that wait an empty list would
    // prove little.
    EXPECT_TRUE(first.empty());
    EXPECT_THAT(second, ElementsAre(latest));
    // The result can be fetched once. After that the assistant answers as if no export had been
    // started, so an old context cannot slip into a later request.
    EXPECT_EQ(assistant_->WaitForDocumentExport(), "Error: No async TYML export was started.");
    // Both exports made temporary files, so this also covers the one whose result nobody received.
    EXPECT_TRUE(fs::is_empty(TemporaryFolder()));
}

// Separates three outcomes of reading an answer: a reply, an empty string, and an exception for a
// body in which no part can be found.
TEST_F(ConversationTest, AnswersOfAnyShapeGiveTheirRepliesOrTheFormatError)
{
    // An empty reply is expected when the part's JSON cannot be parsed, when its root is no
    // object, or when the text is empty. A service response that is no object gives the unknown
    // error instead. A tool call with an empty script is passed over and the text shown.
    const struct {
        const char* what;
        std::string body;
        std::string reply;
    } kCases[] = {
        {"a text", ServiceAnswer(R"({"response_text":"Done."})"),
         R"({"status":"support","content":"Done.","show_copy_button":"false"})"},
        {"read to the end without a boundary",
         Answer("output", R"({"data":{"service_response":{"response_text":"A"}}})", false),
         R"({"status":"support","content":"A","show_copy_button":"false"})"},
        {"a root that is no object", Answer("output", "[1,2]"), ""},
        {"not JSON", Answer("output", "{\"data\":"), ""},
        {"no reply object", Answer("output", R"({"data":{"service_response":"text"}})"),
         R"({"status":"support","content":"I encountered an unknown error while processing your request. Please try again.","show_copy_button":"false"})"},
        {"a tool without a script", ServiceAnswer(R"({"response_text":"T","tool_execution":{"args":{"script":""}}})"),
         R"({"status":"support","content":"T","show_copy_button":"false"})"},
        {"an empty text", ServiceAnswer(R"({"response_text":""})"), ""},
        {"a repeated part: the first counts",
         ServiceAnswer(R"({"response_text":"First"})") + ServiceAnswer(R"({"response_text":"Second"})"),
         R"({"status":"support","content":"First","show_copy_button":"false"})"},
        {"quotes in the text", ServiceAnswer(R"({"response_text":"say \"x\"\n"})"),
         R"({"status":"support","content":"say \"x\"\n","show_copy_button":"false"})"},
    };
    for (const auto& test : kCases)
        EXPECT_EQ(assistant_->ParseServiceResponse(test.body, false), test.reply) << test.what;

    // The first body has no part at all. The second has the header but no blank line after it, so
    // it is not known where the content starts.
    for (const std::string& body : std::vector<std::string>{
             "no part at all", "Content-Disposition: form-data; name=\"output\"\r\n{\"data\":{}}"}) {
        EXPECT_THROW(
            {
                try {
                    (void)assistant_->ParseServiceResponse(body, true);
                } catch (const std::runtime_error& error) {
                    // The message is checked here and the exception thrown again, since
                    // EXPECT_THROW checks the type but not the text.
                    EXPECT_STREQ(error.what(), "Invalid multipart response format");
                    throw;
                }
            },
            std::runtime_error);
    }
}

// The three identifiers follow different rules. The first conversation identifier stays, a query
// identifier is replaced only by a text, and the URI stays when it is absent but is emptied by an
// empty string. The quotes in the values show that they are escaped when sent.
TEST_F(ConversationTest, TheServicesIdentifiersAreKeptAsTheRulesSayAndSentEscaped)
{
    assistant_->ParseServiceResponse(
        ServiceAnswer(
            R"({"response_text":"A","conversation_id":"c\"1","query_id":"q1","chs_genai_conversations_uri":"uri/\"x\""})"),
        true);
    // The escape is removed on reading, so the assistant keeps the bare quote and has to add the
    // escape again for the request.
    EXPECT_EQ(assistant_->GetConversationId(), "c\"1");
    EXPECT_EQ(assistant_->GetConversationsUri(), "uri/\"x\"");
    assistant_->ParseServiceResponse(ServiceAnswer(R"({"response_text":"B","conversation_id":"c2","query_id":7})"),
                                     true);
    EXPECT_EQ(assistant_->GetConversationId(), "c\"1") << "a conversation keeps its identifier";
    EXPECT_EQ(assistant_->GetQueryId(), "q1") << "a query identifier that is no text is passed over";
    EXPECT_EQ(assistant_->GetConversationsUri(), "uri/\"x\"") << "absent: kept";

    // A request carries them escaped, and stays JSON; the service reads them back as they were.
    JsonValue sent;
    {
        assistant_->SetServiceSettings(
            {Url("/services/session/create"), "the-key", server_.Port(), Url("/services/v2/predict"), "engine-1"});
        assistant_->ProcessPrompt("Hi", "user");
        // Index 0, because the answers parsed above contain no tool call and so sent nothing to
        // the service.
        sent = QueryRequest(Sent("/services/v2/predict").at(0));
    }
    EXPECT_EQ(sent["conversation_id"].GetString(), "c\"1");
    EXPECT_EQ(sent["chs_genai_conversations_uri"].GetString(), "uri/\"x\"");

    assistant_->ParseServiceResponse(ServiceAnswer(R"({"response_text":"C","chs_genai_conversations_uri":""})"), true);
    EXPECT_EQ(assistant_->GetConversationsUri(), "") << "empty: emptied";
    assistant_->ProcessPrompt("Hi", "user");
    // An empty URI is not sent as an empty string; the member is missing from the request.
    EXPECT_THAT(RequestJson(Sent("/services/v2/predict").at(1)), Not(HasSubstr("chs_genai_conversations_uri")));
}

// The conversation identifier comes from the service and becomes part of a file name. One that
// contains a path separator, or is "..", must not open a log at all.
TEST_F(ConversationTest, AConversationIdentifierThatIsNoFileNameWritesNoLogOutsideTheFolder)
{
    for (const char* id : {"../../outside", "a/b", ".."}) {
        // A conversation keeps its first identifier, so without clearing, the second and third
        // values would be ignored and not tested.
        assistant_->ClearConversation();
        assistant_->ParseServiceResponse(
            ServiceAnswer(std::string(R"({"response_text":"A","conversation_id":")") + id + "\"}"), true);
        EXPECT_FALSE(assistant_->GetLog().IsOpen()) << id;
    }
    EXPECT_FALSE(fs::exists(profile_.Path() / "outside.log"));
    // Counts the regular files in the whole profile, which also finds a log in an unexpected
    // place. Folders do not count, since the log folder itself may exist.
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(profile_.Path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 0u);
}

// A prediction that fails gives the general error reply in the panel's usual form. A session that
// cannot be created gives a different object, with "error" and "type" members.
TEST_F(ConversationTest, FailuresOfTheServiceGiveTheUnknownErrorReplyWithoutACopyButton)
{
    const std::string unknown =
        R"({"status":"support","content":"I encountered an unknown error while processing your request. Please try again.","show_copy_button":"false"})";
    // The service's address is wrong: the request never completes.
    assistant_->SetServiceSettings({Url("/services/session/create"), "the-key", server_.Port(), Url("/nowhere"), "e"});
    EXPECT_EQ(assistant_->ProcessPrompt("Hello", "user"), unknown);
    // No address at all.
    assistant_->SetServiceSettings({Url("/services/session/create"), "the-key", server_.Port(), "", "e"});
    EXPECT_EQ(assistant_->ProcessPrompt("Hello", "user"), unknown);

    // Nobody is signed in: no session, and nothing is sent.
    identity_.Reset();
    // The session from the first prompt would still be valid. Clearing drops it, so the next
    // prompt has to create one and fails for lack of a signed-in user.
    assistant_->ClearConversation();
    const size_t before = server_.Requests().size();
    testing::internal::CaptureStderr();
    EXPECT_EQ(assistant_->ProcessPrompt("Hello", "user"),
              R"({"error": "Failed to create Oraku session", "type": "session_creation_failed"})");
    (void)testing::internal::GetCapturedStderr();
    // Compares the number of requests to any target: not even the request for a session goes out
    // without a user.
    EXPECT_EQ(server_.Requests().size(), before);
}

// The local setup is on only for a cookie that holds an object with the boolean true. The other
// values leave it off, and they print a message only when the cookie has no usable boolean.
TEST_F(ConversationTest, TheLocalSetupTalksToTheDevelopmentServerAsTheCookieSays)
{
    CookiesManager& cookies = *CookiesManager::GetInstance();
    // No cookie and an explicit false are normal and stay silent. The string "true" and an array
    // are reported with the cookie's own text, so the expected messages repeat it exactly.
    const struct {
        const char* cookie;
        bool local;
        const char* error;
    } kCookies[] = {
        {nullptr, false, ""},
        {R"({"LocalSetup": true})", true, ""},
        {R"({"LocalSetup": false})", false, ""},
        {R"({"LocalSetup": "true"})", false,
         "LocalSetup key not found or not a boolean in cookie: {\"LocalSetup\": \"true\"}\n"},
        {"[true]", false, "LocalSetup key not found or not a boolean in cookie: [true]\n"},
    };
    for (const auto& test : kCookies) {
        // The first row sets no cookie and therefore needs this to start without one; the others
        // replace what the previous row set.
        cookies.ClearCookies();
        if (test.cookie)
            cookies.SetCookieValue(59, test.cookie);
        // Googletest can capture stderr once at a time, so this has to be paired with
        // GetCapturedStderr before the next row starts another capture.
        testing::internal::CaptureStderr();
        EXPECT_EQ(assistant_->IsLocalSetup(), test.local) << (test.cookie ? test.cookie : "none");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), test.error);
    }
    cookies.SetCookieValue(59, "not json");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(assistant_->IsLocalSetup());
    // Only the start is compared, because the parser's own error text follows it.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("Error parsing cookie JSON 'not json': "));

    // The development server answers in the local form, which the assistant reads.
    cookies.SetCookieValue(59, R"({"LocalSetup": true})");
    EXPECT_EQ(assistant_->ProcessPrompt("Hello", "user"), kHello);
    // With the local setup the paths differ from those of the service, while the reply to the
    // panel stays the same. The last check makes sure that the usual address is not used as well.
    EXPECT_EQ(Sent("/session/create").size(), 1u);
    EXPECT_EQ(Sent("/v2/process").size(), 1u);
    EXPECT_TRUE(Sent("/services/v2/predict").empty());
}

// One feedback gives two events: one with the rating and the comments, one for the way the form
// was closed. Values that are missing become "thumbsup" and "cancel", as the last row shows.
TEST_F(ConversationTest, TheFeedbackGivesTwoUsageEvents)
{
    const struct {
        const char* feedback;
        const char* close;
        const char* subtype;
        const char* closed;
        const char* view;
    } kCases[] = {
        {"dislike", "submit", "thumbsdown", "submit", "Thumbs Down"},
        {"like", "cancel", "thumbsup", "cancel", "Thumbs Up"},
        {"", "", "thumbsup", "cancel", "Thumbs Up"},
    };
    for (const auto& test : kCases) {
        // Each round expects exactly two events, so those of the previous round have to go first.
        SDMUsageLoggingManager::GetInstance().Clear();
        assistant_->SendFeedbackAnalytics(test.feedback, "Inaccurate", "Too long", "Make a flyer", "Done.", test.close);
        const auto events = LoggedEvents();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].GetCategory(), "Agentic");
        EXPECT_EQ(events[0].GetSubcategory(), "Feedback");
        EXPECT_EQ(events[0].GetType(), "click");
        EXPECT_EQ(events[0].GetWorkflow(), test.subtype);
        // The pairs are compared in order. The comments are one string of JSON with its members in
        // alphabetical order, and the document identifier is present but empty, as no document is
        // open.
        EXPECT_THAT(events[0].GetData(),
                    ElementsAre(Pair("event.category", "DESKTOP"),
                                Pair("custom.feedback_comments",
                                     R"({"custom.ai_response":"Done.","custom.options_string":"Inaccurate",)"
                                     R"("custom.text_feedback":"Too long","custom.user_prompt":"Make a flyer"})"),
                                Pair("event.context_guid", "")));
        EXPECT_EQ(events[1].GetWorkflow(), test.closed);
        EXPECT_THAT(events[1].GetData(), ElementsAre(Pair("event.category", "DESKTOP"), Pair("ui.view_type", test.view),
                                                     Pair("event.context_guid", "")));
    }
}

// Feeds the parser with damaged, deeply nested and very large answers. Wrong kinds of value must
// lead to one of the known replies or to the format error, and must not be kept as identifiers.
TEST_F(ConversationTest, BadAnswersGiveTheirRepliesWithoutACrash)
{
    const std::string unknown =
        R"({"status":"support","content":"I encountered an unknown error while processing your request. Please try again.","show_copy_button":"false"})";
    // A reader that calls itself for every nested array would use up its stack at a depth of
    // 100000. The case expects an empty reply, as for other JSON that cannot be used.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // 12 << 20 is 12582912 characters. The text has to come back complete, and as a body without a
    // part it has to end in the format error.
    const std::string huge(12 << 20, 'x');
    // The case with the huge boundary opens with a delimiter line of more than 8388608 characters
    // that is not used again; the part after it, with its own delimiter, is still found and read.
    const struct {
        const char* what;
        std::string body;
        std::string reply; // "throws" for the format error
    } kCases[] = {
        {"no boundary at all",
         R"(Content-Disposition: form-data; name="output")"
         "\r\n\r\n"
         R"({"data":1})",
         unknown},
        {"only closing boundaries", "--Boundary_1--\r\n--Boundary_1--\r\n", "throws"},
        {"a boundary and nothing after the headers", "--Boundary_1\r\nContent-Disposition: form-data; name=\"output\"",
         "throws"},
        {"a deep array", Answer("output", deep), ""},
        {"a number", Answer("output", "12"), ""},
        {"a string", Answer("output", "\"text\""), ""},
        {"null", Answer("output", "null"), ""},
        {"a reply object of the wrong kind", Answer("output", R"({"data":{"service_response":[1]}})"), unknown},
        {"a text of the wrong kind", ServiceAnswer(R"({"response_text":{"a":1}})"), unknown},
        {"identifiers of the wrong kind", ServiceAnswer(R"({"response_text":"T","conversation_id":[],"query_id":{}})"),
         R"({"status":"support","content":"T","show_copy_button":"false"})"},
        {"a tool of the wrong kind", ServiceAnswer(R"({"response_text":"T","tool_execution":"run"})"),
         R"({"status":"support","content":"T","show_copy_button":"false"})"},
        {"a huge text", ServiceAnswer(R"({"response_text":")" + huge + "\"}"),
         R"({"status":"support","content":")" + huge + R"(","show_copy_button":"false"})"},
        {"a huge boundary", "--" + std::string(8 << 20, 'a') + "\r\n" + ServiceAnswer(R"({"response_text":"B"})"),
         R"({"status":"support","content":"B","show_copy_button":"false"})"},
        {"a huge body without a part", huge, "throws"},
    };
    for (const auto& test : kCases) {
        if (test.reply == "throws") {
            EXPECT_THROW((void)assistant_->ParseServiceResponse(test.body, false), std::runtime_error) << test.what;
            continue;
        }
        EXPECT_EQ(assistant_->ParseServiceResponse(test.body, false), test.reply) << test.what;
    }
    // The case with an array and an object in place of identifiers must not have stored anything.
    EXPECT_EQ(assistant_->GetConversationId(), "");
    EXPECT_EQ(assistant_->GetQueryId(), "");
}

// The log is a side matter: when it cannot be opened, the prompt still gets its normal reply and
// the conversation its identifier. The lines stay in memory and are not written to some other
// place.
TEST_F(ConversationTest, ALogFolderThatCannotBeWrittenLeavesTheConversationGoingAndWritesNothingElsewhere)
{
    // A file where the folder should be: neither the folder nor a log in it can be made.
    const fs::path folder = LogFolder();
    // Removes the folder if it exists and does nothing otherwise. The next line makes sure that
    // the parent exists, since the blocking file could not be created without it.
    fs::remove_all(folder);
    fs::create_directories(folder.parent_path());
    std::ofstream(folder) << "in the way";
    testing::internal::CaptureStderr();
    EXPECT_EQ(assistant_->ProcessPrompt("Hello", "user"), kHello);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("ERROR: Failed to open log file for writing: "));
    // The identifier is what would have opened the log, so it is set even though the opening
    // failed.
    EXPECT_EQ(assistant_->GetConversationId(), "conversation-1");
    EXPECT_FALSE(assistant_->GetLog().IsOpen());
    EXPECT_FALSE(assistant_->GetLog().GetPendingLines().empty()) << "kept for a log that can be opened";
    EXPECT_EQ(ReadFile(folder), "in the way");
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(profile_.Path()))
        files += entry.is_regular_file() ? 1 : 0;
    // The one file is the blocker written above, whose content was just found unchanged.
    EXPECT_EQ(files, 1u);
}

// JSON strings have to be valid UTF-8. A file whose content or name is not gets left out by
// itself; one such file must not spoil the whole context.
TEST_F(ConversationTest, APackageFileThatIsNotTextLosesOnlyItselfFromTheContext)
{
    const fs::path folder = profile_.Path() / "unpacked";
    // The first story has a two-byte character and stays. The second has bytes in its content that
    // are invalid in UTF-8, the third has one in its name.
    const std::pair<std::string, std::string> kFiles[] = {
        {"layoutindex.xml", "<Document/>"},
        {"Stories/Story_a.xml", "<Story>é</Story>"},
        {"Stories/Story_b.xml", "<Story>\xff\xfe</Story>"},
        {"Stories/Story_\xff.xml", "<Story/>"},
        {"Spreads/Spread_u1.xml", "<Spread/>"},
    };
    for (const auto& [name, text] : kFiles) {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    EXPECT_EQ(AssistantDocumentContext::FromPackageFolder(TyFile(folder)),
              R"({"layoutindex":"<Document/>","spreads":{"Spread_u1.xml":"<Spread/>"},)"
              R"("stories":{"Story_a.xml":"<Story>é</Story>"}})");
}

// The two events find their document in different ways, and with one open document both have to
// arrive at the same identifier.
TEST_F(ConversationTest, UsageEventsNameTheDocumentInFront)
{
    IDocument* document = OpenDocument("Any");
    const InterfacePtr<IDataBasePrivate> database(document);
    ASSERT_TRUE(database);
    const std::string guid = database->GetDocumentIdentifier();
    ASSERT_FALSE(guid.empty());
    // Empties the log after the document is open, so that the count below covers just the two
    // events logged next.
    SDMUsageLoggingManager::GetInstance().Clear();
    // One event that names the document in front, one that names the document of the view in front.
    assistant_->LogPromptInitiated("How do I start", "user");
    assistant_->LogChatPanelClosed();
    const auto events = LoggedEvents();
    ASSERT_EQ(events.size(), 2u);
    // The identifier is expected as the last pair of both events, as in the feedback events above.
    for (const auto& event : events)
        EXPECT_THAT(event.GetData().back(), Pair("event.context_guid", guid));
}

namespace {

constexpr char kUnknownErrorReply[] =
    R"({"status":"support","content":"I encountered an unknown error while processing your request. Please try again.","show_copy_button":"false"})";

/// The page items of the document's first spread.
UIDList PageItems(IDocument& document)
{
    IDataBase& dataBase = *DocumentList::DataBaseOf(document);
    UIDList items(&dataBase);
    DocumentModel::ForEachPageItem(DocumentModel::FirstSpread(dataBase),
                                   [&](const UIDRef& item) { items.Append(item.GetUID()); });
    return items;
}

// Gives the bounds in the order in which the items are walked. Comparing two such lists notices a
// moved frame as well as a missing or added one, since the lengths would differ.
std::vector<ZqRect> BoundsOfItems(IDocument& document)
{
    std::vector<ZqRect> bounds;
    const UIDList items = PageItems(document);
    for (int32_t i = 0; i < items.Length(); ++i)
        bounds.push_back(InterfacePtr<IPageItemGeometry>(items.GetRef(i))->GetBoundingBox());
    return bounds;
}

/// The boundary that a request's content type names.
std::string BoundaryOf(const AssistantServer::Request& request)
{
    // A request without a content type, or with one that names no boundary, gives an empty string.
    // The caller's check of the prefix then fails with a clear message.
    const std::string type = request.Header("content-type").value_or("");
    const size_t at = type.find("boundary=");
    return at == std::string::npos ? std::string() : type.substr(at + 9);
}

} // namespace

// Follows a script that needs approval through its whole life: held back, run on approval,
// recorded as one undo step, reported to the service and dropped.
TEST_F(ConversationTest, AnApprovedScriptRunsAsOneUndoStepAndTheServiceHearsHowItWent)
{
    IDocument* document = OpenDocument("Words", 3);
    const auto history = FromSession<IUndoHistory>();
    const int32_t steps = history->GetUndoStepCount(GetUIDRef(document));

    // Deleting asks first: nothing runs and nothing more is sent until the person approves.
    const std::string script = "var items = app.activeDocument.pageItems;\n"
                               "var count = items.length;\n"
                               "for (var i = count - 1; i >= 0; i--) items.item(i).remove();\n"
                               "'Deleted ' + count + ' page items.';";
    EXPECT_EQ(assistant_->ProcessPrompt("Delete every frame", "user"),
              R"({"status":"approval_required","content":"This action may delete some content. Are you sure you )"
              R"(want to proceed?","script":")"
                  + AssistantText::EscapeJsonString(script) + R"(","show_copy_button":"false"})");
    EXPECT_EQ(assistant_->GetPendingScript(), script);
    // The frames are still there and the service has had one request, so the approval reply came
    // before any effect.
    EXPECT_EQ(PageItems(*document).Length(), 3);
    EXPECT_EQ(Sent("/services/v2/predict").size(), 1u);

    EXPECT_EQ(assistant_->ApproveScript(),
              R"({"status":"support","content":"Done. Script executed successfully. Result: Deleted 3 page items.",)"
              R"("show_copy_button":"false"})");
    EXPECT_EQ(assistant_->GetPendingScript(), "");
    EXPECT_EQ(PageItems(*document).Length(), 0);
    // Three removals add one step, not three, which is what makes the single undo at the end
    // enough.
    ASSERT_EQ(history->GetUndoStepCount(GetUIDRef(document)), steps + 1);
    EXPECT_EQ(history->GetUndoStepName(0, GetUIDRef(document)).GetUTF8String(), "Run Script");

    const auto predictions = Sent("/services/v2/predict");
    ASSERT_EQ(predictions.size(), 2u);
    const AssistantServer::Request& response = predictions[1];
    const std::string boundary = BoundaryOf(response);
    ASSERT_TRUE(boundary.starts_with("----formdata-boundary-")) << boundary;
    // The 22 is the length of the prefix "----formdata-boundary-"; what follows may contain digits
    // only. Prompts use a fixed boundary, so the two kinds of request differ here.
    EXPECT_EQ(boundary.find_first_not_of("0123456789", 22), std::string::npos) << boundary;
    EXPECT_EQ(response.Header("x-session-id"), "session-1");
    EXPECT_EQ(response.Header("authorization"), std::string("Bearer ") + kToken);
    // A tool response has no query and no document content. It names the call it answers, and on
    // success its error is the string "null", not a JSON null. The members are compared with their
    // spacing, which differs from that of a prompt.
    const std::string expected =
        PredictionJson("\"conversation_id\": \"conversation-1\",\n"
                       "\"query_id\": \"query-1\",\n"
                       "\"tool_response\": {\n"
                       "\"tool_name\": \"generate_script\",\n"
                       "\"response_data\": {\n"
                       "\"success\": true,\n"
                       "\"execution_result\": \"Script executed successfully. Result: Deleted 3 page "
                       "items.\",\n"
                       "\"error\": \"null\",\n"
                       "\"execution_time_ms\": 1500\n"
                       "},\n"
                       "\"tool_call_id\": \"tool-call-1\"\n"
                       "},\n"
                       "\"asset_id\": \"guid-7\",\n"
                       "\"user_auth_token\": \"secret-token-42\",\n"
                       "\"app_type\": \"tessary\"\n")
        + "\n";
    EXPECT_EQ(response.body, "--" + boundary
                                 + "\r\nContent-Disposition: form-data; name=\"contentAnalyzerRequests\""
                                   "\r\n\r\n"
                                 + expected + "\r\n--" + boundary + "--\r\n");

    // Once run, the script is gone: approving again runs nothing and sends nothing.
    EXPECT_EQ(
        assistant_->ApproveScript(),
        R"({"status":"support","content":"Error: No pending script found to execute.","show_copy_button":"false"})");
    // Still the prompt and one tool response, so the second approval did not reach the service.
    EXPECT_EQ(Sent("/services/v2/predict").size(), 2u);

    // The whole script is one step: undoing it brings every frame back.
    history->Undo(1, GetUIDRef(document));
    EXPECT_EQ(PageItems(*document).Length(), 3);
}

// Both scripts change the document before they throw. The changes have to be undone completely,
// and the service has to learn the reason, whether or not the script had waited for approval.
TEST_F(ConversationTest, AScriptThatFailsIsTakenBackAndTheServiceHearsWhy)
{
    IDocument* document = OpenDocument("Words", 2);
    const std::vector<ZqRect> before = BoundsOfItems(*document);
    const auto history = FromSession<IUndoHistory>();
    const int32_t steps = history->GetUndoStepCount(GetUIDRef(document));

    const struct {
        const char* prompt;
        bool approved;
        const char* toolCall;
        const char* error;
    } cases[] = {
        // Needs no approval: runs at once, moves every frame and then throws.
        {"Nudge the frames along the guides", false, "tool-call-2", "The guides to nudge along are missing."},
        // Runs once the person approves it, deletes every frame and then throws.
        {"Delete the frames along the guides", true, "tool-call-6", "There are no guides to delete along."},
    };
    // The rows share one document, so a first row that was not fully taken back would also break
    // the second.
    for (const auto& [prompt, approved, toolCall, error] : cases) {
        SCOPED_TRACE(prompt);
        const size_t sent = Sent("/services/v2/predict").size();
        std::string reply = assistant_->ProcessPrompt(prompt, "user");
        if (approved) {
            EXPECT_THAT(reply, HasSubstr(R"("status":"approval_required")"));
            EXPECT_EQ(PageItems(*document).Length(), 2);
            reply = assistant_->ApproveScript();
            EXPECT_EQ(assistant_->GetPendingScript(), "");
        }
        EXPECT_THAT(reply, HasSubstr(R"("content":"The script did not work, so nothing was changed: )"));
        EXPECT_THAT(reply, HasSubstr(error));
        // The first script moved the frames and the second deleted them; comparing the bounds
        // covers both. The undo count on the next line shows that the failed run leaves no step
        // behind that the user could undo.
        EXPECT_EQ(BoundsOfItems(*document), before);
        EXPECT_EQ(history->GetUndoStepCount(GetUIDRef(document)), steps);

        const auto predictions = Sent("/services/v2/predict");
        // Two more requests per row: the prompt and the tool response. For the approved script the
        // second one is sent by ApproveScript.
        ASSERT_EQ(predictions.size(), sent + 2);
        JsonValue request = QueryRequest(predictions.back());
        JsonValue response = request["tool_response"]["response_data"];
        EXPECT_FALSE(response["success"].GetBool());
        EXPECT_EQ(response["execution_result"].GetString(), "Script execution failed in Tessary with error code: 1");
        EXPECT_THAT(response["error"].GetString(), HasSubstr(error));
        // The same 1500 as for the script that succeeded. The time in the result of
        // ExecuteToolCall varies, so that test checks just its digits.
        EXPECT_EQ(response["execution_time_ms"].GetInteger(), 1500);
        EXPECT_EQ(request["tool_response"]["tool_call_id"].GetString(), toolCall);
    }
}

// Covers the moment at which a pending script is let go. It has to be gone before the outcome is
// sent, so that a new script in the answer is kept and a failed request cannot make the old one
// run again.
TEST_F(ConversationTest, AFollowUpScriptWaitsForItsOwnApprovalAndAFailedToolResponseRunsNothingTwice)
{
    // The service answers the first step's outcome with a second script to approve: it is kept.
    EXPECT_THAT(assistant_->ProcessPrompt("Do this in two steps", "user"), HasSubstr("approval_required"));
    EXPECT_THAT(assistant_->ApproveScript(), HasSubstr(R"("script":"'Second step done.';")"));
    // The answer to the first outcome set this. If the pending script were emptied after reading
    // the answer, the second step would be lost.
    EXPECT_EQ(assistant_->GetPendingScript(), "'Second step done.';");
    EXPECT_THAT(RequestJson(Sent("/services/v2/predict").at(1)),
                HasSubstr("\"execution_result\": \"Script executed successfully. Result: First step done.\",\n"));
    EXPECT_THAT(assistant_->ApproveScript(),
                HasSubstr("Done. Script executed successfully. Result: Second step done."));

    // A tool response that gets no answer: the script ran once, the panel hears of an error, and approving again
    // does not run it a second time.
    IDocument* document = OpenDocument("Words", 2);
    EXPECT_THAT(assistant_->ProcessPrompt("Remove the frames", "user"), HasSubstr("approval_required"));
    // The address is broken only after the script has arrived, so the prompt succeeds and just the
    // tool response fails.
    assistant_->SetServiceSettings({Url("/services/session/create"), "the-key", server_.Port(), Url("/nowhere"), "e"});
    EXPECT_EQ(assistant_->ApproveScript(), kUnknownErrorReply);
    // The script itself succeeded, so its deletion stays although the panel is told of an error.
    EXPECT_EQ(PageItems(*document).Length(), 0);
    const size_t sent = server_.Requests().size();
    EXPECT_THAT(assistant_->ApproveScript(), HasSubstr("Error: No pending script found to execute."));
    EXPECT_EQ(server_.Requests().size(), sent);
}

// A rejection is an ordinary prompt with a fixed sentence. The service learns of it as a query and
// not as a tool response, and the panel shows its answer.
TEST_F(ConversationTest, RejectingAScriptDropsItAndTellsTheServiceAsAPrompt)
{
    IDocument* document = OpenDocument("Words", 2);
    EXPECT_THAT(assistant_->ProcessPrompt("Delete every frame", "user"), HasSubstr("approval_required"));
    EXPECT_EQ(assistant_->RejectScript(), kHello);
    EXPECT_EQ(assistant_->GetPendingScript(), "");
    EXPECT_EQ(PageItems(*document).Length(), 2);
    JsonValue rejection = QueryRequest(Sent("/services/v2/predict").at(1));
    EXPECT_EQ(rejection["query"].GetString(),
              "The user has rejected the script generated and doesn't want to execute the destructive operation.");
    // With nothing pending the rejection still goes to the service.
    EXPECT_EQ(assistant_->RejectScript(), kHello);
    // The three are the first prompt and the two rejections.
    EXPECT_EQ(Sent("/services/v2/predict").size(), 3u);
}

// Runs tool calls from unreadable JSON to endless loops against one document. Failures after a
// move have to put the frame back, which is checked after each row.
TEST_F(ConversationTest, ToolCallsOfAnyShapeGiveTheirResultsAndLeaveTheDocumentAsItWasOnFailure)
{
    IDocument* document = OpenDocument("Words", 2);
    const std::vector<ZqRect> before = BoundsOfItems(*document);
    // The row with the endless loop ends through this limit, with its own error code. Without a
    // limit short enough the test would hang or take long.
    MainScriptEngineKeeper::Obtain()->SetTimeLimit(std::chrono::milliseconds(300));
    // A script call that moves the first frame and then does what `rest` says.
    const auto moveThen = [](const std::string& rest) {
        return std::string(R"({"tool_name":"generate_script","args":{"script":")")
               + "app.activeDocument.pageItems.item(0).move(undefined, [5, 5]);" + rest + "\"}}";
    };
    // In the expected reply T stands for the time and * for the error text, as both can differ
    // from run to run. The loop below puts the same marks into the real reply before comparing.
    struct Row {
        std::string call;
        std::string reply; // with the time as "T"
    };
    // The arguments are looked at before the tool's name: "anything" runs because it has a script,
    // and a name is reported as unknown when the script is missing or no text. Calls refused
    // before running give a time of 0. An empty result changes the success text. The codes tell a
    // thrown error, a missing item, the time limit and a syntax error apart.
    const Row rows[] = {
        {"", R"({"success":false,"result":"","error":"Failed to parse tool call JSON","execution_time_ms":0})"},
        {"not json", R"({"success":false,"result":"","error":"Failed to parse tool call JSON","execution_time_ms":0})"},
        {"[1, 2]", R"({"success":false,"result":"","error":"Failed to parse tool call JSON","execution_time_ms":0})"},
        {std::string(100000, '['),
         R"({"success":false,"result":"","error":"Failed to parse tool call JSON","execution_time_ms":0})"},
        {R"({"tool_name":"generate_script"})",
         R"({"success":false,"result":"","error":"Missing or invalid args","execution_time_ms":0})"},
        {R"({"tool_name":"generate_script","args":"x"})",
         R"({"success":false,"result":"","error":"Missing or invalid args","execution_time_ms":0})"},
        {R"({"tool_name":"say \"hi\"","args":{}})",
         R"({"success":false,"result":"","error":"Unknown tool_name: say \"hi\"","execution_time_ms":0})"},
        {R"({"tool_name":7,"args":{"script":5}})",
         R"({"success":false,"result":"","error":"Unknown tool_name: ","execution_time_ms":0})"},
        {R"({"tool_name":"generate_script","args":{"script":"6 * 7"}})",
         R"({"success":true,"result":"Script executed successfully. Result: 42","error":"","execution_time_ms":T})"},
        {R"({"tool_name":"anything","args":{"script":"''"}})",
         R"({"success":true,"result":"Script executed successfully in Tessary","error":"","execution_time_ms":T})"},
        {R"({"tool_name":"generate_script","args":{"script":"doDataMerge"}})",
         R"({"success":false,"result":"Script execution failed with error code: 1","error":"*","execution_time_ms":T})"},
        {moveThen("throw new Error('no')"),
         R"({"success":false,"result":"Script execution failed with error code: 1","error":"*","execution_time_ms":T})"},
        {moveThen("app.activeDocument.pageItems.item(9).move([0, 0])"),
         R"({"success":false,"result":"Script execution failed with error code: 41","error":"*","execution_time_ms":T})"},
        {moveThen("for (;;) {}"),
         R"({"success":false,"result":"Script execution failed with error code: 33","error":"*","execution_time_ms":T})"},
        {moveThen("var = ;"),
         R"({"success":false,"result":"Script execution failed with error code: 8","error":"*","execution_time_ms":T})"},
    };
    for (const Row& row : rows) {
        std::string reply = assistant_->ExecuteToolCall(row.call);
        std::string expected = row.reply;
        // The time and the engine's own error text vary; their places must still be there.
        if (const size_t at = expected.find(R"("execution_time_ms":T})"); at != std::string::npos) {
            const size_t time = reply.rfind(R"(,"execution_time_ms":)");
            ASSERT_NE(time, std::string::npos) << reply;
            EXPECT_TRUE(reply.ends_with("}")) << reply;
            // The 21 is the length of ,"execution_time_ms": and 22 adds the closing brace. For a
            // reply that ends in ,"execution_time_ms":12} this leaves "12".
            const std::string digits = reply.substr(time + 21, reply.size() - time - 22);
            EXPECT_FALSE(digits.empty()) << reply;
            EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << reply;
            reply = reply.substr(0, time + 21) + "T}";
        }
        if (const size_t star = expected.find(R"("error":"*")"); star != std::string::npos) {
            const size_t start = reply.find(R"("error":")");
            const size_t end = reply.find(R"(","execution_time_ms")");
            // The 9 is the length of "error":" with its quotes. The end has to lie beyond it, so a
            // failure with an empty error text does not pass as a match for the star.
            ASSERT_TRUE(start != std::string::npos && end != std::string::npos && end > start + 9) << reply;
            reply = reply.substr(0, start + 9) + "*" + reply.substr(end);
        }
        // The message shows the first 200 characters, since one of the calls is 100000 brackets
        // long.
        EXPECT_EQ(reply, expected) << row.call.substr(0, 200);
        EXPECT_EQ(BoundsOfItems(*document), before) << row.call.substr(0, 200);
    }
    EXPECT_EQ(PageItems(*document).Length(), 2);
}

// The list of uploaded files outlives the prompt that brought it, and a tool call may replace it.
// These calls have no script to run, yet their file paths still count.
TEST_F(ConversationTest, AToolCallsAttachedFilesReplaceThePromptsOnlyWhenGivenAsAnArray)
{
    (void)assistant_->ProcessPrompt(R"({"text": "Hi", "attachments": [{"actualFilePath": "/a.csv"}]})", "user");
    (void)assistant_->ExecuteToolCall(R"({"tool_name":"generate_script","args":{},"attached_file_paths":"/b.csv"})");
    // The call gave a string and not an array, so the file of the prompt stays.
    EXPECT_THAT(assistant_->GetUploadedFiles(), ElementsAre("/a.csv"));
    (void)assistant_->ExecuteToolCall(
        R"({"tool_name":"generate_script","args":{},"attached_file_paths":["/c.csv", 3, "/d.txt"]})");
    // The number between the two paths is skipped; the array replaces the old list and is not
    // added to it.
    EXPECT_THAT(assistant_->GetUploadedFiles(), ElementsAre("/c.csv", "/d.txt"));
    (void)assistant_->ExecuteToolCall(R"({"tool_name":"generate_script","args":{},"attached_file_paths":[]})");
    // An empty array counts as given: it empties the list, unlike a missing or unusable value.
    EXPECT_TRUE(assistant_->GetUploadedFiles().empty());
}

// The script in this answer runs while the answer is being read, and its outcome is sent at once.
// The identifiers therefore have to be stored before the script runs, or the request would lack
// them.
TEST_F(ConversationTest, TheServicesIdentifiersStayInsideTheirStringsInAToolResponse)
{
    // No session yet: the service refuses the tool response, which leaves the reading of its answer to fail.
    EXPECT_THROW(
        (void)assistant_->ParseServiceResponse(
            ServiceAnswer(R"({"conversation_id":"c\"1","query_id":"q\\2","chs_genai_conversations_uri":"u\"4",)"
                          R"("tool_execution":{"tool_call_id":"t\"3","args":{"script":"'x'"}}})"),
            true),
        std::runtime_error);
    const auto sent = Sent("/services/v2/predict");
    ASSERT_EQ(sent.size(), 1u);
    JsonValue request = QueryRequest(sent[0]);
    // Decoding the request gives back the values as the service sent them. An unescaped quote or
    // backslash would have broken the JSON, or would have let a value reach beyond its own member.
    EXPECT_EQ(request["conversation_id"].GetString(), "c\"1");
    EXPECT_EQ(request["query_id"].GetString(), "q\\2");
    EXPECT_EQ(request["chs_genai_conversations_uri"].GetString(), "u\"4");
    EXPECT_EQ(request["tool_response"]["tool_call_id"].GetString(), "t\"3");
    EXPECT_EQ(request["app_type"].GetString(), "tessary");
}
