#pragma once

#include "host/documents/DocumentList.h"
#include "host/documents/HostModule.h"
#include "host/layout/DocumentWindows.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/windows/window/Windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

/// A frame with the palette library in it, the host's documents, and their windows, as the program has them. When the
/// user asks to close a document's window, `closeRequested` is told.
class DocumentWindowsFixture : public testing::Test {
protected:
    explicit DocumentWindowsFixture(std::function<void(IDocument&)> closeRequested = [](IDocument&) {})
    {
        const RECT bounds{0, 0, 1200, 800};
        TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &frame_);
        TarnInitParameters parameters;
        parameters.applicationFrame = frame_;
        TarnInitialize(&parameters);
        ShowWindow(frame_, SW_SHOW);
        windows_ = std::make_unique<DocumentWindows>(frame_, std::move(closeRequested));
    }
    ~DocumentWindowsFixture() override
    {
        list_->CloseAll();
        windows_.reset();
        TarnTerminate();
        TARNWidgetDestroy(frame_);
    }

    display::OffscreenDisplay display_;
    ExecutionContext context_;
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    HWND frame_ = nullptr;
    std::unique_ptr<DocumentWindows> windows_;
};
