#include "libs/property_model/machine/Localization.h"

namespace corvane {
namespace {

localization_routine_t& hook()
{
    static localization_routine_t routine;
    return routine;
}

} // namespace

void localization_register(const localization_routine_t& routine)
{
    hook() = routine;
}

bool localization_ready()
{
    return !hook().empty();
}

std::string localization_invoke(const std::string& text)
{
    return hook()(text);
}

} // namespace corvane
