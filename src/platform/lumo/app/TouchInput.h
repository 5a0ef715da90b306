#pragma once

#include <functional>

namespace lumoui::touch {

/// What the machine offers for touch: a touch screen (interface 1) and a pen (interface 2). Nothing until the
/// program says what the machine has. Main thread only.
class TouchInputManager {
public:
    static constexpr int kTouchScreen = 1;
    static constexpr int kPen = 2;

    [[nodiscard]] static TouchInputManager& GetInstance();

    [[nodiscard]] bool IsInterfaceAvailable(int interface) const;
    void SetInterfaceAvailable(int interface, bool available);

private:
    bool touchScreen_ = false;
    bool pen_ = false;
};

/// Whether a physical keyboard is attached, as on a tablet whose keyboard comes off, and who is told when that
/// changes. A keyboard is attached until the program says otherwise. Main thread only.
class OS_TouchKeyboardManager {
public:
    /// Told whether a keyboard is now attached; its answer is not used.
    using PhysicalKeyboardChangeFunction = std::function<bool(bool attached)>;

    [[nodiscard]] static OS_TouchKeyboardManager& GetInstance();

    void InstallPhysicalKeyboardChangeFunction(PhysicalKeyboardChangeFunction function);
    [[nodiscard]] bool IsPhysicalKeyboardAttached() const { return attached_; }
    /// Calls the change function when the state changes.
    void SetPhysicalKeyboardAttached(bool attached);

private:
    bool attached_ = true;
    PhysicalKeyboardChangeFunction changed_;
};

} // namespace lumoui::touch
