/*
 * Runs an HTTP/1.1 server on the loopback address that answers prompts with canned replies chosen
 * by the words of the query. An acceptor thread gives each connection a thread of its own, which
 * reads requests, passes them to Answer and writes the responses back until the connection ends. A
 * client has to create a session first, then name it in x-session-id when it asks for a
 * prediction. Sessions, counters, recorded requests and open descriptors are shared by these
 * threads under m_mutex. A reply that asks for a script carries an id, and the outcome posted back
 * under that id decides what follows.
 */
#include "examples/assistant_server/AssistantServer.h"

#include "platform/fenlab/serialize/Json.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace {

using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;

// Tested before each further read while the blank line after the head is missing, so the buffer
// can pass this limit by up to one chunk.
constexpr std::size_t kLongestHead = 64 * 1024;

std::string Lower(std::string text)
{
    // The cast matters: std::tolower is undefined for negative values, which a plain char may hold
    // for bytes above 127.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Strips spaces and tabs only, at both ends: " a b " has its first kept character at 1 and its
// last at 3, which gives the three characters "a b". Text of nothing but blanks returns early, so
// the search from the end always finds something.
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Repeats because send may take only part of the bytes. MSG_NOSIGNAL turns a peer that has gone
// into an error return instead of a SIGPIPE that would end the process. After false, some of the
// bytes may already have been sent.
bool SendAll(int fd, const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return true;
}

const char* Reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    case 501:
        return "Not Implemented";
    }
    return "Error";
}

/// The part "contentAnalyzerRequests" of a multipart body with the boundary of its Content-Type; none when absent.
std::optional<std::string> RequestPart(const AssistantServer::Request& request)
{
    const auto type = request.Header("content-type");
    const std::string marker = "boundary=";
    const auto at = type ? type->find(marker) : std::string::npos;
    if (at == std::string::npos)
        return std::nullopt;
    const std::string delimiter = "--" + type->substr(at + marker.size());
    const std::string& body = request.body;
    // `start` stands on a delimiter at the top of each round. The line break before the next
    // delimiter belongs to that delimiter, not to the part's content. The closing boundary begins
    // with the same characters, so the search finds the end of the last part too.
    for (std::size_t start = body.find(delimiter); start != std::string::npos;) {
        const std::size_t headersAt = start + delimiter.size();
        const std::size_t next = body.find("\r\n" + delimiter, headersAt);
        if (next == std::string::npos)
            return std::nullopt; // no closing boundary
        const std::string part = body.substr(headersAt, next - headersAt);
        // The first blank line parts the headers from the content; the name is looked for in the
        // headers alone, so the same words inside a JSON body do not match.
        const std::size_t blank = part.find("\r\n\r\n");
        if (blank != std::string::npos
            && part.substr(0, blank).find("name=\"contentAnalyzerRequests\"") != std::string::npos)
            return part.substr(blank + 4);
        // Steps over the line break, so that `start` is on the dashes again, as it was for the
        // first part.
        start = next + 2;
    }
    return std::nullopt;
}

// Gives a value only for a JSON object: malformed text and well-formed arrays or numbers alike
// give none.
std::optional<JsonValue> Decoded(const std::string& text)
{
    JsonValue value;
    std::istringstream stream(text);
    std::string error;
    if (!fenlab::serialize::JsonDecode(value, stream, error, 500, 0, false) || value.GetType() != JsonType::kMap)
        return std::nullopt;
    return value;
}

// Null for a missing key and also for a value that is not an object, so look-ups can be chained
// without testing types in between. The pointer leads into `object` and lasts no longer than it
// does.
const JsonValue* Find(const JsonValue& object, const std::string& key)
{
    if (object.GetType() != JsonType::kMap)
        return nullptr;
    const auto found = object.GetMap().find(key);
    return found != object.GetMap().end() ? &found->second : nullptr;
}

// Takes the result of Find directly: null and values that are not strings become an empty string,
// so a caller cannot tell a missing field from an empty one.
std::string Text(const JsonValue* value)
{
    return value && value->GetType() == JsonType::kString ? value->GetString() : std::string();
}

