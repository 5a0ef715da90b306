#include "libs/scripting_ui/ElementHooks.h"

namespace Velt {

ElementHooks& getElementHooks()
{
    static ElementHooks hooks;
    return hooks;
}

} // namespace Velt
