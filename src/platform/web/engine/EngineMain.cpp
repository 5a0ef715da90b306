// The page engine: one web view, drawn offscreen into shared memory, whose pixels and events go to the program that
// started it over the socket on descriptor 3, and which takes its navigation, scripts and input from there. It runs
// as a process of its own so that the browser's libraries, and the JavaScript engine built into them, never share
// the program's address space, and so that the program starts without them. It loads nothing but files below the
// folder that the program names, and ends when the socket closes.

#include "platform/web/WebProtocol.h"
#include "platform/web/engine/PageBridge.h"

#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <glib/gstdio.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace web::protocol;

constexpr int kSocket = 3;
constexpr char kCallMark[] = "\001host-call\001";
/// How long a page waits for the program to answer one of its calls before it gets nothing.
constexpr int kAnswerPatienceMs = 10000;

struct Engine {
    GMainLoop* loop = nullptr;
    wpe_view_backend_exportable_fdo* exportable = nullptr;
    WebKitWebView* view = nullptr;
    WebKitUserContentManager* content = nullptr;
    WebKitUserStyleSheet* styleSheet = nullptr;
    WebKitUserScript* scheme = nullptr;
    std::string folder;      ///< Real path, with a trailing slash.
    std::string givenFolder; ///< As the program named it, made absolute and plain, with a trailing slash.
    std::string objectName;
    std::string input;                ///< Bytes read and not yet taken.
    std::deque<std::string> deferred; ///< Messages that came while a page waited for an answer.
    std::int32_t nextCall = 1;
    bool quitting = false;
    /// The page has loaded: the program hears so after the frame that shows it, or soon without one.
    std::string finishedURL;
    guint finishTimer = 0;
    /// Every load, not only a navigation, is held to the folder by a rule list that the browser compiles before the
    /// first page; until then the page to load waits, and without it nothing loads.
    bool rulesReady = false;
    bool rulesFailed = false;
    std::string waitingURL;
    /// The page of a navigation is there: the program hears so once the page's bridge has said whether it holds the
    /// script object, or soon without that.
    std::string committedURL;
    guint committedTimer = 0;
    /// -1 before the bridge of the page has said.
    int objectInstalled = -1;
    /// The load that is ending failed, and shows no error page.
    bool failedQuietly = false;
    /// No scroll bars, and the wheel does not scroll the page: the program scrolls it when it wants.
    bool noScrolling = false;
};

Engine engine;

void Log(const char* format, const char* text)
{
    std::fprintf(stderr, "page engine: ");
    std::fprintf(stderr, format, text);
    std::fputc('\n', stderr);
}

