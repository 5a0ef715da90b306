#pragma once

#include "hostlib/base/TyFile.h"

/// The deployment's cloud service settings, from `CloudServices.json` in the installation folder:
///
///     {"production": {"storageOrigin": "https://...", "webAppOrigin": "https://...", "reviewApiKey": "...",
///                     "documentsClientSecret": "..."},
///      "staging": {...the same members...},
///      "productionInstallation": true, "copyCollaborationLearnMorePage": "https://...",
///      "liveEditingLearnMorePage": "https://...",
///      "assistant": {"origin": "https://...", "apiKey": "...", "engineId": "..."}}
///
/// Every member may be left out. A member that is not a text of its form is refused, with one line on standard error
/// that names it and never its value; a file that is not such an object leaves every setting empty.
void ReadCloudServiceSettings();
void ReadCloudServiceSettings(const TyFile& file);
