#pragma once

// Starts the palette library afresh for each test on a frame of its own, 1200 by 800 on the screen.

#include "platform/display/OffscreenDisplay.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/windows/window/Windows.h"

#include <gtest/gtest.h>

class TarnFixture : public testing::Test {
protected:
    void SetUp() override
    {
        const RECT bounds{0, 0, 1200, 800};
        ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &frame), kTARNNoError);
        TarnInitParameters parameters;
        parameters.applicationFrame = frame;
        ASSERT_EQ(TarnInitialize(&parameters), kTarnNoError);
        ASSERT_EQ(TarnGetWorkspaceTarget(&workspace), kTarnNoError);
    }
    void TearDown() override
    {
        TarnTerminate();
        TARNWidgetDestroy(frame);
    }

    /// The frame's client area on the screen, where docks go.
    TarnIntRect Content() const
    {
        RECT client{};
        TARNApplicationContainerGetContentRect(frame, &client);
        POINT origin{client.left, client.top};
        ClientToScreen(frame, &origin);
        return {origin.x, origin.y, client.right - client.left, client.bottom - client.top};
    }

    display::OffscreenDisplay display;
    HWND frame = nullptr;
    TarnControlRef workspace = nullptr;
};