void Send(Writer& message)
{
    const std::string& bytes = message.Bytes();
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(kSocket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            engine.quitting = true;
            g_main_loop_quit(engine.loop);
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

/// Reads what the socket has into the input; false when it is closed. Waits up to `timeoutMs` (-1: not at all).
bool ReadSome(int timeoutMs)
{
    if (timeoutMs >= 0) {
        GPollFD poll{kSocket, G_IO_IN, 0};
        if (g_poll(&poll, 1, timeoutMs) <= 0)
            return true;
    }
    char buffer[65536];
    const ssize_t n = ::recv(kSocket, buffer, sizeof buffer, timeoutMs >= 0 ? 0 : MSG_DONTWAIT);
    if (n == 0)
        return false;
    if (n < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    engine.input.append(buffer, static_cast<std::size_t>(n));
    return true;
}

/// The next whole message in the input, or none yet. A length past the limit ends the engine.
std::optional<std::string> TakeMessage()
{
    if (engine.input.size() < 4)
        return std::nullopt;
    std::uint32_t length;
    std::memcpy(&length, engine.input.data(), 4);
    if (length > kMaxMessage) {
        engine.quitting = true;
        g_main_loop_quit(engine.loop);
        return std::nullopt;
    }
    if (engine.input.size() < 4 + std::size_t{length})
        return std::nullopt;
    std::string body = engine.input.substr(4, length);
    engine.input.erase(0, 4 + std::size_t{length});
    return body;
}

// Navigation.

std::optional<std::string> RealPath(const char* path)
{
    char real[PATH_MAX];
    if (!::realpath(path, real))
        return std::nullopt;
    return std::string(real);
}

/// The real path of a file, or of one that is missing from a folder that is there: the browser shows its error page
/// for that one.
std::optional<std::string> RealPathOfPage(const char* path)
{
    if (auto real = RealPath(path))
        return real;
    if (errno != ENOENT)
        return std::nullopt;
    const std::string text(path);
    const auto slash = text.rfind('/');
    const std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
    if (slash == std::string::npos || name.empty() || name == "." || name == "..")
        return std::nullopt;
    const auto parent = RealPath(slash == 0 ? "/" : text.substr(0, slash).c_str());
    return parent ? std::optional(*parent + "/" + name) : std::nullopt;
}

/// A file URL, query and fragment aside, of a file below the allowed folder.
bool IsAllowed(const char* uri)
{
    if (!uri)
        return false;
    if (g_strcmp0(uri, "about:blank") == 0)
        return true;
    GUri* parsed = g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr);
    if (!parsed)
        return false;
    bool allowed = false;
    const char* host = g_uri_get_host(parsed);
    if (g_strcmp0(g_uri_get_scheme(parsed), "file") == 0 && (!host || !*host || g_strcmp0(host, "localhost") == 0)) {
        if (const auto real = RealPathOfPage(g_uri_get_path(parsed)))
            allowed = real->rfind(engine.folder, 0) == 0;
    }
    g_uri_unref(parsed);
    return allowed;
}

void Report(Kind kind, const char* uri, const char* reason = nullptr)
{
    Writer message(kind);
    message.Text(uri ? uri : "");
    if (reason)
        message.Text(reason);
    Send(message);
}

gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer)
{
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
        if (webkit_response_policy_decision_is_mime_type_supported(response))
            return FALSE;
        Report(Kind::Download, webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response)));
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        Report(Kind::NewWindow, uri);
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    if (IsAllowed(uri))
        return FALSE;
    Report(Kind::Refused, uri, "outside the help folder");
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

WebKitWebView* OnCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer)
{
    Report(Kind::NewWindow, webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
    return nullptr;
}

void OnDownload(WebKitWebContext*, WebKitDownload* download, gpointer)
{
    Report(Kind::Download, webkit_uri_request_get_uri(webkit_download_get_request(download)));
    webkit_download_cancel(download);
}

void SendZoom(std::int32_t asked = 0);

/// How long a loaded page may take to draw itself before the program hears that it has loaded all the same.
constexpr guint kFinishedPatienceMs = 300;

void SendFinished()
{
    if (engine.finishTimer)
        g_source_remove(engine.finishTimer);
    engine.finishTimer = 0;
    if (engine.finishedURL.empty())
        return;
    const std::string url = std::exchange(engine.finishedURL, {});
    Report(Kind::Finished, url.c_str());
}

void HoldFinished(const char* uri)
{
    SendFinished();
    engine.finishedURL = uri && *uri ? uri : "about:blank";
    engine.finishTimer = g_timeout_add(
        kFinishedPatienceMs,
        [](gpointer) -> gboolean {
            engine.finishTimer = 0;
            SendFinished();
            return G_SOURCE_REMOVE;
        },
        nullptr);
}

/// How long a committed page's bridge may take to say whether it holds the object.
constexpr guint kCommittedPatienceMs = 300;

void SendCommitted()
{
    if (engine.committedTimer)
        g_source_remove(engine.committedTimer);
    engine.committedTimer = 0;
    if (engine.committedURL.empty())
        return;
    const std::string url = std::exchange(engine.committedURL, {});
    SendZoom();
    Writer message(Kind::Committed);
    message.Text(url).Number(std::exchange(engine.objectInstalled, -1));
    Send(message);
}

void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer)
{
    if (event == WEBKIT_LOAD_STARTED) {
        engine.objectInstalled = -1; // the new page's bridge has yet to say
    } else if (event == WEBKIT_LOAD_COMMITTED) {
        SendCommitted();
        const char* uri = webkit_web_view_get_uri(view);
        engine.committedURL = uri && *uri ? uri : "about:blank";
        // The page's bridge may have spoken already.
        if (engine.objectInstalled >= 0)
            return SendCommitted();
        engine.committedTimer = g_timeout_add(
            kCommittedPatienceMs,
            [](gpointer) -> gboolean {
                engine.committedTimer = 0;
                SendCommitted();
                return G_SOURCE_REMOVE;
            },
            nullptr);
    } else if (event == WEBKIT_LOAD_FINISHED) {
        SendCommitted();
        // A load that failed with no error page has nothing that finished: the program hears only that it is over.
        if (std::exchange(engine.failedQuietly, false))
            Report(Kind::Finished, "");
        else
            HoldFinished(webkit_web_view_get_uri(view));
    }
}

