#pragma once

#include "libs/rhm/core/FileByteRange.h"
#include "libs/rhm/core/HTTPHandlers.h"
#include "libs/rhm/core/Optional.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

/// One request: method, URL, headers, where the body comes from and where the response goes. Nothing is sent
/// until it is invoked.

namespace CorvaneRHM {

class HTTPTransferContext;

using HeaderMap = std::unordered_map<std::string, std::string>;

class HTTPRequest {
public:
    virtual ~HTTPRequest() = default;

    virtual void setHeader(const std::string& name, const std::string& value) = 0;
    virtual void setData(const std::string& data, const Optional<std::string>& contentType) = 0;
    virtual void setDataFile(const std::string& path, const Optional<std::string>& contentType) = 0;
    virtual void setDataSource(const std::shared_ptr<FileByteRange>& range,
                               const Optional<std::string>& contentType) = 0;
    virtual void setDataHandler(const dataHandler& handler) = 0;
    virtual void setResultFile(const std::string& path) = 0;
    virtual void setDataSink(const std::shared_ptr<FileByteRange>& range) = 0;
    /// Starts the transfer, or queues it. The completion handler runs once, and never after a cancel.
    virtual std::shared_ptr<HTTPTransferContext> invoke(const completionHandler& completion,
                                                        const progressHandler& progress) = 0;

    [[nodiscard]] virtual Optional<std::string> getHeader(const std::string& name) const = 0;
    [[nodiscard]] virtual std::string getUrl() const = 0;
    [[nodiscard]] virtual std::string getHTTPMethod() const = 0;
    [[nodiscard]] virtual HeaderMap getHeaders() const = 0;
    /// A named text that travels with the request and is not sent.
    virtual void setProperty(const std::string& name, const std::string& value) = 0;
    [[nodiscard]] virtual HeaderMap getProperties() const = 0;
    virtual void setTimeout(std::int64_t seconds) = 0;
};

/// The property that marks a transfer of one block to storage that authorizes by its URL.
inline constexpr const char* kBlockTransferUrlProperty = "isBlockTransferUrl";

} // namespace CorvaneRHM
