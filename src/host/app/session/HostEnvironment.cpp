#include "host/app/session/HostEnvironment.h"

#include "host/app/startup/HandOverText.h"

#include "hostlib/clouddocs/ICustomURLUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IEnvironment.h"
#include "platform/windows/messages/Messages.h"

#include <iostream>
#include <utility>

namespace {

HWND gFrame = nullptr;
DocumentOpener gOpener;

/// What the program gives the plug-in of its process.
class HostEnvironment final : public CZqUnknown<IEnvironment> {
public:
    using CZqUnknown::CZqUnknown;

    // One module holds the program; its handle is the null one, as for the program's own window classes.
    HINSTANCE GetModuleInstance() const override { return nullptr; }
    UINT GetOpenFilesMessage() const override { return OpenFilesMessage(); }
    UINT GetURIInvocationMessage() const override { return UriInvocationMessage(); }
    void OnFrameOpened(HWND frame) override { gFrame = frame; }

    void OpenCommandLine(std::u16string_view commandLine) override
    {
        for (const auto& path : hand_over_text::Split(commandLine)) {
            std::cerr << "Opening " << path << std::endl;
            if (gOpener)
                gOpener(path);
        }
    }
    void OpenCustomURL(std::string_view uri) override
    {
        std::cerr << "Opening " << uri << std::endl;
        OpenApplicationUrl(uri);
    }
};

const AddIn kOnSession{kSessionBoss, {Implementation<HostEnvironment>()}};

} // namespace

UINT OpenFilesMessage()
{
    return RegisterWindowMessageW(u"TessaryOpenDocuments");
}

UINT UriInvocationMessage()
{
    return RegisterWindowMessageW(u"TessaryUriInvocation");
}

void SetDocumentOpener(DocumentOpener opener)
{
    gOpener = std::move(opener);
}

HWND OpenedFrame()
{
    return gFrame;
}

void OpenApplicationUrl(std::string_view uri)
{
    if (const Utils<ICustomURLUtils> urls; urls)
        urls->HandleCustomURL(uri);
}
