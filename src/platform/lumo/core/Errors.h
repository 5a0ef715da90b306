#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

/// The framework's errors, and the hook through which an application decides what becomes of them.
namespace lumocore::debug {

/// The name as it is written in source, with its namespaces.
[[nodiscard]] std::string GetTypeName(const std::type_info& type);

} // namespace lumocore::debug

namespace lumocore::config {

class NullPtrException : public std::logic_error {
public:
    using logic_error::logic_error;
};

[[noreturn]] void DoThrowNullPtrException(const std::string& typeName);

/// The object pointed to; throws `NullPtrException`, naming its type, when there is none.
template <class T>
T& Require(T* pointer)
{
    if (!pointer)
        DoThrowNullPtrException(debug::GetTypeName(typeid(T)));
    return *pointer;
}

class ErrorManager {
public:
    using Task = std::function<int()>;

    virtual ~ErrorManager() = default;

    /// Answers the task's result or, after reporting an exception that it let out, 1.
    virtual int RunTaskCatchingExceptions(Task&& task);
    /// Reports the message, then throws it or, if not `throwException`, rethrows the exception being handled.
    virtual void RaiseError(bool throwException, const std::string& message);
};

[[nodiscard]] ErrorManager& GetErrorManager();
/// Null restores the framework's own. Call it while no other thread uses the framework.
void SetErrorManager(std::unique_ptr<ErrorManager> manager);

} // namespace lumocore::config
