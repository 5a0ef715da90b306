#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

/// A virtual X server for one test: it starts on a free display, becomes the DISPLAY of the process, and stops at the
/// end of the scope. A test calls GTEST_SKIP when it is not installed.
class Xvfb {
public:
    [[nodiscard]] static bool IsInstalled();
    /// Whether xdotool is there as well, to move the mouse and type on the server.
    [[nodiscard]] static bool CanTakeInput();

    /// Throws std::runtime_error if the server does not start.
    explicit Xvfb(int width = 1280, int height = 800);
    ~Xvfb();

    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    /// As DISPLAY names it, such as ":42".
    [[nodiscard]] const std::string& Name() const { return name_; }

    /// What the screen shows at a point, as 0xRRGGBB; 0 where it cannot be read.
    [[nodiscard]] unsigned long Pixel(int x, int y) const;

private:
    pid_t server_ = -1;
    std::string name_;
    std::optional<std::string> previous_;
};
