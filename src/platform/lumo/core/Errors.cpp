/*
 * Turns failures into assertion reports, return codes or exceptions, through the application's
 * error manager when one is set and a built-in one otherwise.
 */
#include "platform/lumo/core/Errors.h"

#include "platform/lumo/core/Assertions.h"

#include <cxxabi.h>

#include <cstdlib>

namespace lumocore::debug {

std::string GetTypeName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence std::free as the deleter; it gives null on
    // failure, and the mangled name is then returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

} // namespace lumocore::debug

namespace lumocore::config {
namespace {

std::unique_ptr<ErrorManager> applicationManager;

} // namespace

void DoThrowNullPtrException(const std::string& typeName)
{
    throw NullPtrException("Null pointer to " + typeName);
}

int ErrorManager::RunTaskCatchingExceptions(Task&& task)
{
    try {
        return task();
    } catch (const std::exception& error) {
        ASSERT_FAIL(std::string("Uncaught exception: ") + error.what());
    } catch (...) {
        ASSERT_FAIL("Uncaught exception");
    }
    return 1;
}

void ErrorManager::RaiseError(bool throwException, const std::string& message)
{
    ASSERT_FAIL(message);
    if (throwException)
        throw std::runtime_error(message);
    // A bare throw with no exception in flight would end the program, so outside a handler the
    // call returns after reporting.
    if (std::current_exception())
        throw;
}

ErrorManager& GetErrorManager()
{
    static ErrorManager standard;
    return applicationManager ? *applicationManager : standard;
}

void SetErrorManager(std::unique_ptr<ErrorManager> manager)
{
    // Destroys the previous manager, so references obtained from GetErrorManager() to it end here.
    applicationManager = std::move(manager);
}

} // namespace lumocore::config
