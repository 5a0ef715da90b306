#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IEnvironment.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"

#include <gtest/gtest.h>

extern "C" IPlugIn* GetPlugIn();

/// What the program tells the plug-in of its process; it notes the frame that was last said to be open.
class FrameFixtureEnvironment final : public CZqUnknown<IEnvironment> {
public:
    using CZqUnknown::CZqUnknown;
    HINSTANCE GetModuleInstance() const override { return nullptr; }
    UINT GetOpenFilesMessage() const override { return 0; }
    UINT GetURIInvocationMessage() const override { return 0; }
    void OnFrameOpened(HWND frame) override { openedFrame = frame; }

    static inline HWND openedFrame = nullptr;
};

inline const AddIn kFrameFixtureEnvironment{kSessionBoss, {Implementation<FrameFixtureEnvironment>()}};

/// A session with the plug-in's classes, its application, on a desktop of two monitors side by side, each with a task
/// bar along its foot: the main one 1600 by 1000, and a second one to its right, 1280 by 1024.
class FrameFixture : public testing::Test {
protected:
    static constexpr RECT kMainWorkArea{0, 0, 1600, 960};
    static constexpr RECT kSecondWorkArea{1600, 0, 2880, 984};

    FrameFixture()
    {
        display.SetMonitors({{{0, 0, 1600, 1000}, {0, 0, 1600, 960}}, {{1600, 0, 1280, 1024}, {1600, 0, 1280, 984}}});
        GetPlugIn()->LoadFactories(kTestPlugIn, &context.Session());
    }

    ~FrameFixture() override
    {
        for (const HWND window : windows_)
            if (IsWindow(window))
                DestroyWindow(window);
    }

    /// A visible top-level window with a title bar, as the palette library makes the frame.
    HWND CreateFrame(const RECT& bounds, const char16_t* title = u"Frame")
    {
        WNDCLASSW windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = u"FrameFixtureWindow";
        RegisterClassW(&windowClass);
        const HWND window =
            CreateWindowExW(0, u"FrameFixtureWindow", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, bounds.left, bounds.top,
                            bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr, nullptr, nullptr);
        windows_.push_back(window);
        return window;
    }

    template <class Interface>
    InterfacePtr<Interface> Application()
    {
        return FromApplication<Interface>();
    }

    static constexpr PluginID kTestPlugIn{0x101};

    display::OffscreenDisplay display;
    ExecutionContext context;

private:
    std::vector<HWND> windows_;
};
