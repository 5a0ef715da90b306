/*
 * Implements the state that errors share and two subclasses that do no more than fix the domain.
 * The description fields carry the code and the text, while the underlying error is reached
 * through its own getter.
 */
#include "libs/rhm/core/Error.h"

namespace CorvaneRHM {

const char* const kRHMErrorDomain = "CorvaneRHMErrorDomain";
const char* const kHTTPErrorDomain = "CorvaneHTTPErrorDomain";
const char* const kPlatformErrorDomain = "CorvanePlatformErrorDomain";

Error::Error(std::string domain, std::int32_t code, std::string description, std::shared_ptr<Error> underlying)
    : domain_(std::move(domain))
    , code_(code)
    , description_(std::move(description))
    , underlying_(std::move(underlying))
{
}

Error::~Error() = default;

std::int32_t Error::getCode() const
{
    return code_;
}

std::shared_ptr<Error::Fields> Error::getDescriptionFields() const
{
    // getCode() is virtual, so a subclass that overrides it also changes the code reported here.
    auto fields = std::make_shared<Fields>();
    (*fields)["error code"] = std::to_string(getCode());
    // An empty text leaves the key out instead of storing an empty value.
    if (!description_.empty())
        (*fields)["description"] = description_;
    return fields;
}

RHMError::RHMError(std::int32_t code, std::string description, std::shared_ptr<Error> underlying)
    : Error(kRHMErrorDomain, code, std::move(description), std::move(underlying))
{
}

BasePlatformError::BasePlatformError(std::int32_t code, std::string description, std::shared_ptr<Error> underlying)
    : Error(kPlatformErrorDomain, code, std::move(description), std::move(underlying))
{
}

} // namespace CorvaneRHM
