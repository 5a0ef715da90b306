/*
 * Records success around the base's calls: a zero code sets the flag, later failures leave it set,
 * and terminate clears it.
 */
#include "host/scripting/VeltGlobal.h"

int VeltGlobal::initialize(ModalCallback modalCallback, void* data, JqCore::Error* error)
{
    const int code = VeltBase::initialize(modalCallback, data, error);
    initialized_ = initialized_ || code == 0;
    return code;
}

void VeltGlobal::terminate()
{
    VeltBase::terminate();
    initialized_ = false;
}
