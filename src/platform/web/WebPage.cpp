/*
 * Runs the browser engine as a child process and exchanges messages with it over a socket pair.
 * Navigate checks the URL, starts the engine on first use and sends the load; the other requests
 * go out through Send. A reader thread queues what comes back, and Pump takes it from the queue on
 * the main thread for Handle, which updates the page's state and calls the listener. Only the
 * queue and its closed flag are shared between the threads, under the channel's lock. A page that
 * goes away clears the channel's owner, by which posts still waiting can tell that it is gone.
 */
#include "platform/web/WebPage.h"

#include "platform/lumo/core/MainThread.h"
#include "platform/web/WebProtocol.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace web {

namespace {

using namespace protocol;

/// The engine's content policy: files and inline styles only, no inline script, no `javascript:` or `data:` URL,
/// nothing from the network. The engine holds the files to the folder.
constexpr char kContentPolicy[] = "default-src file:; script-src file:; style-src file: 'unsafe-inline'; "
                                  "object-src 'none'; connect-src 'none'; frame-src 'none'";
/// A page that takes longer than this to show stops holding back the driver.
constexpr auto kInFlightPatience = std::chrono::seconds(8);

/// A page that has drawn in the last moment may draw again at once: a driver lets it finish.
constexpr auto kSettleTime = std::chrono::milliseconds(150);

// Filled by the constructor and emptied by the destructor, so it holds live pages only, oldest
// first. It has no lock: only the main thread may touch it.
std::vector<WebPage*>& Pages()
{
    static std::vector<WebPage*> pages;
    return pages;
}

// The engine lies beside the running program: for /opt/app/main it is /opt/app/tessary-web. The
// bare name serves only when the link cannot be read.
std::filesystem::path EnginePath()
{
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("tessary-web") : self.parent_path() / "tessary-web";
}

// The value of one hexadecimal digit in either case, so 'f' gives 5 + 10 = 15; -1 for any other
// character.
int Hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Undoes percent escapes once, so "%41" becomes 4 * 16 + 1 = 65, an 'A'. A cut-off or malformed
// escape spoils the whole text and gives none.
std::optional<std::string> Unescaped(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        // Both digits must be there: in "a%4" the sign is at 1, and 1 + 2 reaches the size of 3.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = Hex(text[i + 1]);
        const int low = Hex(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        const char c = static_cast<char>(high * 16 + low);
        // A zero byte would end the path early for realpath, which would then check another name
        // than the one given.
        if (c == '\0')
            return std::nullopt;
        result += c;
        i += 2;
    }
    return result;
}

/// The real path of a file, or of one that is missing from a folder that is there: the browser shows its error page
/// for that one.
std::optional<std::string> RealPath(const std::string& path)
{
    char real[PATH_MAX];
    if (::realpath(path.c_str(), real))
        return std::string(real);
    // Only a missing file goes on; a failure such as a denied folder gives none.
    if (errno != ENOENT)
        return std::nullopt;
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The last name is added below without being resolved, so it must be a plain one: ".." would
    // lead out of the resolved parent.
    if (slash == std::string::npos || name.empty() || name == "." || name == "..")
        return std::nullopt;
    const std::string parent = slash == 0 ? "/" : path.substr(0, slash);
    if (!::realpath(parent.c_str(), real))
        return std::nullopt;
    return std::string(real) + "/" + name;
}

} // namespace

/// The engine's process, the socket to it and the thread that reads it. The thread queues each message and has the
/// main thread handle the queue.
struct WebPage::Channel : std::enable_shared_from_this<Channel> {
    int socket = -1;
    pid_t process = -1;
    std::thread reader;
    std::mutex lock;
    std::condition_variable arrived;
    std::deque<std::string> messages;
    // Set under the lock when Read stops. Messages may still be queued then, so Pump empties the
    // queue before it acts on this.
    bool closed = false;
    WebPage* owner = nullptr; ///< Main thread only.

