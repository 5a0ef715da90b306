/*
 * Runs an Xvfb child process and points DISPLAY at it for the life of the object. The constructor
 * finds the program, forks, and waits on a pipe for the display number; only then does it change
 * the environment. The destructor restores the old value, then stops and reaps the child. DISPLAY
 * belongs to the whole process, so overlapping objects must be destroyed in reverse order of
 * creation.
 */
#include "tests/support/Xvfb.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Applies to each poll, so the wait starts afresh for every byte read.
constexpr int kStartTimeoutMs = 20000;

std::optional<std::string> ProgramPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    // With "/usr/bin:/bin", the first pass tries "/usr/bin/" plus the program, start moves to 9,
    // the second tries "/bin/", and start becomes 14, past the size of 13, which ends the loop.
    for (std::size_t start = 0; start <= folders.size();) {
        auto end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const auto candidate = folders.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

/// What the server writes to the pipe once it listens: its display number and a newline.
std::string ReadDisplayNumber(int descriptor)
{
    std::string number;
    while (true) {
        pollfd wait{descriptor, POLLIN, 0};
        if (poll(&wait, 1, kStartTimeoutMs) <= 0)
            return {};
        char c;
        const auto count = read(descriptor, &c, 1);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0 || c == '\n')
            return number;
        number += c;
    }
}

} // namespace

bool Xvfb::IsInstalled()
{
    return ProgramPath("Xvfb").has_value();
}

bool Xvfb::CanTakeInput()
{
    return IsInstalled() && ProgramPath("xdotool").has_value();
}

Xvfb::Xvfb(int width, int height)
{
    const auto program = ProgramPath("Xvfb");
    if (!program)
        throw std::runtime_error("Xvfb is not installed");
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("Cannot start Xvfb: no pipe");
    const auto screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const auto descriptor = std::to_string(pipe[1]);
    server_ = fork();
    if (server_ == 0) {
        close(pipe[0]);
        // -displayfd lets the server choose a free display and say which.
        execl(program->c_str(), "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
              "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its write end: otherwise a server that exits early would not produce
    // end of file, and the read would wait for the full timeout.
    close(pipe[1]);
    const auto number = server_ > 0 ? ReadDisplayNumber(pipe[0]) : std::string();
    close(pipe[0]);
    if (number.empty()) {
        // A constructor that throws gets no destructor call, so the child has to be killed and
        // reaped here.
        if (server_ > 0) {
            kill(server_, SIGKILL);
            waitpid(server_, nullptr, 0);
        }
        throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + number;
    // Copied into a string before setenv replaces the value; left empty when DISPLAY was unset, so
    // the destructor knows to unset it again.
    if (const char* display = std::getenv("DISPLAY"))
        previous_ = display;
    setenv("DISPLAY", name_.c_str(), 1);
}

Xvfb::~Xvfb()
{
    if (previous_)
        setenv("DISPLAY", previous_->c_str(), 1);
    else
        unsetenv("DISPLAY");
    kill(server_, SIGTERM);
    // Retries when a signal interrupts the wait, so the child doesn't remain as a zombie.
    while (waitpid(server_, nullptr, 0) < 0 && errno == EINTR) { }
}

unsigned long Xvfb::Pixel(int x, int y) const
{
    ::Display* x11 = XOpenDisplay(name_.c_str());
    if (!x11)
        return 0;
    XImage* image = XGetImage(x11, DefaultRootWindow(x11), x, y, 1, 1, AllPlanes, ZPixmap);
    const auto pixel = image ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0;
    if (image)
        XDestroyImage(image);
    XCloseDisplay(x11);
    return pixel;
}
