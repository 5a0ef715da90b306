#include "platform/windows/sharing/SharedDesktop.h"

#include "platform/windows/core/Synchronization.h"
#include "platform/windows/core/detail/Doorbell.h"
#include "platform/windows/detail/RemoteDesktop.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Windows.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace windows {
namespace {

constexpr const char* kSocketName = ".desktop";
constexpr std::uint32_t kMaximumText = 1024;
// Also the length sent for an absent text, so that an empty text (length 0) stays different from
// none.
constexpr std::uint32_t kNoTimeout = 0xFFFFFFFF;
constexpr timeval kPeerPatience{5, 0}; // A peer that stalls in the middle of a request is dropped.

enum class Operation : std::uint32_t { Find = 1, Post, Send, Register, Alive };

/// What goes over the socket: a request, then its texts, each `length` UTF-16 units with 0xFFFFFFFF for none.
struct Request {
    // Requests travel as raw bytes, so both processes need the same layout. The callers below fill
    // the fields by position: one moved or inserted here changes what they send.
    Operation operation{};
    std::uint32_t message = 0;
    std::uint64_t window = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
    std::uint32_t timeout = kNoTimeout;
    std::uint32_t firstLength = kNoTimeout;
    std::uint32_t secondLength = kNoTimeout;
};

struct Reply {
    std::int64_t result = 0;
    // 0 when the request was refused or the window gave no answer in time, as distinct from a true
    // result of 0.
    std::uint32_t answered = 0;
};

using Text = std::optional<std::u16string>;

/// A socket that closes with its owner.
class Socket {
public:
    explicit Socket(int fd = -1)
        : fd_(fd)
    {
    }
    ~Socket()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Socket(Socket&& other) noexcept
        : fd_(std::exchange(other.fd_, -1))
    {
    }
    Socket& operator=(Socket&& other) noexcept
    {
        // The old descriptor passes to `other` and closes with it; for `socket_ = Socket()` that
        // is at the end of the statement.
        std::swap(fd_, other.fd_);
        return *this;
    }

    [[nodiscard]] int Fd() const { return fd_; }
    [[nodiscard]] explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

bool WriteAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // send may take only part of the bytes, hence the loop. With MSG_NOSIGNAL a closed peer
        // gives an error here instead of SIGPIPE, which would by default end the process.
        const auto written = send(fd, bytes, size, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReadAll(int fd, void* data, std::size_t size)
{
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const auto got = recv(fd, bytes, size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        // 0 means that the peer closed its end; a negative value may also be the receive timeout
        // set by Connect and Accept.
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteText(int fd, const Text& text)
{
    return !text || WriteAll(fd, text->data(), text->size() * sizeof(char16_t));
}

/// Never trusts the length that the peer gives.
std::optional<Text> ReadText(int fd, std::uint32_t length)
{
    // Two layers of optional: the outer one is empty when the read failed, the inner one when the
    // peer sent no text.
    if (length == kNoTimeout)
        return Text{};
    // Checked before the string is allocated, so a peer can make it reserve 2048 bytes at most.
    if (length > kMaximumText)
        return std::nullopt;
    std::u16string text(length, u'\0');
    if (!ReadAll(fd, text.data(), length * sizeof(char16_t)))
        return std::nullopt;
    return Text{std::move(text)};
}

std::uint32_t LengthOf(const Text& text)
{
    return text ? static_cast<std::uint32_t>(text->size()) : kNoTimeout;
}

bool IsSameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

/// The socket in the profile or, when its path is too long for one, a name of the abstract namespace that is made
/// from the profile and the user. Either way the peer's user is checked.
struct Address {
    sockaddr_un address{};
    socklen_t size = 0;
    bool inProfile = true;

    [[nodiscard]] const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&address); }
};

Address AddressIn(const std::filesystem::path& profile)
{
    Address result;
    result.address.sun_family = AF_UNIX;
    const auto path = (profile / kSocketName).string();
    // The terminating zero must fit as well: where sun_path holds 108 bytes, a path of 107 is used
    // as it is and one of 108 goes to the abstract namespace.
    if (path.size() < sizeof result.address.sun_path) {
        std::memcpy(result.address.sun_path, path.c_str(), path.size() + 1);
        result.size = sizeof result.address;
        return result;
    }
    std::error_code error;
    // Two spellings of one directory should give one name, so that its processes meet. If
    // resolving fails, the path is hashed as given.
    const auto canonical = std::filesystem::weakly_canonical(profile, error).string();
    const auto name = "frontis-desktop-" + std::to_string(geteuid()) + "-"
                      + std::to_string(std::hash<std::string>{}(error ? profile.string() : canonical));
    // sun_path[0] stays zero from the initialization, which marks an abstract name. The rest fits:
    // 16 characters of prefix, up to 10 digits of user, a dash and up to 20 digits of hash make
    // 47.
    std::memcpy(result.address.sun_path + 1, name.data(), name.size());
    result.size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    result.inProfile = false;
    return result;
}

Socket Connect(const Address& address)
{
    Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket || connect(socket.Fd(), address.Get(), address.size) != 0)
        return Socket();
    if (!IsSameUser(socket.Fd()))
        return Socket();
    setsockopt(socket.Fd(), SOL_SOCKET, SO_RCVTIMEO, &kPeerPatience, sizeof kPeerPatience);
    return socket;
}

Socket Listen(const Address& address)
{
    Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket)
        return Socket();
    // The socket is made private to the user as it is made, not after.
    const auto oldMask = umask(0077);
    const bool bound = bind(socket.Fd(), address.Get(), address.size) == 0;
    // The mask belongs to the whole process, so it is put back at once, whether or not bind
    // succeeded.
    umask(oldMask);
    if (!bound || (address.inProfile && chmod(address.address.sun_path, 0600) != 0) || listen(socket.Fd(), 8) != 0)
        return Socket();
    return socket;
}

/// Messages whose parameters are plain numbers; the others would point into the sender's memory.
bool MayCross(UINT message)
{
    return message >= WM_USER || message == WM_NULL || message == WM_CLOSE;
}

HWND AsWindow(std::uint64_t value)
{
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value));
}

} // namespace

