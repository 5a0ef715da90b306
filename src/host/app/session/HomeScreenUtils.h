#pragma once

// The host shows no home screen, but answers what the workspaces ask of it (`IHomeScreenUtils`): its start
// experience would show the supplied workspace of this name, and the workspace that the application starts with is
// kept with the session's settings.

/// Not translated: it names a file among the supplied workspaces.
extern const char kStartExperienceWorkspaceName[];
