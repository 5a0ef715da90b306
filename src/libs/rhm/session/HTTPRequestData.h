#pragma once

#include "libs/rhm/core/HTTPRequest.h"
#include "libs/rhm/core/HTTPTransferContext.h"
#include "libs/rhm/core/UrlReference.h"
#include "platform/display/clock/Clock.h"

#include <cstdint>
#include <mutex>

/// What a client sets on a request of the enhanced session, kept so that the session can copy it onto a fresh
/// platform request at each attempt; with the bookkeeping of those attempts.

namespace CorvaneRHM {

class EnhancedHTTPSessionImpl;

class HTTPRequestData : public HTTPRequest,
                        public HTTPTransferContext,
                        public std::enable_shared_from_this<HTTPRequestData> {
public:
    using TimePoint = display::Clock::time_point;

    HTTPRequestData(std::shared_ptr<EnhancedHTTPSessionImpl> session, const std::string& method,
                    const std::string& url);

    void setHeader(const std::string& name, const std::string& value) override;
    void setData(const std::string& data, const Optional<std::string>& contentType) override;
    void setDataFile(const std::string& path, const Optional<std::string>& contentType) override;
    void setDataSource(const std::shared_ptr<FileByteRange>& range, const Optional<std::string>& contentType) override;
    void setDataHandler(const dataHandler& handler) override;
    void setResultFile(const std::string& path) override;
    void setDataSink(const std::shared_ptr<FileByteRange>& range) override;
    std::shared_ptr<HTTPTransferContext> invoke(const completionHandler& completion,
                                                const progressHandler& progress) override;
    Optional<std::string> getHeader(const std::string& name) const override;
    std::string getUrl() const override;
    std::string getHTTPMethod() const override;
    HeaderMap getHeaders() const override;
    void setProperty(const std::string& name, const std::string& value) override;
    HeaderMap getProperties() const override;
    void setTimeout(std::int64_t seconds) override;

    void cancel() override;
    void setProgressHandler(const progressHandler& handler) override;

private:
    friend class EnhancedHTTPSessionImpl;

    /// After the final completion and on cancel: no handler runs any more, and the body is let go.
    void resetRequest();
    [[nodiscard]] bool hasCompletionHandler();
    /// Takes the completion handler out, so that it runs at most once.
    [[nodiscard]] completionHandler takeCompletionHandler();
    [[nodiscard]] progressHandler currentProgressHandler();

    std::shared_ptr<EnhancedHTTPSessionImpl> session_;
    std::string method_;
    UrlReference url_;
    TimePoint dueTime_;
    HeaderMap headers_;
    HeaderMap properties_;
    std::string bodyData_;
    Optional<std::string> contentType_;
    std::string bodyFile_;
    std::string resultFile_;
    std::shared_ptr<FileByteRange> dataSource_;
    std::shared_ptr<FileByteRange> dataSink_;
    dataHandler dataHandler_;
    completionHandler completionHandler_;
    progressHandler progressHandler_;
    std::shared_ptr<HTTPTransferContext> wrappedContext_;
    std::uint64_t authGeneration_ = 0;
    /// The "authorization" header is the session's, not the caller's, and follows the session's token.
    bool sessionAddedAuthorization_ = false;
    std::uint64_t sequenceNumber_ = 0;
    std::uint64_t reauthCount_ = 0;
    std::uint32_t retryDelayMs_ = 0;
    std::uint32_t totalRetryDelayMs_ = 0;
    /// Guards the handlers, and the body and timeout that a cancel lets go while an attempt is being prepared.
    std::mutex mutex_;
    std::int64_t timeout_ = 0;
};

} // namespace CorvaneRHM
