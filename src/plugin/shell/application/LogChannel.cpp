/*
 * Sets up log channels in place; the general one lives in function statics.
 */
#include "plugin/shell/application/LogChannel.h"

LogChannel& InitLogChannel(LogChannel& channel, const char* name, bool enabled)
{
    channel.name = name;
    channel.enabled = enabled;
    return channel;
}

LogChannel* GetGeneralLogChannel()
{
    static LogChannel channel;
    // Runs the set-up on the first call only, so a channel switched off later stays off.
    static LogChannel& general = InitLogChannel(channel, "general", true);
    return &general;
}