/// A reply that asks the host to run a generated script, after the person's approval where it says so.
JsonValue ScriptCall(const std::string& id, const std::string& script, bool needsApproval)
{
    JsonValue reply;
    reply["response_text"] = "";
    // The host's answer names this id in its tool_response, where ToolResponseReply reads it.
    reply["tool_execution"]["tool_call_id"] = id;
    reply["tool_execution"]["tool_name"] = "generate_script";
    reply["tool_execution"]["args"]["script"] = script;
    reply["tool_execution"]["args"]["needsApproval"] = needsApproval;
    return reply;
}

/// The service's reply to the outcome of a generated script that it asked to run.
JsonValue ToolResponseReply(const JsonValue& toolResponse)
{
    JsonValue reply;
    // Only this id leads to another script. Every other one, tool-call-4 included, ends in a text,
    // so the chain stops after its second step.
    if (Text(Find(toolResponse, "tool_call_id")) == "tool-call-3") {
        // The first of two steps has run; the second asks approval in its turn.
        return ScriptCall("tool-call-4", "'Second step done.';", true);
    }
    // An outcome counts as readable only if it has a boolean "success" and an "execution_time_ms";
    // the time has to be there, but its value is not used.
    const JsonValue* data = Find(toolResponse, "response_data");
    const JsonValue* success = data ? Find(*data, "success") : nullptr;
    if (!data || !success || success->GetType() != JsonType::kBool || !Find(*data, "execution_time_ms")) {
        reply["response_text"] = "I could not read how the script went.";
    } else if (success->GetBool()) {
        reply["response_text"] = "Done. " + Text(Find(*data, "execution_result"));
    } else {
        reply["response_text"] = "The script did not work, so nothing was changed: " + Text(Find(*data, "error"));
    }
    return reply;
}

/// The service's reply object for a prompt, chosen by its words.
JsonValue CannedReply(const std::string& query, const JsonValue* queryRequest)
{
    // `queryRequest` must not be null; Predict checks this before it calls. A tool_response goes
    // first, whatever the query says, because it continues an earlier reply.
    JsonValue reply;
    if (const JsonValue* toolResponse = Find(*queryRequest, "tool_response"))
        return ToolResponseReply(*toolResponse);
    // The tests below run in order and the first match wins. "Delete along the guides" has to meet
    // the test for both words before the one for "delete" alone, and "delete this in two steps"
    // gets the plain deletion.
    const std::string words = Lower(query);
    if (words.find("page size") != std::string::npos) {
        // What the request said of the document, as the service reads it.
        const auto content = Decoded(Text(Find(*queryRequest, "document_content")));
        // The document's content arrives as a string that itself holds JSON, hence the second
        // decoding. Both pointers lead into `content`, which lives to the end of this branch.
        const JsonValue* width = content ? Find(*content, "page_width") : nullptr;
        const JsonValue* height = content ? Find(*content, "page_height") : nullptr;
        if (width && height && width->IsNumber() && height->IsNumber()) {
            std::ostringstream text;
            text << "The first page is " << width->GetReal() << " by " << height->GetReal() << " points.";
            reply["response_text"] = text.str();
        } else {
            reply["response_text"] = "I could not see the page size of this document.";
        }
    } else if (words.find("delete") != std::string::npos && words.find("guides") != std::string::npos) {
        // Asks approval, then fails half way, after deleting every item: the host must bring them back.
        reply = ScriptCall("tool-call-6",
                           "var items = app.activeDocument.pageItems;\n"
                           "for (var i = items.length - 1; i >= 0; i--) items.item(i).remove();\n"
                           "throw new Error('There are no guides to delete along.');",
                           true);
    } else if (words.find("delete") != std::string::npos || words.find("remove") != std::string::npos) {
        // Deleting needs the person's approval first.
        reply = ScriptCall("tool-call-1",
                           "var items = app.activeDocument.pageItems;\n"
                           "var count = items.length;\n"
                           "for (var i = count - 1; i >= 0; i--) items.item(i).remove();\n"
                           "'Deleted ' + count + ' page items.';",
                           true);
    } else if (words.find("two steps") != std::string::npos) {
        // The id ties this to ToolResponseReply, which answers it with the second step.
        reply = ScriptCall("tool-call-3", "'First step done.';", true);
    } else if (words.find("nudge") != std::string::npos) {
        // Runs at once and fails half way, after moving every item: the host must take the moves back.
        reply = ScriptCall("tool-call-2",
                           "var items = app.activeDocument.pageItems;\n"
                           "for (var i = 0; i < items.length; i++) items.item(i).move(undefined, [10, 0]);\n"
                           "throw new Error('The guides to nudge along are missing.');",
                           false);
    } else if (words.find("merge") != std::string::npos) {
        // The attached list's "Name" fills the first text frame of the document's package, whose XML stands in the
        // context's JSON text with its quotes escaped.
        const std::string context = Text(Find(*queryRequest, "document_context"));
        // The raw string keeps the backslash, which is part of what is searched for. In
        // ParentStory=\"u1a2\" the mark is 15 characters long and the next backslash is at 18, so
        // the three characters 1a2 become the uid.
        const std::string mark = R"(ParentStory=\"u)";
        const size_t at = context.find(mark);
        // Without a mark the search is skipped, since adding to npos would wrap round to a small
        // position. The uid is then empty and the reply is still sent.
        const size_t end = at == std::string::npos ? at : context.find('\\', at + mark.size());
        JsonValue item;
        item["uid"] =
            end == std::string::npos ? std::string() : context.substr(at + mark.size(), end - at - mark.size());
        item["csv_field"] = "Name";
        item["action"] = "replace_all";
        JsonValue mapping;
        mapping["text_mappings"] = JsonValue::Array{item};
        reply["response_text"] = "";
        // Written out instead of calling ScriptCall, because these arguments carry a cppParameter
        // and no needsApproval.
        reply["tool_execution"]["tool_call_id"] = "tool-call-5";
        reply["tool_execution"]["tool_name"] = "generate_script";
        reply["tool_execution"]["args"]["script"] = "doDataMerge";
        // The two flags are independent: a query with both "preview" and "pdf" sets both.
        reply["tool_execution"]["args"]["cppParameter"]["updateInPlace"] = words.find("preview") != std::string::npos;
        reply["tool_execution"]["args"]["cppParameter"]["exportPdf"] = words.find("pdf") != std::string::npos;
        reply["tool_execution"]["args"]["cppParameter"]["mapping"] = mapping;
    } else {
        reply["response_text"] = "Hello! I can help you with the pages, text and pictures of your document.";
    }
    return reply;
}

