/*
 * Throws for a filled slot and returns quietly for an empty one.
 */
#include "platform/js/ExceptionSlot.h"

#include "platform/js/ScriptError.h"

namespace js {

void ExceptionSlot::ThrowIfCaught() const
{
    if (exception_)
        throw ScriptError(context_, exception_);
}

} // namespace js
