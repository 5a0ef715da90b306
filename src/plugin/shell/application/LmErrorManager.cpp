/*
 * Stands between the framework and C++ exceptions: tasks run inside a catch-all, and raised errors
 * are asserted before anything is thrown.
 */
#include "plugin/shell/application/LmErrorManager.h"

#include "platform/lumo/core/Assertions.h"
#include "plugin/shell/application/TyUIException.h"

#include <utility>

namespace lumocore::config {

int LmErrorManager::RunTaskCatchingExceptions(Task&& task)
{
    try {
        // Empties the caller's task, so its captures die with this block. An empty task reaches
        // Require as a null pointer.
        const Task callable = std::exchange(task, nullptr);
        return Require(callable ? &callable : nullptr)();
    } catch (...) {
        ASSERT_FAIL("Caught LUMO Exception");
    }
    return 1;
}

void LmErrorManager::RaiseError(bool throwException, const std::string& message)
{
    ASSERT_FAIL(message);
    if (throwException)
        throw TyUIException(message.c_str());
    if (std::current_exception())
        throw;
}

} // namespace lumocore::config
