#pragma once

#include "plugin/shell/PlugIn.h"

/// This module's one plug-in object. Loading it binds the interface-bus client, which needs the host's resolver.
class FrontisPlugin final : public PlugIn {
public:
    using PlugIn::PlugIn;

    bool Load(ISession* session) override;
    bool Unload() override;
};
