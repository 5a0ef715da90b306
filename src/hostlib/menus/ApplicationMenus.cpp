#include "hostlib/menus/ApplicationMenus.h"

#include "platform/lumo/core/Assertions.h"

namespace {

ApplicationMenus* current = nullptr;

} // namespace

ApplicationMenus::ApplicationMenus()
{
    ASSERT_MSG(!current, "There is one application's menus at a time");
    current = this;
}

ApplicationMenus::~ApplicationMenus()
{
    if (current == this)
        current = nullptr;
}

ApplicationMenus* ApplicationMenus::Current()
{
    return current;
}
