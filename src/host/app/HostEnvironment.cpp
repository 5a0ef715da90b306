#include "host/app/HostEnvironment.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/IEnvironment.h"
#include "hostlib/session/ISession.h"
#include "platform/windows/Messages.h"

namespace {

HWND gFrame = nullptr;

/// What the program gives the plug-in of its process.
class HostEnvironment final : public CZqUnknown<IEnvironment> {
public:
    using CZqUnknown::CZqUnknown;

    // One module holds the program; its handle is the null one, as for the program's own window classes.
    HINSTANCE GetModuleInstance() const override { return nullptr; }
    UINT GetOpenFilesMessage() const override { return RegisterWindowMessageW(u"TessaryOpenDocuments"); }
    UINT GetURIInvocationMessage() const override { return RegisterWindowMessageW(u"TessaryUriInvocation"); }
    void OnFrameOpened(HWND frame) override { gFrame = frame; }
};

const AddIn kOnSession{kSessionBoss, {Implementation<HostEnvironment>()}};

} // namespace

HWND OpenedFrame()
{
    return gFrame;
}
