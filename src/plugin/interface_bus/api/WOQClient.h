#pragma once

// The plug-in's connection to the interface bus. Binding and unbinding belong to the main thread.

#include "platform/bus/ProcTable.h"

/// Resolves the bus's own procedures and initializes the client's objects. True at once when already bound.
[[nodiscard]] bool BindWOQClient(WOQGetAddrProc getAddrProc);

/// Gives back everything that the client holds in the bus. Does nothing when it is not bound.
void UnbindWOQClient();
