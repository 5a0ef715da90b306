#pragma once

#include "hostlib/object_model/Registration.h"

/// The classes that the host's library declares, for an object model that a test sets up itself.
[[nodiscard]] const ModuleRecords& HostModuleRecords();
