/*
 * Gives tests a platform whose answers are fixed, so layout results do not depend on the machine
 * they run on. ScreenServices answers the questions about screen and defaults, and BareFactory
 * returns null references for the objects it is asked to create. The only part a test can vary is
 * the window that BareFactory reports.
 */
#pragma once

#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/PlatformServices.h"

#include "platform/jq/LiveObject.h"

// A Factory that makes nothing of its own and platform services of a 1920 x 1080 screen.
namespace fixture {

using JqCore::Rect;
using JqCore::String;

class ScreenServices : public Velt::PlatformServices {
public:
    String getFrameworkName() const override { return String(u"test"); }
    void getScreenSize(std::int32_t& width, std::int32_t& height) const override
    {
        width = 1920;
        height = 1080;
    }
    void getKeyboardState(Velt::KeyState&) const override { }
    int getDefaultLayoutDirection() const override { return 0; }
    int getDefaultTextDirection() const override { return 0; }
    // Both outputs are zeroed, so an element measured through these services takes up no space.
    void measureElement(Velt::ElementBase&, std::uint32_t& w, std::uint32_t& h) const override { w = h = 0; }
    void getDefaultTitleSpacing(Velt::ElementBase&, std::int32_t& a, std::int32_t& b) const override { a = b = 0; }
    // An empty body leaves the output as the caller passed it, so the caller's initial value
    // stands. The same holds for the other empty functions here.
    void getDefaultAlignment(Velt::ElementBase&, String&) const override { }
    void getDefaultOrientation(Velt::ElementBase&, String&) const override { }
    void getDefaultMargins(Velt::ElementBase&, std::uint32_t&, std::uint32_t&, std::uint32_t&,
                           std::uint32_t&) const override
    {
    }
    void getDefaultSpacing(Velt::ElementBase&, std::uint32_t&, std::uint32_t&) const override { }
    void getDefaultItemSize(Velt::ElementBase&, std::uint32_t&, std::uint32_t&) const override { }
    void getWorkspaceBounds(Rect&) const override { }
    void getDefaultCenteringBounds(Rect&) const override { }
};

class BareFactory : public Velt::Factory {
public:
    using Factory::Factory;
    // Not owned: a test that sets it must keep the object alive as long as the factory may be
    // asked for it.
    JqCore::LiveObject* platformWindow = nullptr;
    std::uint32_t getVersion(std::uint16_t) const override { return 0; }
    JqCore::RefPtr<JqCore::LiveObject> createFont(const JqCore::Array&) override { return {}; }
    JqCore::RefPtr<JqCore::LiveObject> createImage(const JqCore::Array&) override { return {}; }
    JqCore::RefPtr<JqCore::LiveObject> createBrush(const JqCore::Array&) override { return {}; }
    JqCore::RefPtr<JqCore::LiveObject> createPen(const JqCore::Array&) override { return {}; }

protected:
    // Both arguments are ignored, so every lookup gives the same window, or null until a test sets
    // one.
    JqCore::LiveObject* findPlatformWindow(const String&, const String&) override { return platformWindow; }
};

} // namespace fixture
