#pragma once

#include "platform/lumo/core/Localizer.h"

#include <memory>

/// The localizer that the application hands the interface framework: the plug-in's own dictionary files first, the
/// host's string tables for the rest, and the default text of a key that neither knows.
[[nodiscard]] std::unique_ptr<lumocore::config::Localizer> CreateFrontisLocalizer();