/// The first process's side: it answers later ones on a thread of its own, and finds windows on the thread that
/// made it, which owns the window tree.
class SharedDesktop::Server {
public:
    // Must run on the thread that owns the windows: the bridge belongs to the thread that creates
    // it, and searches sent to it run there.
    Server(Socket listening, std::string path)
        : listening_(std::move(listening))
        , path_(std::move(path))
    {
        RegisterBridgeClass();
        bridge_ = CreateWindowExW(0, kBridgeClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        // Started last, as Serve uses the bridge and the members. The event is set however Serve
        // ends, because the destructor waits for it.
        thread_ = std::thread([this] {
            Serve();
            SetEvent(finished_);
        });
    }

    ~Server()
    {
        // Set before the doorbell rings, so that the thread it wakes from poll sees the flag and
        // leaves its loop.
        stopping_ = true;
        stop_.Ring();
        // The server thread may be waiting for this one to answer what a peer sent: answer until it has ended.
        while (MsgWaitForMultipleObjects(1, &finished_, FALSE, INFINITE, QS_SENDMESSAGE) != WAIT_OBJECT_0)
            continue;
        thread_.join();
        CloseHandle(finished_);
        // Handle sends searches to the bridge, so it has to outlive the server thread.
        DestroyWindow(bridge_);
        UnregisterClassW(kBridgeClass, nullptr);
        if (!path_.empty())
            unlink(path_.c_str());
    }

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

private:
    static constexpr const char16_t* kBridgeClass = u"SharedDesktopBridge";
    // Its lParam is a pointer, so it must not come from a peer: Handle refuses to post or send to
    // the bridge.
    static constexpr UINT kFind = WM_USER;

    // Points at texts on the server thread's stack, which outlive the search because SendMessageW
    // returns only after Bridge has.
    struct Query {
        const Text* className;
        const Text* title;
    };

    static LRESULT Bridge(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != kFind)
            return DefWindowProcW(window, message, wParam, lParam);
        const auto& query = *reinterpret_cast<const Query*>(lParam);
        const HWND found = FindWindowW(*query.className ? (*query.className)->c_str() : nullptr,
                                       *query.title ? (*query.title)->c_str() : nullptr);
        return reinterpret_cast<LRESULT>(found);
    }

    static void RegisterBridgeClass()
    {
        WNDCLASSW bridgeClass;
        bridgeClass.lpfnWndProc = Bridge;
        bridgeClass.lpszClassName = kBridgeClass;
        RegisterClassW(&bridgeClass);
    }

