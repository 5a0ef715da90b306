#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// What the workspaces of the session and of documents have in common.
inline constexpr auto kWorkspaceBoss = IdFromName<ClassID>("WorkspaceBoss");
inline constexpr auto kSessionWorkspaceBoss = IdFromName<ClassID>("SessionWorkspaceBoss");

/// Marks the boss that carries the preferences of the session or of a document. Its subject announces their changes.
class IPreferenceWorkspace : public IZqUnknown {
public:
    static constexpr ZqIID kIID{8705};
};
