#pragma once

// The palette library's whole interface.

#include "platform/tarn/api/TarnApplicationContainer.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnEvents.h"
#include "platform/tarn/api/TarnTheme.h"
#include "platform/tarn/api/TarnTypes.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/api/TarnWorkspace.h"
