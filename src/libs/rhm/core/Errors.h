#pragma once

#include "libs/rhm/core/Error.h"
#include "libs/rhm/core/ErrorCodes.h"
#include "libs/rhm/core/Optional.h"

#include <iosfwd>

/// How the layer builds, tests and prints errors.

namespace CorvaneRHM {

class HTTPRequest;
class HTTPResponse;

[[nodiscard]] std::shared_ptr<Error> makeRHMError(std::int32_t code, const std::string& description,
                                                  const std::shared_ptr<Error>& underlying);
[[nodiscard]] std::shared_ptr<Error> makeHTTPError(const std::shared_ptr<HTTPRequest>& request,
                                                   const std::shared_ptr<HTTPResponse>& response,
                                                   const std::shared_ptr<Error>& underlying);
/// An RHMError whose code follows the response's status, over an HTTPError of the exchange.
[[nodiscard]] std::shared_ptr<Error> makeRHMErrorForResponse(const std::shared_ptr<HTTPRequest>& request,
                                                             const std::shared_ptr<HTTPResponse>& response,
                                                             const Optional<std::string>& detail,
                                                             const std::shared_ptr<Error>& underlying);
[[nodiscard]] std::shared_ptr<Error> makeRHMErrorWithHTTP(std::int32_t code,
                                                          const std::shared_ptr<HTTPRequest>& request,
                                                          const std::shared_ptr<HTTPResponse>& response,
                                                          const Optional<std::string>& description,
                                                          const std::shared_ptr<Error>& underlying);

/// Stores a new RHMError into the slot when there is one.
void setRHMError(ErrorSlot slot, std::int32_t code, const std::shared_ptr<Error>& underlying);
void setRHMError(ErrorSlot slot, std::int32_t code, const std::string& description,
                 const std::shared_ptr<Error>& underlying);

[[nodiscard]] bool isRHMError(const std::shared_ptr<Error>& error);
[[nodiscard]] bool isRHMErrorWithCode(const std::shared_ptr<Error>& error, std::int32_t code);

/// Writes the error, its fields each after `indent`, and its underlying chain indented further.
void describeError(const std::shared_ptr<Error>& error, std::ostream& stream, const std::string& indent);
/// The whole text of an error; "[no error]" for none.
[[nodiscard]] std::string errorToString(const std::shared_ptr<Error>& error);

} // namespace CorvaneRHM
