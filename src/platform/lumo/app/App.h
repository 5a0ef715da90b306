#pragma once

#include "platform/lumo/app/CommandHandler.h"
#include "platform/lumo/app/OS_AppBase.h"

namespace nalu::app {

/// The base of an application built on the framework: its life, its services and its commands.
class App : public OS_AppBase, public uisupport::CommandHandler { };

} // namespace nalu::app
