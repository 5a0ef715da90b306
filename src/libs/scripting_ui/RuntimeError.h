#pragma once

#include "platform/jq/Error.h"

#include <exception>

namespace JqCore {
class Variant;
}

namespace Velt {

/// The library's exception: a scripting-core error with one code and, for most codes, the offending value as the
/// argument of its text. Script-facing get, put and call catch it, push it onto the caller's error object and
/// answer its code.
class RuntimeError : public JqCore::Error, public std::exception {
public:
    explicit RuntimeError(int code);
    /// The value's text fills "%1" of the code's text.
    RuntimeError(int code, const JqCore::Variant& argument);
    RuntimeError(int code, const JqCore::String& argument);
    /// Copies the entries of a core error.
    explicit RuntimeError(const JqCore::Error& error);

    [[nodiscard]] int code() const { return getCode(); }
    [[nodiscard]] const char* what() const noexcept override;

    /// Pushes the error onto `error`, when given, and answers the code.
    int report(JqCore::Error* error) const;
    /// The same, with its entries marked as concerning member `id`, so that a setError for that member afterwards
    /// does not record the code a second time.
    int report(JqCore::Error* error, std::uint32_t id) const;

private:
    mutable std::string what_;
};

} // namespace Velt
