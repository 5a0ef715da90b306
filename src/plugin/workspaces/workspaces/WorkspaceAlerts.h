#pragma once

// The damaged workspace files met while one thing that the user asked for is done (a workspace chosen, reset, or
// loaded as the program starts), told in one alert at its end: a load may read a workspace's running state, its saved
// file and a fallback, each in two passes, and the user sees one problem once, in their own words.

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"

#include <optional>

class WorkspaceAlertBatch {
public:
    WorkspaceAlertBatch();
    ~WorkspaceAlertBatch();
    WorkspaceAlertBatch(const WorkspaceAlertBatch&) = delete;
    WorkspaceAlertBatch& operator=(const WorkspaceAlertBatch&) = delete;

    /// A file of `workspace` could not be read; `setAside` is where it went, when it was moved out of the way.
    static void NoteDamaged(const ZqString& workspace, const TyFile& file, const std::optional<TyFile>& setAside);
};
