#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/core/Types.h"

#include <string_view>

/// On the session: what the host's process gives its plug-ins, and what it must be told of the main frame.
class IEnvironment : public IZqUnknown {
public:
    static constexpr ZqIID kIID{269};

    /// The module under which window classes are registered.
    [[nodiscard]] virtual HINSTANCE GetModuleInstance() const = 0;
    /// The registered message by which a second launch hands over files to open.
    [[nodiscard]] virtual UINT GetOpenFilesMessage() const = 0;
    /// The registered message by which a second launch hands over an application URI.
    [[nodiscard]] virtual UINT GetURIInvocationMessage() const = 0;
    /// The main frame is open; null when it has closed.
    virtual void OnFrameOpened(HWND frame) = 0;
    // What a later launch hands over. A host that opens nothing lets it go.
    /// Opens the documents of a command line that a later launch handed over: quoted paths, separated by spaces.
    virtual void OpenCommandLine(std::u16string_view /*commandLine*/) { }
    /// Opens an application URI ("vlmid://...") that a later launch handed over.
    virtual void OpenCustomURL(std::string_view /*uri*/) { }
};