    // Shuts down in a fixed order: ask the engine to quit, stop the reader, close the socket, then
    // reap the process. The reader holds only a weak reference to the channel, so this does not
    // run on the reader's own thread, where the join could not succeed.
    ~Channel()
    {
        if (socket >= 0) {
            // The quit message is a courtesy: it is sent without waiting, so a full socket does
            // not hold up the end. The shutdown after it makes the reader's recv return, without
            // which the join would wait for the engine.
            Writer quit(Kind::Quit);
            const std::string& bytes = quit.Bytes();
            (void)::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            ::shutdown(socket, SHUT_RDWR);
        }
        if (reader.joinable())
            reader.join();
        // Closed only after the join, since the reader uses the descriptor until it ends and the
        // system may give the number to another file at once.
        if (socket >= 0)
            ::close(socket);
        if (process <= 0)
            return;
        // The engine ends when its socket closes; one that hangs is ended. The page's own process, which a script
        // that never ends holds, goes with it.
        bool ended = false;
        // Polls up to 50 times, 10 ms apart, so an engine that hangs costs about half a second
        // before the group is killed.
        for (int i = 0; i < 50 && !ended; ++i) {
            ended = ::waitpid(process, nullptr, WNOHANG) == process;
            if (!ended)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(-process, SIGKILL);
        // A killed process stays as a zombie until it is waited for. One that the loop has reaped
        // must not be waited for again.
        if (!ended)
            ::waitpid(process, nullptr, 0);
    }

    // The body of the reader thread. It cuts the byte stream into messages, each a 4-byte length
    // in the machine's order and then that many bytes, and touches nothing of the page itself.
    void Read()
    {
        std::string input;
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR)
                continue;
            // Zero means that the engine has closed its end or that the destructor has shut the
            // socket down; an error ends the reading as well.
            if (n <= 0)
                break;
            input.append(buffer, static_cast<std::size_t>(n));
            bool any = false;
            // One recv may bring several messages or part of one. With a length of 10, 14 bytes
            // are needed; if only 9 are there, they stay in the input until more arrive.
            while (input.size() >= 4) {
                std::uint32_t length;
                std::memcpy(&length, input.data(), 4);
                // A length beyond the limit ends the channel, as there is no way to find the start
                // of the next message after it.
                if (length > kMaxMessage)
                    goto closed;
                if (input.size() < 4 + std::size_t{length})
                    break;
                {
                    const std::lock_guard guard(lock);
                    messages.push_back(input.substr(4, length));
                }
                input.erase(0, 4 + std::size_t{length});
                any = true;
            }
            if (any)
                Wake();
        }
    closed : {
        const std::lock_guard guard(lock);
        closed = true;
    }
        // Wakes the main thread once more after closed is set, so that Pump can report the end
        // even if no message came with it.
        Wake();
    }

    // Reaches the main thread in two ways: the condition variable wakes a PumpUntil that is
    // waiting, and the posted call serves the main loop. The post may run after the channel or the
    // page has gone, hence the weak reference and the look at the owner, which is read on the main
    // thread only.
    void Wake()
    {
        arrived.notify_all();
        lumocore::threads::AsyncCallFromMainThread([weak = weak_from_this()] {
            if (const auto channel = weak.lock(); channel && channel->owner)
                channel->owner->Pump();
        });
    }
};

WebPage::WebPage(PageListener& listener, PageOptions options)
    : listener_(listener)
    , options_(std::move(options))
{
    Pages().push_back(this);
}

WebPage::~WebPage()
{
    // Leaves the list first, so that PagesInFlight and All no longer meet this page. The channel
    // may outlive it for a moment, while a Pump further up the stack or a posted call holds it,
    // and must not point back here.
    std::erase(Pages(), this);
    SetInFlight(false);
    if (channel_)
        channel_->owner = nullptr;
}

bool WebPage::IsStarted() const
{
    return channel_ != nullptr;
}

int WebPage::EngineProcess() const
{
    return channel_ ? static_cast<int>(channel_->process) : -1;
}