/// The bridge of a new page has put the object into it, or found the name taken.
void OnObjectInstalled(bool installed)
{
    engine.objectInstalled = installed ? 1 : 0;
    if (!engine.committedURL.empty())
        SendCommitted();
}

void OnProcessGone(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer)
{
    Writer message(Kind::Gone);
    message.Text(reason == WEBKIT_WEB_PROCESS_CRASHED ? "crashed" : "ended");
    Send(message);
}

gboolean OnContextMenu(WebKitWebView*, WebKitContextMenu*, WebKitHitTestResult*, gpointer)
{
    return TRUE;
}

// Calls from the page.

void Handle(std::string_view body);
bool WasBlocked(const std::string& uri);

/// Sends the call and waits for its answer, handling nothing else meanwhile; an empty answer when none comes.
std::string AskProgram(Writer& call, std::int32_t number)
{
    Send(call);
    const gint64 deadline = g_get_monotonic_time() + gint64{kAnswerPatienceMs} * 1000;
    while (!engine.quitting) {
        while (auto message = TakeMessage()) {
            Reader reader(*message);
            if (reader.TakeKind() == Kind::Answer && reader.Number() == number) {
                const auto status = reader.Number();
                const auto text = reader.Text();
                if (!status || !text)
                    return "2";
                return std::to_string(*status) + std::string(*text);
            }
            engine.deferred.push_back(std::move(*message));
        }
        const gint64 left = (deadline - g_get_monotonic_time()) / 1000;
        if (left <= 0)
            break;
        if (!ReadSome(static_cast<int>(left))) {
            engine.quitting = true;
            break;
        }
    }
    return "3";
}

gboolean HandleDeferred(gpointer)
{
    while (!engine.deferred.empty()) {
        const std::string message = std::move(engine.deferred.front());
        engine.deferred.pop_front();
        Handle(message);
    }
    // What came behind the answer is read already, and the socket would not say so again.
    while (auto message = TakeMessage())
        Handle(*message);
    if (engine.quitting)
        g_main_loop_quit(engine.loop);
    return G_SOURCE_REMOVE;
}