    void Serve()
    {
        std::vector<Socket> peers;
        while (!stopping_) {
            // Rebuilt each round, as peers come and go: entry 0 is the doorbell, 1 the listening
            // socket, and entry i from 2 on belongs to peers[i - 2].
            std::vector<pollfd> watched{{stop_.Descriptor(), POLLIN, 0}, {listening_.Fd(), POLLIN, 0}};
            for (const auto& peer : peers)
                watched.push_back({peer.Fd(), POLLIN, 0});
            if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR)
                return;
            if (watched[1].revents & POLLIN)
                Accept(peers);
            // Runs backwards, so that erasing a peer shifts none that is still to be visited: with
            // 3 peers, i is 4, 3, 2. A peer just accepted has its first turn in the next round. A
            // hang-up also sets revents; Answer then fails and the peer is dropped.
            for (std::size_t i = watched.size(); i-- > 2;)
                if (watched[i].revents && !Answer(peers[i - 2].Fd()))
                    peers.erase(peers.begin() + static_cast<std::ptrdiff_t>(i - 2));
        }
    }

    void Accept(std::vector<Socket>& peers) const
    {
        Socket peer(accept4(listening_.Fd(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!peer || !IsSameUser(peer.Fd()))
            return;
        setsockopt(peer.Fd(), SOL_SOCKET, SO_RCVTIMEO, &kPeerPatience, sizeof kPeerPatience);
        peers.push_back(std::move(peer));
    }

    /// False when the peer is gone or spoke nonsense.
    bool Answer(int fd) const
    {
        Request request;
        if (!ReadAll(fd, &request, sizeof request))
            return false;
        const auto first = ReadText(fd, request.firstLength);
        // The texts come in the order in which Client::Call writes them. If the first fails, the
        // place in the stream is lost, so the second is not tried.
        const auto second = first ? ReadText(fd, request.secondLength) : std::nullopt;
        if (!first || !second)
            return false;
        const Reply reply = Handle(request, *first, *second);
        return WriteAll(fd, &reply, sizeof reply);
    }

    Reply Handle(const Request& request, const Text& first, const Text& second) const
    {
        const HWND window = AsWindow(request.window);
        const auto wParam = static_cast<WPARAM>(request.wParam);
        const auto lParam = static_cast<LPARAM>(request.lParam);
        switch (request.operation) {
        case Operation::Find: {
            const Query query{&first, &second};
            // The window tree belongs to another thread, so the search is sent to the bridge, and
            // this thread blocks until it is done.
            return {SendMessageW(bridge_, kFind, 0, reinterpret_cast<LPARAM>(&query)), 1};
        }
        case Operation::Alive:
            return {IsWindow(window) && window != bridge_, 1};
        case Operation::Register:
            // Registered in the first process, so that later ones get the same number for the same
            // name.
            return {first ? static_cast<LRESULT>(RegisterWindowMessageW(first->c_str())) : 0, 1};
        case Operation::Post:
            if (!MayCross(request.message) || window == bridge_)
                return {FALSE, 1};
            return {PostMessageW(window, request.message, wParam, lParam), 1};
        case Operation::Send: {
            if (!MayCross(request.message) || window == bridge_ || !IsWindow(window))
                return {0, 0};
            // Without a limit the request counts as answered once SendMessageW returns; with one,
            // running out of time gives `answered` 0.
            if (request.timeout == kNoTimeout)
                return {SendMessageW(window, request.message, wParam, lParam), 1};
            DWORD_PTR result = 0;
            const auto answered =
                SendMessageTimeoutW(window, request.message, wParam, lParam, SMTO_NORMAL, request.timeout, &result);
            return {static_cast<std::int64_t>(result), answered ? 1u : 0u};
        }
        }
        // Reached when the peer sends a number that is none of the operations.
        return {0, 0};
    }

    Socket listening_;
    std::string path_;
    HWND bridge_ = nullptr;
    detail::Doorbell stop_;
    std::atomic<bool> stopping_ = false;
    // Manual reset: once set it stays set, so the destructor finds it even if the thread ended
    // earlier.
    HANDLE finished_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread thread_;
};

/// A later process's side: one connection to the first, which any thread may use in turn.
class SharedDesktop::Client {
public:
    explicit Client(Socket socket)
        : socket_(std::move(socket))
    {
    }

    std::optional<Reply> Call(Request request, const Text& first = {}, const Text& second = {})
    {
        request.firstLength = LengthOf(first);
        request.secondLength = LengthOf(second);
        // Held for the whole exchange: replies do not say which request they answer and are
        // matched by order alone.
        const std::lock_guard lock(mutex_);
        Reply reply;
        if (!socket_ || !WriteAll(socket_.Fd(), &request, sizeof request) || !WriteText(socket_.Fd(), first)
            || !WriteText(socket_.Fd(), second) || !ReadAll(socket_.Fd(), &reply, sizeof reply)) {
            socket_ = Socket(); // Out of step with the first process: it is as good as gone.
            return std::nullopt;
        }
        return reply;
    }

    /// Stand-ins are odd, so that they never meet the handles of this process's own windows.
    HWND StandInFor(std::uint64_t remote)
    {
        const std::lock_guard lock(mutex_);
        const auto [found, added] = standIns_.try_emplace(remote, nullptr);
        if (added) {
            found->second = reinterpret_cast<HWND>(nextStandIn_);
            nextStandIn_ += 2;
            remotes_[found->second] = remote;
        }
        return found->second;
    }

    std::optional<std::uint64_t> RemoteOf(HWND standIn)
    {
        const std::lock_guard lock(mutex_);
        const auto found = remotes_.find(standIn);
        return found == remotes_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    Socket socket_;
    std::mutex mutex_;
    std::map<std::uint64_t, HWND> standIns_;
    std::map<HWND, std::uint64_t> remotes_;
    std::uintptr_t nextStandIn_ = 0x7E000001;
};

namespace {

// Guards currentClient and keeps the client alive during a call. Taken before Client::mutex_,
// never after it.
std::mutex clientLock;
SharedDesktop::Client* currentClient = nullptr;

} // namespace

SharedDesktop::SharedDesktop(const std::filesystem::path& profile)
{
    const auto address = AddressIn(profile);
    // Another process may bind between the failed connect and the bind here; the next attempt can
    // then connect to it. After three failures both pointers stay null and the process runs alone.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (auto socket = Connect(address)) {
            client_ = std::make_unique<Client>(std::move(socket));
            const std::lock_guard lock(clientLock);
            currentClient = client_.get();
            return;
        }
        // Nobody answers: what is there is left from a process that ended.
        if (address.inProfile)
            unlink(address.address.sun_path);
        if (auto listening = Listen(address)) {
            server_ = std::make_unique<Server>(std::move(listening), address.inProfile ? address.address.sun_path : "");
            return;
        }
    }
}