// Starts the engine once; later calls return true at once, even after the engine has ended,
// because the channel stays. On failure nothing is kept, so the next navigation tries again.
bool WebPage::Start()
{
    if (channel_)
        return true;
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The engine finds its end of the pair at descriptor 3. Both original descriptors are
    // close-on-exec, so the engine does not inherit this program's end, which would keep the
    // socket from closing.
    posix_spawn_file_actions_adddup2(&actions, sockets[1], 3);
    // The engine and the processes that it starts form a group of their own, which ends with the page.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group with the engine's own process number, which is why the channel can
    // end them all by killing the negated number.
    posix_spawnattr_setpgroup(&attributes, 0);
    const std::string program = EnginePath().string();
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t process = -1;
    const int spawned = ::posix_spawn(&process, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(sockets[1]);
    if (spawned != 0) {
        ::close(sockets[0]);
        std::fprintf(stderr, "web page: cannot start %s\n", program.c_str());
        return false;
    }
    auto channel = std::make_shared<Channel>();
    channel->socket = sockets[0];
    channel->process = process;
    channel->owner = this;
    // The thread gets a plain pointer, as a shared one would keep the channel alive forever; the
    // destructor joins the thread before the channel's members go.
    channel->reader = std::thread([raw = channel.get()] { raw->Read(); });
    channel_ = std::move(channel);

    // The Start message goes out first and carries the size that Resize has stored so far. Reading
    // order is writing order, so the fields must stay as they are.
    Writer start(Kind::Start);
    start.Text(options_.folder).Text(options_.scriptObject).Number(width_).Number(height_);
    start.Number(static_cast<std::int32_t>(options_.background)).Text(kContentPolicy);
    start.Number((options_.dpiAware ? kStartDPIAware : 0) | (options_.noScrolling ? kStartNoScrolling : 0));
    // The scale travels as whole thousandths: 1.25 is sent as 1250, and the clamp keeps the number
    // between 100 and 10000.
    start.Number(static_cast<std::int32_t>(std::lround(std::clamp(options_.screenScale, 0.1, 10.0) * 1000.0)));
    Send(start.Bytes());
    // A style sheet or scheme set before the engine ran was only stored, since Send does nothing
    // without a channel. It is sent now, ahead of the first load.
    if (!styleSheet_.empty())
        SetStyleSheet(styleSheet_);
    if (!scheme_.empty())
        SetColorScheme(scheme_);
    return true;
}

// Sends the whole message, going on after a partial send. A failure is not reported here: when the
// engine closes the socket, the reader notices and Pump tells the listener. MSG_NOSIGNAL turns the
// signal that would end the program into an error.
void WebPage::Send(const std::string& bytes)
{
    if (!channel_)
        return;
    // What the page is told may make it draw again.
    lastSentAt_ = std::chrono::steady_clock::now();
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(channel_->socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

// Compares real paths, with links and ".." resolved, rather than the URL's text. An empty folder
// allows nothing.
bool WebPage::IsAllowedURL(const std::string& url, const std::string& folder)
{
    constexpr std::string_view kScheme = "file://";
    if (url.compare(0, kScheme.size(), kScheme) != 0 || folder.empty())
        return false;
    std::string_view rest = std::string_view(url).substr(kScheme.size());
    if (rest.starts_with("localhost/"))
        rest.remove_prefix(9);
    if (!rest.starts_with('/'))
        return false;
    // Cut before the escapes are undone, so that a "%3F" in a file's name stays part of the name
    // and does not start a query.
    rest = rest.substr(0, rest.find_first_of("?#"));
    const auto path = Unescaped(rest);
    if (!path)
        return false;
    char root[PATH_MAX];
    const auto real = RealPath(*path);
    if (!real || !::realpath(folder.c_str(), root))
        return false;
    // The closing slash matters: for the folder /help it keeps out /help2/a.htm, and the folder
    // itself.
    const std::string inside = std::string(root) + "/";
    return real->starts_with(inside);
}

void WebPage::Refuse(const std::string& url, const std::string& reason)
{
    refusals_.push_back(url + ": " + reason);
    std::fprintf(stderr, "web page: refused %s: %s\n", url.c_str(), reason.c_str());
}

// The URL is checked before Start, so a refused one does not launch the engine. True means only
// that the load was asked for; the listener hears later how it went.
bool WebPage::Navigate(const std::string& url)
{
    if (!IsAllowedURL(url, options_.folder)) {
        Refuse(url, "outside the help folder");
        return false;
    }
    if (!Start())
        return false;
    Writer load(Kind::Load);
    load.Text(url);
    Send(load.Bytes());
    loaded_ = false;
    SetInFlight(true);
    return true;
}

void WebPage::ExecuteScript(const std::string& code)
{
    Writer run(Kind::Run);
    run.Text(code);
    Send(run.Bytes());
}

void WebPage::SetStyleSheet(const std::string& css)
{
    styleSheet_ = css;
    Writer sheet(Kind::StyleSheet);
    sheet.Text(css);
    Send(sheet.Bytes());
}

void WebPage::SetColorScheme(const std::string& scheme)
{
    scheme_ = scheme;
    Writer message(Kind::Scheme);
    message.Text(scheme);
    Send(message.Bytes());
}

// The stored zoom changes only when the engine reports back, so GetOpticalZoom gives the old value
// until then.
void WebPage::SetOpticalZoom(int percent)
{
    Writer zoom(Kind::Zoom);
    zoom.Number(percent);
    Send(zoom.Bytes());
}

// A size of 0 becomes 1 and 5000 becomes 4096. The clock restarts because the page counts as
// settling until a frame of the new size arrives, and that wait gets its own full patience.
void WebPage::Resize(int width, int height)
{
    width_ = std::clamp(width, 1, 4096);
    height_ = std::clamp(height, 1, 4096);
    inFlightSince_ = std::chrono::steady_clock::now();
    Writer resize(Kind::Resize);
    resize.Number(width_).Number(height_);
    Send(resize.Bytes());
}

void WebPage::Measure()
{
    Writer measure(Kind::Measure);
    measure.Number(nextMeasure_++);
    Send(measure.Bytes());
}

void WebPage::SendMouse(MouseAction action, int x, int y, int button, std::uint32_t modifiers)
{
    // Translated name by name, so the numbers of the two enumerations need not agree.
    const auto kind = action == MouseAction::Move    ? PointerAction::Move
                      : action == MouseAction::Press ? PointerAction::Press
                                                     : PointerAction::Release;
    Writer pointer(Kind::Pointer);
    pointer.Number(static_cast<std::int32_t>(kind)).Number(x).Number(y).Number(button);
    pointer.Number(static_cast<std::int32_t>(modifiers));
    Send(pointer.Bytes());
}

void WebPage::SendWheel(int x, int y, int pixels, std::uint32_t modifiers)
{
    Writer axis(Kind::Axis);
    axis.Number(x).Number(y).Number(pixels).Number(static_cast<std::int32_t>(modifiers));
    Send(axis.Bytes());
}

void WebPage::SendKey(std::uint32_t symbol, bool pressed, std::uint32_t modifiers)
{
    Writer key(Kind::Key);
    key.Number(static_cast<std::int32_t>(symbol)).Number(pressed ? 1 : 0);
    key.Number(static_cast<std::int32_t>(modifiers));
    Send(key.Bytes());
}

void WebPage::SetInFlight(bool loading)
{
    if (loading)
        inFlightSince_ = std::chrono::steady_clock::now();
    inFlight_ = loading;
}

// Patience runs from the last navigation or resize, and after 8 seconds the page no longer counts,
// whatever it is doing. Before that, a frame 100 ms old still counts and one 200 ms old does not,
// unless something was sent in the last 150 ms.
bool WebPage::IsSettling() const
{
    if (!channel_ || gone_)
        return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - inFlightSince_ > kInFlightPatience)
        return false;
    // Loading, drawing at another size than it has, or still drawing.
    return inFlight_ || frame_.width != width_ || frame_.height != height_ || now - lastFrameAt_ < kSettleTime
           || now - lastSentAt_ < kSettleTime;
}

int WebPage::PagesInFlight()
{
    int count = 0;
    for (const WebPage* page : Pages())
        count += page->IsSettling() ? 1 : 0;
    return count;
}

void WebPage::ExpireInFlight()
{
    const auto now = std::chrono::steady_clock::now();
    // Clears the loading mark itself, which IsSettling leaves alone as it only reads.
    for (WebPage* page : Pages())
        if (page->inFlight_ && now - page->inFlightSince_ > kInFlightPatience)
            page->SetInFlight(false);
}

const std::vector<WebPage*>& WebPage::All()
{
    return Pages();
}

// Handles queued messages until none is left, one at a time and in order. Once the channel is
// closed and its queue is empty, it reports the end, and ended_ makes sure that this happens once.
void WebPage::Pump()
{
    if (inFlight_ && std::chrono::steady_clock::now() - inFlightSince_ > kInFlightPatience)
        SetInFlight(false);
    // The listener may let go of this page while it handles a message.
    const std::shared_ptr<Channel> channel = channel_;
    while (channel && channel->owner == this) {
        std::string body;
        {
            // Held only to take one message. Handling runs the listener's code, which may call
            // Pump again, and the reader must be able to queue more in the meantime.
            const std::lock_guard guard(channel->lock);
            if (channel->messages.empty()) {
                if (channel->closed && !ended_)
                    break;
                return;
            }
            body = std::move(channel->messages.front());
            channel->messages.pop_front();
        }
        Handle(body);
    }
    if (channel && channel->owner == this && !ended_) {
        // Everything the engine sent is handled, and it sends no more.
        ended_ = true;
        SetInFlight(false);
        listener_.OnEnded();
    }
}

// Pumps and asks at least once, even with a timeout of zero. Each wait lasts at most 50 ms, so a
// condition that changes without a message from the engine is still noticed.
bool WebPage::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        Pump();
        if (done())
            return true;
        if (!channel_ || std::chrono::steady_clock::now() >= end)
            return false;
        std::unique_lock guard(channel_->lock);
        channel_->arrived.wait_until(guard,
                                     std::min(end, std::chrono::steady_clock::now() + std::chrono::milliseconds(50)),
                                     [&] { return !channel_->messages.empty() || channel_->closed; });
    }
}

