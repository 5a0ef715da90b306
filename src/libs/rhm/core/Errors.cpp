/*
 * Builds, tests and prints errors. A failed exchange becomes two layers: an HTTPError holding
 * request and response, wrapped in an RHMError whose code callers can test. Printing walks the
 * underlying chain by recursion through describeError, and errorToString adds component failures
 * for the two codes that announce them.
 */
#include "libs/rhm/core/Errors.h"

#include "libs/rhm/core/FailedComponentTaggedError.h"
#include "libs/rhm/core/HTTPError.h"
#include "libs/rhm/core/HTTPResponse.h"

#include <sstream>

namespace CorvaneRHM {
namespace {

// The order matters: 507 must be tested before the 5xx range, which would otherwise turn it into
// kServerError. 501 is kept out of that range and ends, like 404, at kNoHTTPResponse.
std::int32_t codeForStatus(std::int32_t status)
{
    using namespace ErrorCodes;
    if (status == 507)
        return kInsufficientStorage;
    if (status == 429)
        return kTooManyRequests;
    if ((status >= 500 && status <= 599 && status != 501) || status == 408)
        return kServerError;
    if (status == 5)
        return kStatus5;
    if (status == 1 || status == 20 || status == 36 || status == 100001)
        return kStatusGroup137;
    return kNoHTTPResponse;
}

void appendComponentFailures(const FailedComponentTaggedError& error, std::ostream& stream)
{
    stream << "\nThe following are the list of component failures:\n  ";
    int number = 1;
    for (const auto& [component, failure] : error.getFailures()) {
        // A null component still gets its numbered entry, with empty id and path.
        stream << "  " << number++ << ". Component Id:" << (component ? component->getId() : std::string())
               << ", Component Path: " << (component ? component->getPath() : std::string()) << ", with error:\n";
        // Failures go through describeError, not errorToString, so a component list nested inside
        // a failure is not expanded.
        describeError(failure, stream, "\n       ");
        stream << "\n";
    }
}

} // namespace

std::shared_ptr<Error> makeRHMError(std::int32_t code, const std::string& description,
                                    const std::shared_ptr<Error>& underlying)
{
    return std::make_shared<RHMError>(code, description, underlying);
}

std::shared_ptr<Error> makeHTTPError(const std::shared_ptr<HTTPRequest>& request,
                                     const std::shared_ptr<HTTPResponse>& response,
                                     const std::shared_ptr<Error>& underlying)
{
    return std::make_shared<HTTPError>(request, response, std::string(), underlying);
}

std::shared_ptr<Error> makeRHMErrorForResponse(const std::shared_ptr<HTTPRequest>& request,
                                               const std::shared_ptr<HTTPResponse>& response,
                                               const Optional<std::string>& detail,
                                               const std::shared_ptr<Error>& underlying)
{
    // A missing response counts as status -1, which gives the text "No HTTP response" and the code
    // kNoHTTPResponse. Status 503 with detail "busy" gives kServerError and "Unexpected HTTP
    // status code: 503. busy".
    const std::int32_t status = response ? response->getStatusCode() : -1;
    std::string description =
        status < 0 ? std::string("No HTTP response") : "Unexpected HTTP status code: " + std::to_string(status);
    if (detail.isValid())
        description += ". " + detail.value();
    return makeRHMError(codeForStatus(response ? status : -1), description,
                        makeHTTPError(request, response, underlying));
}

std::shared_ptr<Error> makeRHMErrorWithHTTP(std::int32_t code, const std::shared_ptr<HTTPRequest>& request,
                                            const std::shared_ptr<HTTPResponse>& response,
                                            const Optional<std::string>& description,
                                            const std::shared_ptr<Error>& underlying)
{
    // Without a description the text is empty, and the RHMError then has no "description" field.
    return makeRHMError(code, description.valueOr(std::string()), makeHTTPError(request, response, underlying));
}

void setRHMError(ErrorSlot slot, std::int32_t code, const std::shared_ptr<Error>& underlying)
{
    setRHMError(slot, code, std::string(), underlying);
}

void setRHMError(ErrorSlot slot, std::int32_t code, const std::string& description,
                 const std::shared_ptr<Error>& underlying)
{
    // With a null slot the caller does not want the error, so none is built.
    if (slot)
        *slot = makeRHMError(code, description, underlying);
}

bool isRHMError(const std::shared_ptr<Error>& error)
{
    return error && error->getDomain() == kRHMErrorDomain;
}

bool isRHMErrorWithCode(const std::shared_ptr<Error>& error, std::int32_t code)
{
    // The domain is tested first because a code has meaning only within its domain; this also
    // keeps a null error from being dereferenced.
    return isRHMError(error) && error->getCode() == code;
}

void describeError(const std::shared_ptr<Error>& error, std::ostream& stream, const std::string& indent)
{
    if (!error) {
        stream << "[no error]";
        return;
    }
    stream << "Error with domain: " << error->getDomain();
    // The named pointer keeps the map alive through the loop; the base class returns a new map
    // that nothing else holds.
    const auto fields = error->getDescriptionFields();
    for (const auto& [key, value] : *fields)
        stream << indent << key << ": " << value;
    if (const auto& underlying = error->getUnderlyingError()) {
        // The indent carries its own line break, so writing it starts a new line. From "\n  " the
        // next level gets "\n    ", and the recursion ends at an error without an underlying one.
        const std::string deeper = indent + "  ";
        stream << indent << "underlying error: [" << deeper;
        describeError(underlying, stream, deeper);
        stream << indent << "]";
    }
}

std::string errorToString(const std::shared_ptr<Error>& error)
{
    if (!error)
        return "[no error]";
    std::ostringstream stream;
    describeError(error, stream, "\n  ");
    const std::int32_t code = error->getCode();
    // Looks at the outermost error alone; component failures deeper in the chain are not listed.
    // The code only suggests the type, so the cast below must confirm it before the list is read.
    if (isRHMError(error) && (code == ErrorCodes::kComponentFailures || code == ErrorCodes::kComponentFailuresOther)) {
        if (const auto* tagged = dynamic_cast<const FailedComponentTaggedError*>(error.get()))
            appendComponentFailures(*tagged, stream);
    }
    return stream.str();
}

} // namespace CorvaneRHM
