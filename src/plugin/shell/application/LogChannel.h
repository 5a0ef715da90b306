#pragma once

/// A named channel of the plug-in's diagnostic log, which can be switched off.
struct LogChannel {
    const char* name = nullptr;
    bool enabled = false;
};

LogChannel& InitLogChannel(LogChannel& channel, const char* name, bool enabled);
/// The channel of messages that belong to no other; made once, whichever thread asks first.
[[nodiscard]] LogChannel* GetGeneralLogChannel();