std::string Unescape(const char* field)
{
    char* text = g_uri_unescape_string(field, nullptr);
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

/// The page's call "object,method,argument..." (each escaped as a URI component): the program's answer.
std::string AnswerCall(const char* request)
{
    gchar** fields = g_strsplit(request, ",", -1);
    const guint count = g_strv_length(fields);
    std::string answer = "3";
    const bool own = count == 3 && Unescape(fields[0]) == "@";
    if (own && Unescape(fields[1]) == "installed") {
        // The bridge's own word, which the engine keeps: whether the page's global name holds the object.
        OnObjectInstalled(Unescape(fields[2]) == "s1");
    } else if (own && Unescape(fields[1]) == "failed") {
        // Something that the page uses has not loaded; the program hears of it when the folder's rules blocked it.
        if (const std::string uri = Unescape(fields[2] + 1); WasBlocked(uri))
            Report(Kind::Refused, uri.c_str(), "outside the help folder");
    } else if (count >= 2) {
        const std::int32_t number = engine.nextCall++;
        Writer call(Kind::Call);
        call.Number(number).Text(Unescape(fields[0])).Text(Unescape(fields[1]));
        call.Number(static_cast<std::int32_t>(count - 2));
        for (guint i = 2; i < count; ++i) {
            const char kind = fields[i][0] == 's' || fields[i][0] == 'b' ? fields[i][0] : 'o';
            call.Text(std::string(1, kind)).Text(kind == 'o' ? std::string() : Unescape(fields[i] + 1));
        }
        answer = AskProgram(call, number);
        g_idle_add(HandleDeferred, nullptr);
    }
    g_strfreev(fields);
    return answer;
}

gboolean OnScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer)
{
    // No dialog of the page's own is shown: the help has no pop-ups.
    const WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(dialog);
    const char* message = webkit_script_dialog_get_message(dialog);
    if (type == WEBKIT_SCRIPT_DIALOG_PROMPT && g_str_has_prefix(message, kCallMark))
        webkit_script_dialog_prompt_set_text(dialog, AnswerCall(message + sizeof kCallMark - 1).c_str());
    else if (type == WEBKIT_SCRIPT_DIALOG_CONFIRM || type == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM)
        webkit_script_dialog_confirm_set_confirmed(dialog, type == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM);
    return TRUE;
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer)
{
    // A navigation that was refused or given up has no error page.
    if (g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)
        || g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED))
        return TRUE;
    const std::int32_t number = engine.nextCall++;
    Writer call(Kind::Call);
    call.Number(number).Text("@").Text("errorpage").Number(1).Text("s").Text(uri ? uri : "");
    const std::string answer = AskProgram(call, number);
    g_idle_add(HandleDeferred, nullptr);
    // The program answers "1" to let the browser's error page show.
    engine.failedQuietly = answer != "01";
    return engine.failedQuietly;
}

// Drawing.

void OnFrame(void*, wpe_fdo_shm_exported_buffer* exported)
{
    wl_shm_buffer* buffer = wpe_fdo_shm_exported_buffer_get_shm_buffer(exported);
    wl_shm_buffer_begin_access(buffer);
    const int width = wl_shm_buffer_get_width(buffer);
    const int height = wl_shm_buffer_get_height(buffer);
    const int stride = wl_shm_buffer_get_stride(buffer);
    Writer frame(Kind::Frame);
    frame.Number(width).Number(height).Number(stride);
    frame.Text(std::string_view(static_cast<const char*>(wl_shm_buffer_get_data(buffer)),
                                static_cast<std::size_t>(stride) * static_cast<std::size_t>(height)));
    wl_shm_buffer_end_access(buffer);
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(engine.exportable, exported);
    Send(frame);
    wpe_view_backend_exportable_fdo_dispatch_frame_complete(engine.exportable);
    SendFinished();
}

// Commands from the program.

