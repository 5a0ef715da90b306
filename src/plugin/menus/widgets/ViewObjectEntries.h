#pragma once

#include "hostlib/object_model/Ids.h"

class IZqUnknown;
class IZqStream;

// The destroy and persistence entries that the factory records of the window library's views share.

/// Destroys the view; nothing for null.
void DestroyViewObject(IZqUnknown* object);
/// Has the view read or write itself.
void ReadWriteViewObject(IZqUnknown* object, IZqStream& stream, ImplementationID implementation);