// Each JSON text is followed by a line break that belongs to the next delimiter, the same layout
// that RequestPart reads. The boundary must not occur inside a part.
std::string BodyOfParts(const std::string& boundary, const std::vector<std::pair<std::string, std::string>>& parts)
{
    std::string body;
    for (const auto& [name, json] : parts) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + name + "\"\r\n";
        body += "Content-Type: application/json\r\n\r\n";
        body += json + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return body;
}

} // namespace

// The name has to be passed in lower case, as Serve stores names that way. When a header is
// repeated, the first one counts.
std::optional<std::string> AssistantServer::Request::Header(const std::string& lowerName) const
{
    for (const auto& [name, value] : headers) {
        if (name == lowerName)
            return value;
    }
    return std::nullopt;
}

AssistantServer::AssistantServer(int port)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        throw std::runtime_error("cannot open a socket");
    // Lets the port be bound again soon after an earlier run, while old connections still linger
    // in TIME_WAIT.
    const int yes = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    socklen_t length = sizeof address;
    // Port 0 lets the system choose a free port, and getsockname then puts the real number into
    // `address`. The socket is closed by hand on failure because the destructor does not run for a
    // constructor that throws.
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listener, 16) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(m_listener);
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + std::strerror(errno));
    }
    m_port = ntohs(address.sin_port);
    // Started last, since the threads read m_listener and m_port.
    m_acceptor = std::thread([this] { AcceptLoop(); });
}

// The order matters. The flag is set before the listener is shut down, so that the acceptor wakes
// and sees it. Once the acceptor is joined, no connection can be added to m_open or m_threads.
AssistantServer::~AssistantServer()
{
    m_stopping = true;
    ::shutdown(m_listener, SHUT_RDWR);
    m_acceptor.join();
    ::close(m_listener);
    {
        // Shutting a connection down wakes a thread that waits in recv; closing the descriptor is
        // left to Serve.
        const std::lock_guard lock(m_mutex);
        for (const int fd : m_open)
            ::shutdown(fd, SHUT_RDWR);
    }
    // Joined without the lock, because Serve takes m_mutex as it ends.
    for (auto& thread : m_threads)
        thread.join();
}