bool SharedDesktop::IsInUse(const std::filesystem::path& profile)
{
    return bool(Connect(AddressIn(profile)));
}

SharedDesktop::~SharedDesktop()
{
    // Waits for a remote call in progress; once the pointer is cleared, no new call can reach the
    // client that is destroyed next.
    const std::lock_guard lock(clientLock);
    if (currentClient == client_.get())
        currentClient = nullptr;
}

} // namespace windows

namespace windows::detail {
namespace {

// Runs `function`, which must return an optional, on the current client; none without a client, as
// in the first process. `function` must not call this again: the lock is not recursive.
template <typename Function>
auto WithClient(Function function) -> decltype(function(std::declval<SharedDesktop::Client&>()))
{
    const std::lock_guard lock(clientLock);
    if (!currentClient)
        return std::nullopt;
    return function(*currentClient);
}

Text TextOf(LPCWSTR text)
{
    return text ? Text(text) : Text();
}

} // namespace

HWND FindRemoteWindow(LPCWSTR className, LPCWSTR title)
{
    const auto found = WithClient([&](SharedDesktop::Client& client) -> std::optional<HWND> {
        const auto reply = client.Call({Operation::Find}, TextOf(className), TextOf(title));
        if (!reply || !reply->answered || reply->result == 0)
            return std::nullopt;
        return client.StandInFor(static_cast<std::uint64_t>(reply->result));
    });
    return found.value_or(nullptr);
}

bool IsRemoteWindow(HWND window)
{
    // Looks only in the local table, so it stays true after the remote window is gone.
    return WithClient([&](SharedDesktop::Client& client) -> std::optional<bool> {
               return client.RemoteOf(window).has_value();
           })
        .value_or(false);
}

std::optional<BOOL> IsRemoteWindowAlive(HWND window)
{
    return WithClient([&](SharedDesktop::Client& client) -> std::optional<BOOL> {
        const auto remote = client.RemoteOf(window);
        if (!remote)
            return std::nullopt;
        const auto reply = client.Call({Operation::Alive, 0, *remote});
        return reply && reply->result ? TRUE : FALSE;
    });
}

std::optional<BOOL> PostRemote(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return WithClient([&](SharedDesktop::Client& client) -> std::optional<BOOL> {
        const auto remote = client.RemoteOf(window);
        if (!remote)
            return std::nullopt;
        const auto reply = client.Call({Operation::Post, message, *remote, wParam, lParam});
        // FALSE covers a lost connection, a refused message and a failed post; a window that is
        // not remote gives none instead.
        return reply && reply->result ? TRUE : FALSE;
    });
}

std::optional<LRESULT> SendRemote(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  std::optional<UINT> milliseconds)
{
    return WithClient([&](SharedDesktop::Client& client) -> std::optional<LRESULT> {
        const auto remote = client.RemoteOf(window);
        if (!remote)
            return std::nullopt;
        const auto reply =
            client.Call({Operation::Send, message, *remote, wParam, lParam, milliseconds.value_or(kNoTimeout)});
        // Unlike in PostRemote, none has two meanings: the window is not remote, or it is and no
        // result was obtained.
        if (!reply || !reply->answered)
            return std::nullopt;
        return static_cast<LRESULT>(reply->result);
    });
}

// The number given by the first process, or 0 if it could not register the name; none without a
// working connection.
std::optional<UINT> RegisterRemoteMessage(LPCWSTR name)
{
    return WithClient([&](SharedDesktop::Client& client) -> std::optional<UINT> {
        const auto reply = client.Call({Operation::Register}, TextOf(name));
        if (!reply || !reply->answered)
            return std::nullopt;
        return static_cast<UINT>(reply->result);
    });
}

} // namespace windows::detail