// Applies one message. Fields are read in the order in which the engine wrote them, and a message
// that is cut short is mostly dropped before it changes anything. State is stored before the
// listener is called, so the listener sees the new values.
void WebPage::Handle(const std::string& body)
{
    Reader reader(body);
    const auto kind = reader.TakeKind();
    if (!kind)
        return;
    switch (*kind) {
    case Kind::Frame: {
        const auto width = reader.Number();
        const auto height = reader.Number();
        const auto stride = reader.Number();
        const auto pixels = reader.Text();
        // Ok is tested first, since the values may be dereferenced only if all were read. A frame
        // of 10 by 2 pixels needs a stride of at least 40 and, with that stride, at least 80
        // bytes.
        if (!reader.Ok() || *width <= 0 || *height <= 0 || *stride < *width * 4
            || pixels->size() < static_cast<std::size_t>(*stride) * static_cast<std::size_t>(*height))
            return;
        frame_.width = *width;
        frame_.height = *height;
        frame_.stride = *stride;
        frame_.pixels.assign(pixels->begin(), pixels->end());
        lastFrameAt_ = std::chrono::steady_clock::now();
        listener_.OnFrame();
        return;
    }
    case Kind::Committed:
        if (const auto url = reader.Text()) {
            url_ = std::string(*url);
            holdsObject_ = reader.Number() == 1;
            listener_.OnNavigateComplete(url_);
        }
        return;
    case Kind::Finished:
        // An empty URL marks a failed load: the page stops counting as in flight, but loaded_
        // stays as Navigate left it and the listener is not called.
        if (const auto url = reader.Text(); url && url->empty()) {
            SetInFlight(false); // a load that failed, and shows nothing
        } else if (url) {
            url_ = std::string(*url);
            loaded_ = true;
            SetInFlight(false);
            listener_.OnDocumentComplete(url_);
        }
        return;
    case Kind::Refused: {
        const auto url = reader.Text();
        const auto reason = reader.Text();
        if (reader.Ok())
            Refuse(std::string(*url), std::string(*reason));
        return;
    }
    case Kind::NewWindow:
        if (const auto url = reader.Text()) {
            Refuse(std::string(*url), "no new window opens");
            listener_.OnNewWindow(std::string(*url));
        }
        return;
    case Kind::Download:
        if (const auto url = reader.Text())
            Refuse(std::string(*url), "no download starts");
        return;
    case Kind::Measured: {
        (void)reader.Number();
        // The request's number comes first and is read only to reach the two sizes, so answers are
        // not matched to requests.
        const auto width = reader.Number();
        const auto height = reader.Number();
        if (reader.Ok())
            listener_.OnMeasured(*width, *height);
        return;
    }
    case Kind::ZoomIs:
        if (const auto percent = reader.Number()) {
            zoom_ = *percent;
            // The new zoom is stored in either case, but the listener hears of it only when the
            // second number, the zoom asked for, is there and not 0.
            if (const auto asked = reader.Number(); asked && *asked != 0)
                listener_.OnZoomSet(*asked, *percent);
        }
        return;
    case Kind::Gone:
        if (const auto reason = reader.Text())
            Refuse(url_, "the page's process " + std::string(*reason));
        // From here on IsSettling is false, so a driver does not wait for a page that cannot draw.
        gone_ = true;
        SetInFlight(false);
        return;
    case Kind::Call: {
        const auto number = reader.Number();
        const auto object = reader.Text();
        const auto method = reader.Text();
        const auto count = reader.Number();
        if (!reader.Ok() || *count < 0)
            return;
        std::vector<ScriptArgument> arguments;
        // The count comes from the message, so the loop also stops when the data runs out.
        for (std::int32_t i = 0; i < *count && reader.Ok(); ++i) {
            const auto argumentKind = reader.Text();
            const auto text = reader.Text();
            if (!reader.Ok())
                break;
            // Starts as Other, and stays so for a kind that is neither "s" nor "b"; its text is
            // not passed on.
            ScriptArgument argument;
            if (*argumentKind == "s") {
                argument.kind = ScriptArgument::Kind::Text;
                argument.text = std::string(*text);
            } else if (*argumentKind == "b") {
                argument.kind = ScriptArgument::Kind::Boolean;
                argument.flag = *text == "1";
            }
            arguments.push_back(std::move(argument));
        }
        ScriptAnswer answer;
        // The name "@" is kept for the bridge, so such calls do not reach OnScriptCall. Only
        // "errorpage" gets a value, "1" to show the error page; other reports are answered with
        // Nothing.
        if (*object == "@") {
            // The engine's own reports, from the page's bridge.
            const std::string what(*method);
            const std::string text = arguments.empty() ? std::string() : arguments.front().text;
            if (what == "refused")
                Refuse(text, "not allowed in the help");
            else if (what == "errorpage")
                answer = {ScriptAnswer::Status::Value, listener_.OnNavigateToErrorPage(text) ? "1" : "0"};
        } else {
            answering_ = true;
            answer = listener_.OnScriptCall(std::string(*object), std::string(*method), arguments);
            answering_ = false;
        }
        // Indexed by ScriptAnswer::Status, so the order must follow that enumeration: Unknown is 2
        // and picks the third entry. A status added there needs an entry here.
        static constexpr CallStatus kStatus[] = {CallStatus::Value, CallStatus::Nothing, CallStatus::Unknown,
                                                 CallStatus::Failed};
        Writer reply(Kind::Answer);
        // The call's own number goes back with the answer, so that the two can be paired.
        reply.Number(*number).Number(static_cast<std::int32_t>(kStatus[static_cast<int>(answer.status)]));
        reply.Text(answer.text);
        Send(reply.Bytes());
        return;
    }
    default:
        return;
    }
}

} // namespace web
