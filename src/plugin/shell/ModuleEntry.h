#pragma once

// What happens when the system loads this module: the plug-in learns where it lives.

#include "hostlib/session/plug_ins/WBaseResourceAccess.h"
#include "platform/windows/core/Types.h"

/// The plug-in's resource state, made on first use so that the order of the module's globals does not matter.
[[nodiscard]] ResourceFileInfo& PlugInResourceInfo();

/// The path of the module that holds this code; empty if the loader does not know it.
[[nodiscard]] TyFile ThisModuleFile();

/// The module's entry. Only DLL_PROCESS_ATTACH does anything: the module becomes the plug-in's resource file.
BOOL DllMain(HINSTANCE instance, DWORD reason, void* reserved);