void SetStyleSheet(std::string_view css)
{
    if (engine.styleSheet) {
        webkit_user_content_manager_remove_style_sheet(engine.content, engine.styleSheet);
        webkit_user_style_sheet_unref(engine.styleSheet);
        engine.styleSheet = nullptr;
    }
    if (css.empty())
        return;
    engine.styleSheet = webkit_user_style_sheet_new(std::string(css).c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                    WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
    webkit_user_content_manager_add_style_sheet(engine.content, engine.styleSheet);
}

void SetScheme(std::string_view name)
{
    // The program's own word, of letters.
    const std::string scheme = name == "light" ? "light" : "dark";
    const std::string script =
        "document.documentElement && document.documentElement.setAttribute('data-scheme', '" + scheme + "');";
    if (engine.scheme) {
        webkit_user_content_manager_remove_script(engine.content, engine.scheme);
        webkit_user_script_unref(engine.scheme);
    }
    engine.scheme = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                           WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(engine.content, engine.scheme);
    webkit_web_view_run_javascript(engine.view, script.c_str(), nullptr, nullptr, nullptr);
}

/// A pattern of a rule that matches `url` itself, as JSON carries it. The URL has its quotes and backslashes
/// escaped already, as %22 and %5C.
std::string PatternOf(std::string_view url)
{
    std::string pattern;
    for (const char c : url) {
        if (c != '\0' && std::strchr(".*+?^$()[]{}|", c))
            pattern += "\\\\";
        pattern += c;
    }
    return pattern;
}

/// The folder's files, as the browser spells their URLs.
std::string FolderURL(const std::string& path)
{
    char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string result = uri ? uri : "";
    g_free(uri);
    if (!result.empty() && result.back() != '/')
        result += '/';
    return result;
}

void LoadWaitingPage()
{
    const std::string uri = std::exchange(engine.waitingURL, {});
    if (uri.empty())
        return;
    if (engine.rulesReady)
        webkit_web_view_load_uri(engine.view, uri.c_str());
    else
        Report(Kind::Refused, uri.c_str(), "its loads cannot be held to the help folder");
}

void OnRulesCompiled(GObject* source, GAsyncResult* result, gpointer data)
{
    auto* store = WEBKIT_USER_CONTENT_FILTER_STORE(source);
    GError* error = nullptr;
    if (WebKitUserContentFilter* rules = webkit_user_content_filter_store_save_finish(store, result, &error)) {
        webkit_user_content_manager_add_filter(engine.content, rules);
        webkit_user_content_filter_unref(rules);
        engine.rulesReady = true;
    } else {
        Log("cannot hold loads to the help folder: %s", error ? error->message : "no reason given");
        g_clear_error(&error);
        engine.rulesFailed = true;
    }
    // The browser keeps the compiled rules it uses; the stored copy goes with its folder.
    char* folder = static_cast<char*>(data);
    if (GDir* dir = g_dir_open(folder, 0, nullptr)) {
        while (const char* name = g_dir_read_name(dir)) {
            char* file = g_build_filename(folder, name, nullptr);
            (void)g_remove(file);
            g_free(file);
        }
        g_dir_close(dir);
    }
    (void)g_rmdir(folder);
    g_free(folder);
    g_object_unref(store);
    LoadWaitingPage();
}

/// Blocks every load, of a page or of what it uses, but those of the folder's files (by the name given and by the
/// real one).
void CompileRules(const std::string& given)
{
    std::string rules = R"([{"trigger":{"url-filter":".*"},"action":{"type":"block"}})";
    std::vector<std::string> folders{FolderURL(engine.folder)};
    if (char* canonical = g_canonicalize_filename(given.c_str(), nullptr)) {
        engine.givenFolder = std::string(canonical) + "/";
        if (const std::string url = FolderURL(canonical); !url.empty() && url != folders.front())
            folders.push_back(url);
        g_free(canonical);
    }
    for (const std::string& url : folders)
        if (!url.empty())
            rules += R"(,{"trigger":{"url-filter":"^)" + PatternOf(url)
                     + R"(","url-filter-is-case-sensitive":true},"action":{"type":"ignore-previous-rules"}})";
    rules += "]";
    char* folder = g_dir_make_tmp("tessary-web-XXXXXX", nullptr);
    if (!folder) {
        Log("%s", "cannot hold loads to the help folder: no folder for its rules");
        engine.rulesFailed = true;
        return;
    }
    WebKitUserContentFilterStore* store = webkit_user_content_filter_store_new(folder);
    GBytes* source = g_bytes_new(rules.data(), rules.size());
    webkit_user_content_filter_store_save(store, "help-folder", source, nullptr, OnRulesCompiled, folder);
    g_bytes_unref(source);
}

