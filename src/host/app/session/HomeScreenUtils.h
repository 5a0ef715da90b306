#pragma once

// The host draws no home screen of its own, but answers what the workspaces and the start screen's panels ask of it
// (`IHomeScreenUtils`): its start experience would show the supplied workspace of this name, the workspace that the
// application starts with is kept with the session's settings, and whether the start screen shows is kept for the
// session, from shown at the start.

#include <filesystem>
#include <string>

/// Not translated: it names a file among the supplied workspaces.
extern const char kStartExperienceWorkspaceName[];

/// The document that a start-screen panel's description names: a supplied sample by the name that panels give it,
/// or the path of a JSON object's "url". Empty for any other description, which is a preset.
[[nodiscard]] std::filesystem::path DescribedDocumentPath(const std::string& description);
