/*
 * Feeds WAppFrameEventHandler one hand-made event at a time and checks the assertion text that it
 * reports and whether it says that the event was handled. For window activation and deactivation
 * it also checks the view flag of the application's window.
 */
#include "FrameFixture.h"

#include "hostlib/window/IWindow.h"
#include "platform/windows/input/Input.h"
#include "plugin/shell/frame/WAppFrameEventHandler.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

class KeyOrClick final : public IEvent {
public:
    KeyOrClick(EventType type, std::int32_t key = 0)
        : type_(type)
        , key_(key)
    {
    }
    EventType GetType() const override { return type_; }
    ZqPoint GlobalWhere() const override { return {}; }
    std::int32_t GetVirtualKey() const override { return key_; }
    bool ShiftKeyDown() const override { return false; }
    bool CmdKeyDown() const override { return false; }
    // Tied to the key, so an event for Alt also reports the modifier as held.
    bool OptionKeyDown() const override { return key_ == VK_MENU; }
    std::u16string GetChars() const override { return {}; }

private:
    EventType type_;
    std::int32_t key_;
};

using WAppFrameEventHandlerTest = FrameFixture;

TEST_F(WAppFrameEventHandlerTest, SaysThatItIsStillCalledAndDoesWhatItDid)
{
    const auto frame = Application<IWindow>();
    WAppFrameEventHandler handler(frame.get());
    struct Case {
        EventType type;
        std::int32_t key;
        bool handled;
        const char* reported;
    };
    // Order matters for the first two: the activation sets the view flag that the deactivation
    // then has to clear. A key press is handled for Alt only, though 'A' gives the same report.
    const Case cases[] = {
        {EventType::kWindowActivated, 0, true, "Activate still being called."},
        {EventType::kWindowDeactivated, 0, true, "Deactivate still being called."},
        {EventType::kApplicationDeactivated, 0, false, "Suspend still being called."},
        {EventType::kApplicationActivated, 0, false, "Resume still being called."},
        {EventType::kLButtonDn, 0, false, "LButtonDn still being called."},
        {EventType::kLButtonUp, 0, false, "LButtonUp still being called."},
        {EventType::kKeyDown, VK_MENU, true, "KeyDown still being called."},
        {EventType::kKeyDown, 'A', false, "KeyDown still being called."},
    };
    for (const auto& [type, key, handled, reported] : cases) {
        // Declared ahead of the call so that it is in place when the handler reports, and renewed
        // for each case.
        const ExpectedAssertions expected{reported};
        KeyOrClick event(type, key);
        EXPECT_EQ(handler.HandleEvent(&event), handled) << reported;
        if (type == EventType::kWindowActivated || type == EventType::kWindowDeactivated) {
            EXPECT_EQ(frame->GetViewFlag(), type == EventType::kWindowActivated);
        }
    }
}

} // namespace