/// Whether a load that failed was one that the rules blocked: a URL that names no file below the folder, whether
/// or not the file is there.
bool WasBlocked(const std::string& uri)
{
    if (uri.empty() || IsAllowed(uri.c_str()))
        return false;
    // What is no file, as a data: URL or one of the network, the content policy refuses, and reports.
    char* path = g_filename_from_uri(uri.c_str(), nullptr, nullptr);
    if (!path)
        return false;
    char* canonical = g_canonicalize_filename(path, nullptr);
    g_free(path);
    const std::string name = std::string(canonical) + "/";
    g_free(canonical);
    const auto below = [&](const std::string& folder) { return !folder.empty() && name.rfind(folder, 0) == 0; };
    return !below(engine.folder) && !below(engine.givenFolder);
}

std::string BridgeScript()
{
    std::string script = kPageBridge;
    const std::string placeholder = "@OBJECT@";
    // The name is the program's own, of letters; anything else in it would end the string.
    std::string name;
    for (const char c : engine.objectName)
        if (g_ascii_isalnum(c) || c == '_' || c == '$')
            name += c;
    if (const auto at = script.find(placeholder); at != std::string::npos)
        script.replace(at, placeholder.size(), name);
    return script;
}

void Start(Reader& reader)
{
    const auto folder = reader.Text();
    const auto object = reader.Text();
    const auto width = reader.Number();
    const auto height = reader.Number();
    const auto background = reader.Number();
    const auto policy = reader.Text();
    const auto flags = reader.Number();
    const auto scale = reader.Number();
    if (!reader.Ok() || engine.view)
        return;
    if (const auto real = RealPath(std::string(*folder).c_str()))
        engine.folder = *real + "/";
    else
        engine.folder = "/nonexistent/"; // nothing loads
    engine.objectName = std::string(*object);
    engine.noScrolling = (*flags & kStartNoScrolling) != 0;

    static wpe_view_backend_exportable_fdo_client client{};
    client.export_shm_buffer = OnFrame;
    engine.exportable =
        wpe_view_backend_exportable_fdo_create(&client, nullptr, std::max(1, *width), std::max(1, *height));
    WebKitWebViewBackend* backend = webkit_web_view_backend_new(
        wpe_view_backend_exportable_fdo_get_view_backend(engine.exportable), nullptr, nullptr);

    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    g_signal_connect(context, "download-started", G_CALLBACK(OnDownload), nullptr);
    engine.content = webkit_user_content_manager_new();
    CompileRules(std::string(*folder));
    if (engine.noScrolling) {
        WebKitUserStyleSheet* bars =
            webkit_user_style_sheet_new("::-webkit-scrollbar { display: none; }", WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                        WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
        webkit_user_content_manager_add_style_sheet(engine.content, bars);
        webkit_user_style_sheet_unref(bars);
    }
    WebKitUserScript* bridge = webkit_user_script_new(BridgeScript().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(engine.content, bridge);
    webkit_user_script_unref(bridge);

    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_enable_page_cache(settings, FALSE);
    webkit_settings_set_enable_webgl(settings, FALSE);

    engine.view = WEBKIT_WEB_VIEW(g_object_new(
        WEBKIT_TYPE_WEB_VIEW, "backend", backend, "web-context", context, "user-content-manager", engine.content,
        "settings", settings, "default-content-security-policy", std::string(*policy).c_str(), nullptr));
    g_object_unref(settings);
    g_object_unref(context);
    const auto rgb = static_cast<std::uint32_t>(*background);
    WebKitColor colour{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1.0};
    webkit_web_view_set_background_color(engine.view, &colour);
    // A host that knows the screen's scale has a page pixel stand for that many of the screen's, as the page's zoom
    // of 100 percent does on a screen of scale 1.
    if ((*flags & kStartDPIAware) && *scale >= 100 && *scale <= 10000)
        webkit_web_view_set_zoom_level(engine.view, *scale / 1000.0);

    g_signal_connect(engine.view, "decide-policy", G_CALLBACK(OnDecidePolicy), nullptr);
    g_signal_connect(engine.view, "create", G_CALLBACK(OnCreate), nullptr);
    g_signal_connect(engine.view, "load-changed", G_CALLBACK(OnLoadChanged), nullptr);
    g_signal_connect(engine.view, "load-failed", G_CALLBACK(OnLoadFailed), nullptr);
    g_signal_connect(engine.view, "script-dialog", G_CALLBACK(OnScriptDialog), nullptr);
    g_signal_connect(engine.view, "context-menu", G_CALLBACK(OnContextMenu), nullptr);
    g_signal_connect(engine.view, "web-process-terminated", G_CALLBACK(OnProcessGone), nullptr);
}

void OnMeasured(GObject* view, GAsyncResult* result, gpointer data)
{
    const auto number = static_cast<std::int32_t>(GPOINTER_TO_INT(data));
    std::int32_t width = 0;
    std::int32_t height = 0;
    if (WebKitJavascriptResult* value = webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr)) {
        JSCValue* js = webkit_javascript_result_get_js_value(value);
        if (jsc_value_is_string(js)) {
            char* text = jsc_value_to_string(js);
            (void)std::sscanf(text, "%d,%d", &width, &height);
            g_free(text);
        }
        webkit_javascript_result_unref(value);
    }
    Writer message(Kind::Measured);
    message.Number(number).Number(width).Number(height);
    Send(message);
}

void SendZoom(std::int32_t asked)
{
    Writer message(Kind::ZoomIs);
    message.Number(static_cast<std::int32_t>(webkit_web_view_get_zoom_level(engine.view) * 100.0 + 0.5)).Number(asked);
    Send(message);
}

void Handle(std::string_view body)
{
    Reader reader(body);
    const auto kind = reader.TakeKind();
    if (!kind)
        return;
    if (*kind == Kind::Start)
        return Start(reader);
    if (*kind == Kind::Quit) {
        engine.quitting = true;
        g_main_loop_quit(engine.loop);
        return;
    }
    if (!engine.view)
        return;
    wpe_view_backend* backend = wpe_view_backend_exportable_fdo_get_view_backend(engine.exportable);
    const auto now = static_cast<std::uint32_t>(g_get_monotonic_time() / 1000);
    switch (*kind) {
    case Kind::Load:
        if (const auto url = reader.Text()) {
            const std::string uri(*url);
            if (!IsAllowed(uri.c_str()))
                Report(Kind::Refused, uri.c_str(), "outside the help folder");
            else if (engine.rulesFailed)
                Report(Kind::Refused, uri.c_str(), "its loads cannot be held to the help folder");
            else if (!engine.rulesReady)
                engine.waitingURL = uri;
            else
                webkit_web_view_load_uri(engine.view, uri.c_str());
        }
        return;
    case Kind::Run:
        if (const auto script = reader.Text())
            webkit_web_view_run_javascript(engine.view, std::string(*script).c_str(), nullptr, nullptr, nullptr);
        return;
    case Kind::Resize: {
        const auto width = reader.Number();
        const auto height = reader.Number();
        if (width && height)
            wpe_view_backend_dispatch_set_size(backend, std::max(1, *width), std::max(1, *height));
        return;
    }
    case Kind::Zoom: {
        const auto percent = reader.Number();
        if (percent && *percent >= 10 && *percent <= 1000)
            webkit_web_view_set_zoom_level(engine.view, *percent / 100.0);
        return SendZoom(percent.value_or(0));
    }
    case Kind::StyleSheet:
        if (const auto css = reader.Text())
            SetStyleSheet(*css);
        return;
    case Kind::Scheme:
        if (const auto name = reader.Text())
            SetScheme(*name);
        return;
    case Kind::Measure:
        if (const auto number = reader.Number())
            webkit_web_view_run_javascript(
                engine.view,
                "(() => { const body = document.body;"
                " let width = body ? body.scrollWidth : 0; const height = body ? body.scrollHeight : 0;"
                " for (const element of document.getElementsByTagName('*')) {"
                "  const name = element.getAttribute('name'); const content = element.getAttribute('content');"
                "  if (element.tagName.toUpperCase() !== 'META' || typeof name !== 'string'"
                "      || name.toLowerCase() !== 'viewport' || typeof content !== 'string') continue;"
                "  const at = content.indexOf('width='); if (at < 0) continue;"
                "  const given = Math.max(-2147483648, Math.min(2147483647, parseInt(content.slice(at + 6), 10) || 0));"
                "  if (given !== 0) { width = given; break; } }"
                " return width + ',' + height; })()",
                nullptr, OnMeasured, GINT_TO_POINTER(*number));
        return;
    case Kind::Pointer: {
        const auto action = reader.Number();
        const auto x = reader.Number();
        const auto y = reader.Number();
        const auto button = reader.Number();
        const auto modifiers = reader.Number();
        if (!reader.Ok())
            return;
        wpe_input_pointer_event event{};
        event.time = now;
        event.x = *x;
        event.y = *y;
        event.modifiers = static_cast<std::uint32_t>(*modifiers);
        if (*action == static_cast<std::int32_t>(PointerAction::Move)) {
            event.type = wpe_input_pointer_event_type_motion;
        } else {
            event.type = wpe_input_pointer_event_type_button;
            event.button = static_cast<std::uint32_t>(*button);
            event.state = *action == static_cast<std::int32_t>(PointerAction::Press) ? 1 : 0;
        }
        wpe_view_backend_dispatch_pointer_event(backend, &event);
        return;
    }
    case Kind::Axis: {
        const auto x = reader.Number();
        const auto y = reader.Number();
        const auto delta = reader.Number();
        const auto modifiers = reader.Number();
        if (!reader.Ok() || engine.noScrolling)
            return;
        wpe_input_axis_2d_event event{};
        event.base.type = static_cast<wpe_input_axis_event_type>(wpe_input_axis_event_type_mask_2d
                                                                 | wpe_input_axis_event_type_motion_smooth);
        event.base.time = now;
        event.base.x = *x;
        event.base.y = *y;
        event.base.modifiers = static_cast<std::uint32_t>(*modifiers);
        event.y_axis = -*delta; // the browser's axis points up
        wpe_view_backend_dispatch_axis_event(backend, &event.base);
        return;
    }
    case Kind::Key: {
        const auto symbol = reader.Number();
        const auto pressed = reader.Number();
        const auto modifiers = reader.Number();
        if (!reader.Ok())
            return;
        wpe_input_keyboard_event event{};
        event.time = now;
        event.key_code = static_cast<std::uint32_t>(*symbol);
        event.pressed = *pressed != 0;
        event.modifiers = static_cast<std::uint32_t>(*modifiers);
        wpe_view_backend_dispatch_keyboard_event(backend, &event);
        return;
    }
    default:
        return;
    }
}

gboolean OnSocket(GIOChannel*, GIOCondition condition, gpointer)
{
    const bool open = !(condition & (G_IO_HUP | G_IO_ERR)) || (condition & G_IO_IN);
    if (!open || !ReadSome(-1)) {
        engine.quitting = true;
        g_main_loop_quit(engine.loop);
        return G_SOURCE_REMOVE;
    }
    while (auto message = TakeMessage())
        Handle(*message);
    HandleDeferred(nullptr);
    return engine.quitting ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

} // namespace

int main()
{
    // The page draws into memory that the program reads; no display is needed, nor any accessibility bus, which an
    // empty address tells the browser not to look for.
    g_setenv("WEBKIT_A11Y_BUS_ADDRESS", "", TRUE);
    if (!wpe_loader_init("libWPEBackend-fdo-1.0.so.1") || !wpe_fdo_initialize_shm()) {
        Log("%s", "cannot draw offscreen");
        return 1;
    }
    engine.loop = g_main_loop_new(nullptr, FALSE);
    GIOChannel* channel = g_io_channel_unix_new(kSocket);
    g_io_add_watch(channel, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnSocket, nullptr);
    g_main_loop_run(engine.loop);
    // The browser's own threads may still hold what it made; the process ends here without unwinding them.
    std::fflush(stderr);
    ::_exit(0);
}
