#pragma once

#include "hostlib/base/TyFile.h"

/// Tells the workspace menus of a workspace file that came into the profile from elsewhere, by an import or a
/// migration: they list the workspaces there were when they were built, and take it in as one the user saved here.
/// A running state adds no workspace, and is not told.
void AnnounceArrivedWorkspace(const TyFile& file);