// Returns a copy, so the caller can go through it while connections add more.
std::vector<AssistantServer::Request> AssistantServer::Requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void AssistantServer::AcceptLoop()
{
    while (!m_stopping) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // These errors mean that the listener can no longer be used; others, such as a
            // connection aborted before it was accepted, are worth another try.
            if (m_stopping || errno == EBADF || errno == EINVAL)
                return;
            continue;
        }
        const std::lock_guard lock(m_mutex);
        // Listed before its thread starts, so that Serve finds the descriptor there when it comes
        // to remove it.
        m_open.push_back(fd);
        m_threads.emplace_back([this, fd] { Serve(fd); });
    }
}

void AssistantServer::Serve(int fd)
{
    // Outlives a single request: bytes that came after one request's body are the start of the
    // next.
    std::string buffer;
    char chunk[65536];
    const auto readMore = [&] {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        // An orderly close, which reads as 0, and an error both end the connection.
        if (n <= 0)
            return false;
        buffer.append(chunk, std::size_t(n));
        return true;
    };
    for (bool open = true; open && !m_stopping;) {
        std::size_t headEnd;
        while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
            if (buffer.size() > kLongestHead || !readMore()) {
                open = false;
                break;
            }
        }
        if (!open)
            break;

        Request request;
        // The cut leaves out the final line break, so the last header line has no '\r' while the
        // earlier ones do.
        std::istringstream head(buffer.substr(0, headEnd));
        std::string line;
        std::getline(head, line);
        std::istringstream requestLine(line);
        requestLine >> request.method >> request.target;
        while (std::getline(head, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Splits at the first colon only, so a value may contain more of them; a line without
            // one is skipped.
            const auto colon = line.find(':');
            if (colon != std::string::npos)
                request.headers.emplace_back(Lower(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
        }
        buffer.erase(0, headEnd + 4);

        const auto lengthText = request.Header("content-length");
        // Without the header the length is 0 and the body stays empty.
        const std::size_t length = lengthText ? std::strtoull(lengthText->c_str(), nullptr, 10) : 0;
        // Only Content-Length is understood here. The end of a body sent in another coding could
        // not be found, so the connection is given up.
        if (request.Header("transfer-encoding")) {
            (void)SendAll(fd, "HTTP/1.1 501 Not Implemented\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            break;
        }
        // Tested before the body is read, so an oversized one is not gathered in memory first.
        if (length > kLargestBody) {
            (void)SendAll(fd, "HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            break;
        }
        // Such a client holds its body back until it gets this interim answer, so it must go out
        // before the loop that waits for the body.
        if (const auto expect = request.Header("expect"); expect && Lower(*expect) == "100-continue")
            (void)SendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
        while (buffer.size() < length && open)
            open = readMore();
        if (!open)
            break;
        // More than the body may have come: with a length of 10 and 14 bytes in the buffer, the
        // last 4 stay for the next request.
        request.body = buffer.substr(0, length);
        buffer.erase(0, length);

        const Response response = Answer(request);
        std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
        for (const auto& [name, value] : response.headers)
            out += name + ": " + value + "\r\n";
        // The length tells the client where the body ends, as the connection stays open for
        // further requests.
        out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n\r\n" + response.body;
        open = SendAll(fd, out);
    }
    // Removal and close happen under one lock, so the destructor never shuts down a number that
    // the system has already given to something else.
    const std::lock_guard lock(m_mutex);
    m_open.erase(std::remove(m_open.begin(), m_open.end(), fd), m_open.end());
    ::close(fd);
}

AssistantServer::Response AssistantServer::Answer(const Request& request)
{
    {
        const std::lock_guard lock(m_mutex);
        // Recorded before any check, so Requests also shows those answered with 401 or 404, but
        // not those that Serve turns away itself.
        m_requests.push_back(request);
    }
    // Drops the query string: "/v2/process?x=1" becomes "/v2/process". Without a question mark the
    // whole target is kept.
    const std::string path = request.target.substr(0, request.target.find('?'));
    if (request.method != "POST")
        return {404, {}, ""};
    if (path == "/services/session/create" || path == "/session/create")
        return CreateSession(request);
    // The path also decides the shape of the reply, through Predict's `local`.
    if (path == "/services/v2/predict" || path == "/v2/process")
        return Predict(request, path == "/v2/process");
    return {404, {}, ""};
}

AssistantServer::Response AssistantServer::CreateSession(const Request& request)
{
    const auto authorization = request.Header("authorization");
    // "Bearer " is 7 characters long, so a size of 7 means that no token follows.
    if (!authorization || !authorization->starts_with("Bearer ") || authorization->size() == 7)
        return {401, {}, "{\"error\":\"no token\"}"};
    const auto part = RequestPart(request);
    const auto json = part ? Decoded(*part) : std::nullopt;
    const JsonValue* ttl = json ? Find(*json, "session_ttl") : nullptr;
    // Both 0 and the string "60" are refused, as a positive JSON integer is required.
    if (!ttl || ttl->GetType() != JsonType::kInteger || ttl->GetInteger() <= 0)
        return {400, {}, "{\"error\":\"session_ttl missing\"}"};
    const std::lock_guard lock(m_mutex);
    const std::string id = "session-" + std::to_string(++m_lastSession);
    m_sessions.insert(id);
    return {200, {{"x-session-id", id}, {"Content-Type", "application/json"}}, "{}"};
}

AssistantServer::Response AssistantServer::Predict(const Request& request, bool local)
{
    const auto authorization = request.Header("authorization");
    if (!authorization || !authorization->starts_with("Bearer ") || authorization->size() == 7)
        return {401, {}, "{\"error\":\"no token\"}"};
    const auto session = request.Header("x-session-id");
    {
        // Held for the look-up only, so other connections do not wait while the reply is worked
        // out.
        const std::lock_guard lock(m_mutex);
        if (!session || !m_sessions.contains(*session))
            return {401, {}, "{\"error\":\"unknown session\"}"};
    }
    const auto prefer = request.Header("prefer");
    // Looks for the word within the value, because the header may list other preferences beside
    // it.
    if (!prefer || prefer->find("respond-sync") == std::string::npos)
        return {501, {}, "{\"error\":\"only synchronous requests are answered\"}"};
    const auto part = RequestPart(request);
    const auto json = part ? Decoded(*part) : std::nullopt;
    const JsonValue* engines = json ? Find(*json, "oraku:engines") : nullptr;
    if (!engines || engines->GetType() != JsonType::kArray || engines->GetArray().empty())
        return {400, {}, "{\"error\":\"no engine\"}"};
    // Only the first engine is read. Find copes with an entry that is not an object, which ends in
    // the 400 below.
    const JsonValue* inputs = Find(engines->GetArray().front(), "oraku:inputs");
    const JsonValue* queryRequest = inputs ? Find(*inputs, "query_request") : nullptr;
    if (!queryRequest || queryRequest->GetType() != JsonType::kMap)
        return {400, {}, "{\"error\":\"no query_request\"}"};

    JsonValue reply = CannedReply(Text(Find(*queryRequest, "query")), queryRequest);
    std::string conversation = Text(Find(*queryRequest, "conversation_id"));
    std::string boundary;
    {
        const std::lock_guard lock(m_mutex);
        // A conversation that the client names is carried on under its own id; only an empty or
        // missing one gets a new number.
        if (conversation.empty())
            conversation = "conversation-" + std::to_string(++m_lastConversation);
        reply["query_id"] = "query-" + std::to_string(++m_lastQuery);
        // Built under the lock because it reads the counter just raised. With m_lastQuery at 7 and
        // port 8080 it is Boundary_7_8080, so queries of one server do not share a boundary.
        boundary = "Boundary_" + std::to_string(m_lastQuery) + "_" + std::to_string(m_port);
    }
    reply["conversation_id"] = conversation;

    JsonValue output;
    // `reply` is moved from here, so every field has to be set before this.
    output["data"]["service_response"] = std::move(reply);
    std::vector<std::pair<std::string, std::string>> parts;
    // The local form puts the output inside the contentAnalyzerResponses part; the other form
    // sends a status there and the output as a part of its own.
    if (local) {
        JsonValue wrapped;
        wrapped["oraku:outputs"]["output"] = std::move(output);
        parts.emplace_back("contentAnalyzerResponses", fenlab::serialize::JsonEncode(wrapped));
    } else {
        parts.emplace_back("contentAnalyzerResponses", "{\"statuses\":[{\"status\":\"succeeded\"}]}");
        parts.emplace_back("output", fenlab::serialize::JsonEncode(output));
    }
    return {200, {{"Content-Type", "multipart/form-data; boundary=" + boundary}}, BodyOfParts(boundary, parts)};
}
