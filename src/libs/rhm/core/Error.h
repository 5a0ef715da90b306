#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

/// A failure of the HTTP layer: a domain, a code in it, a text and the error that caused it. Built once, shared,
/// never changed.

namespace CorvaneRHM {

extern const char* const kRHMErrorDomain;
extern const char* const kHTTPErrorDomain;
extern const char* const kPlatformErrorDomain;

class Error : public std::enable_shared_from_this<Error> {
public:
    using Fields = std::map<std::string, std::string>;

    Error(std::string domain, std::int32_t code, std::string description, std::shared_ptr<Error> underlying);
    virtual std::int32_t getCode() const;
    virtual ~Error();
    /// The named values that describe the error, in a new map on every call.
    virtual std::shared_ptr<Fields> getDescriptionFields() const;

    [[nodiscard]] const std::string& getDomain() const { return domain_; }
    [[nodiscard]] const std::string& getDescription() const { return description_; }
    [[nodiscard]] const std::shared_ptr<Error>& getUnderlyingError() const { return underlying_; }

private:
    std::string domain_;
    std::int32_t code_;
    std::string description_;
    std::shared_ptr<Error> underlying_;
};

/// Where a failing operation stores its error when the caller asks for it; may be null.
using ErrorSlot = std::shared_ptr<Error>*;

/// An error of the layer itself, in "CorvaneRHMErrorDomain".
class RHMError : public Error {
public:
    RHMError(std::int32_t code, std::string description, std::shared_ptr<Error> underlying);
};

/// An error of the operating system, in "CorvanePlatformErrorDomain".
class BasePlatformError : public Error {
public:
    BasePlatformError(std::int32_t code, std::string description, std::shared_ptr<Error> underlying);
};

} // namespace CorvaneRHM
