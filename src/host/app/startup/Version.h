#pragma once

/// The program's version, as `--version` prints it.
extern const char* const kTessaryVersion;
