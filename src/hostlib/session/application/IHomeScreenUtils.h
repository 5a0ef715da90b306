#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The host's home screen as the workspaces meet it: the supplied workspace that its start experience shows, which
/// the workspace lists leave to it, and the workspace that the application starts with, which the workspace layer
/// records whenever the user makes another one the start.
class IHomeScreenUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134433};

    /// The supplied workspace of the start experience; not translatable.
    [[nodiscard]] virtual ZqString GetStartExperienceWorkspaceName() const = 0;
    /// Records the workspace the application starts with; it is kept from one session to the next.
    virtual void SetStartupWorkspaceName(const ZqString& name) = 0;
    /// The name last recorded; empty before any.
    [[nodiscard]] virtual ZqString GetStartupWorkspaceName() const = 0;
    /// Whether the name is that of a workspace kept for the home screen.
    [[nodiscard]] virtual bool IsSpecialWorkspaceName(const ZqString& name) const = 0;
};
