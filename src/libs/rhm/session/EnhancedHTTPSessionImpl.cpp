#include "libs/rhm/session/EnhancedHTTPSessionImpl.h"

#include "libs/rhm/core/Errors.h"
#include "libs/rhm/core/HTTPResponse.h"
#include "libs/rhm/core/HTTPTransferContext.h"
#include "libs/rhm/core/TextCase.h"
#include "libs/rhm/core/Uuid.h"
#include "libs/rhm/logging/Logging.h"
#include "libs/rhm/queues/TaskQueue.h"
#include "libs/rhm/session/HTTPRequestData.h"
#include "libs/rhm/session/Timer.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#define SESSION_LOG(level, tag, message)                                                                               \
    do {                                                                                                               \
        if (loggingEnabled(level)) {                                                                                   \
            ::CorvaneRHM::Logger::Stream sessionLogStream;                                                             \
            sessionLogStream << message; /* NOLINT(bugprone-macro-parentheses): a chain of insertions */               \
            writeLog(level, tag, __LINE__, sessionLogStream.str());                                                    \
        }                                                                                                              \
    } while (false)

namespace CorvaneRHM {
namespace {

constexpr std::uint64_t kQueueTimerIntervalMs = 100;
constexpr const char* kAuthorization = "authorization";
constexpr const char* kRequestId = "x-request-id";

std::mutex& seedMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The leading decimal integer of a Retry-After value, after white space and a sign. Nothing for the HTTP-date form,
// for other text and for a number beyond 32 bits: those fall back to the computed delay.
std::optional<std::int64_t> leadingInteger(const std::string& text)
{
    std::size_t position = 0;
    while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position])))
        ++position;
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-'))
        negative = text[position++] == '-';
    if (position == text.size() || !std::isdigit(static_cast<unsigned char>(text[position])))
        return std::nullopt;
    std::int64_t value = 0;
    for (; position < text.size() && std::isdigit(static_cast<unsigned char>(text[position])); ++position) {
        value = value * 10 + (text[position] - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    return negative ? -value : value;
}

std::uint32_t saturatingAdd(std::uint32_t a, std::uint32_t b)
{
    return a > std::numeric_limits<std::uint32_t>::max() - b ? std::numeric_limits<std::uint32_t>::max() : a + b;
}

std::string withoutQuery(const std::string& url)
{
    return url.substr(0, url.find('?'));
}

// A server may send a Content-Length that the response cannot read as a number; the log line is no reason to fail.
std::uint64_t contentLengthForLog(const HTTPResponse& response)
{
    try {
        return response.getContentLength();
    } catch (...) {
        return 0;
    }
}

std::string describeException()
{
    try {
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

EnhancedHTTPSessionImpl::EnhancedHTTPSessionImpl(std::shared_ptr<HTTPSession> underlying, const std::string& baseUrl,
                                                 const EnhancedHTTPSessionSettings& settings)
    : underlying_(std::move(underlying))
    , baseUrl_(parseUrl(baseUrl))
    , settings_(settings)
    , firstDelay_(settings.minInitialRetryDelayMs,
                  std::max(settings.minInitialRetryDelayMs, settings.maxInitialRetryDelayMs))
    , sessionId_(makeRandomUUID())
{
}

EnhancedHTTPSessionImpl::~EnhancedHTTPSessionImpl() = default;

std::shared_ptr<HTTPRequest> EnhancedHTTPSessionImpl::request(const std::string& method, const std::string& url)
{
    const UrlReference resolved = resolveUrl(baseUrl_, parseUrl(url));
    return std::make_shared<HTTPRequestData>(shared_from_this(), method, resolved.text());
}

void EnhancedHTTPSessionImpl::setDefaultHeader(const std::string& name, const std::string& value)
{
    const std::lock_guard lock(mutex_);
    defaultHeaders_[toLowerCopy(name)] = value;
}

void EnhancedHTTPSessionImpl::setAuthorizationToken(const std::string& token)
{
    if (!settings_.handleAuthorization) {
        if (underlying_)
            underlying_->setAuthorizationToken(token);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        ++authGeneration_;
        authorization_ = "Bearer " + token;
        waitingForAuthentication_ = false;
    }
    processQueue();
}

void EnhancedHTTPSessionImpl::setAuthenticationHandler(const authenticationHandler& handler)
{
    const std::lock_guard lock(mutex_);
    authenticationHandler_ = handler;
}

std::uint8_t EnhancedHTTPSessionImpl::sessionKind() const
{
    return underlying_ ? underlying_->sessionKind() : 0;
}

void EnhancedHTTPSessionImpl::setSuspended(bool suspended)
{
    {
        const std::lock_guard lock(mutex_);
        suspended_ = suspended;
    }
    // Suspending settles the timer; resuming waits for the next pass.
    if (suspended)
        processQueue();
}

bool EnhancedHTTPSessionImpl::isSuspended() const
{
    const std::lock_guard lock(mutex_);
    return suspended_;
}

bool EnhancedHTTPSessionImpl::isDispatchBlocked() const
{
    const std::lock_guard lock(mutex_);
    return suspended_ || waitingForAuthentication_ || networkDown_;
}

bool EnhancedHTTPSessionImpl::isNetworkAvailable() const
{
    const std::lock_guard lock(mutex_);
    return !networkDown_;
}

void EnhancedHTTPSessionImpl::resume()
{
    {
        const std::lock_guard lock(mutex_);
        networkDown_ = false;
        suspended_ = false;
    }
    processQueue();
}

std::int64_t EnhancedHTTPSessionImpl::pendingRequestCount() const
{
    const std::lock_guard lock(mutex_);
    return static_cast<std::int64_t>(pending_.size());
}

std::uint64_t EnhancedHTTPSessionImpl::activeRequestCount() const
{
    const std::lock_guard lock(mutex_);
    return active_.size();
}

bool EnhancedHTTPSessionImpl::isWaitingForAuthentication() const
{
    const std::lock_guard lock(mutex_);
    return waitingForAuthentication_;
}

void EnhancedHTTPSessionImpl::queueRequest(const RecordPtr& record)
{
    {
        const std::lock_guard lock(mutex_);
        pushPending(record);
    }
    processQueue();
}

void EnhancedHTTPSessionImpl::pushPending(const RecordPtr& record)
{
    pending_.push_back(record);
    std::push_heap(pending_.begin(), pending_.end(),
                   [](const RecordPtr& a, const RecordPtr& b) { return a->dueTime_ > b->dueTime_; });
}

void EnhancedHTTPSessionImpl::cancelRequest(const RecordPtr& record)
{
    std::shared_ptr<HTTPTransferContext> context;
    {
        const std::lock_guard lock(mutex_);
        SESSION_LOG(RHM_LOG_LEVEL_INFO, "cancel", "cancel " << record->sequenceNumber_);
        if (active_.erase(record) > 0)
            context.swap(record->wrappedContext_);
        record->resetRequest();
    }
    if (context)
        context->cancel();
    // The slot it held may let a due record go out. A pass calls no completion handler here: a record that fails
    // to start completes on another thread.
    processQueue();
}

void EnhancedHTTPSessionImpl::processQueue()
{
    const auto now = display::Clock::now();
    std::vector<RecordPtr> dispatch;
    std::shared_ptr<Timer> released;
    {
        const std::lock_guard lock(mutex_);
        const auto laterDue = [](const RecordPtr& a, const RecordPtr& b) { return a->dueTime_ > b->dueTime_; };
        while (!suspended_ && !waitingForAuthentication_ && !networkDown_ && !pending_.empty()
               && active_.size() < settings_.maxConcurrentRequests && pending_.front()->dueTime_ <= now) {
            std::pop_heap(pending_.begin(), pending_.end(), laterDue);
            RecordPtr record = std::move(pending_.back());
            pending_.pop_back();
            if (!record->hasCompletionHandler())
                continue; // cancelled while it waited
            record->sequenceNumber_ = nextSequenceNumber_++;
            active_.insert(record);
            dispatch.push_back(std::move(record));
        }

        const bool headIsDue = pending_.empty() || pending_.front()->dueTime_ <= now;
        if (headIsDue) {
            if (active_.empty())
                released.swap(queueTimer_);
        } else if (!queueTimer_) {
            std::weak_ptr<EnhancedHTTPSessionImpl> weak = weak_from_this();
            queueTimer_ = std::make_shared<Timer>(
                [weak] {
                    if (const auto session = weak.lock())
                        session->processQueue();
                },
                kQueueTimerIntervalMs, true);
        }
    }
    released.reset();
    for (const auto& record : dispatch)
        doInvoke(record);
}

void EnhancedHTTPSessionImpl::doInvoke(const RecordPtr& record)
{
    if (!underlying_) {
        failLater(record, makeRHMError(ErrorCodes::kNoHTTPResponse, "No HTTP session to send the request", nullptr));
        return;
    }
    std::shared_ptr<HTTPRequest> attempt;
    try {
        attempt = underlying_->request(record->method_, record->url_.text());
        if (!attempt)
            throw std::runtime_error("the HTTP session made no request");
        prepareAttempt(record, *attempt);
    } catch (...) {
        // A body file beside a result file, or text the platform cannot take: the record fails, the slot is freed.
        const std::string reason = describeException();
        SESSION_LOG(RHM_LOG_LEVEL_WARN, "doInvoke",
                    "error " << record->sequenceNumber_ << " " << record->method_ << " " << reason);
        failLater(record,
                  makeRHMError(ErrorCodes::kNoHTTPResponse, "Failed to prepare the request: " + reason, nullptr));
        return;
    }
    startAttempt(record, attempt);
}

void EnhancedHTTPSessionImpl::prepareAttempt(const RecordPtr& record, HTTPRequest& attempt)
{
    std::int64_t timeout;
    std::string bodyData;
    {
        // A cancel on another thread may let the body go while this attempt is being prepared.
        const std::lock_guard lock(record->mutex_);
        timeout = record->timeout_;
        bodyData = record->bodyData_;
    }
    if (timeout > 0)
        attempt.setTimeout(timeout);

    const auto blockProperty = record->properties_.find(kBlockTransferUrlProperty);
    const bool blockTransfer = blockProperty != record->properties_.end() && blockProperty->second == "1";

    HeaderMap headers;
    {
        const std::lock_guard lock(mutex_);
        headers = defaultHeaders_;
    }
    for (const auto& [name, value] : record->headers_) {
        // A bearer the session added is set afresh below, with the token of now.
        if (name == kAuthorization && record->sessionAddedAuthorization_)
            continue;
        headers[toLowerCopy(name)] = value;
    }
    if (blockTransfer)
        headers.erase(kAuthorization);
    for (const auto& [name, value] : headers)
        attempt.setHeader(name, value);

    addBearer(record, attempt, blockTransfer);

    if (!record->resultFile_.empty())
        attempt.setResultFile(record->resultFile_);
    else if (record->dataSink_)
        attempt.setDataSink(record->dataSink_);
    else if (record->dataHandler_)
        attempt.setDataHandler(record->dataHandler_);

    if (!record->bodyFile_.empty())
        attempt.setDataFile(record->bodyFile_, record->contentType_);
    else if (record->dataSource_)
        attempt.setDataSource(record->dataSource_, record->contentType_);
    else if (!bodyData.empty() || record->contentType_.isValid())
        attempt.setData(bodyData, record->contentType_);

    std::string requestId;
    if (settings_.requestIdPrefix.isValid() && !record->getHeader(kRequestId).isValid() && !blockTransfer) {
        requestId = settings_.requestIdPrefix.value() + sessionId_ + "." + std::to_string(record->sequenceNumber_);
        attempt.setHeader(kRequestId, requestId);
        record->headers_[kRequestId] = requestId;
    }
    if (blockTransfer)
        attempt.setProperty(kBlockTransferUrlProperty, "1");

    SESSION_LOG(RHM_LOG_LEVEL_INFO, "doInvoke",
                "invoke " << record->sequenceNumber_ << " " << record->method_ << " " << withoutQuery(record->getUrl())
                          << " with requestId = " << requestId);
}

void EnhancedHTTPSessionImpl::addBearer(const RecordPtr& record, HTTPRequest& attempt, bool blockTransfer)
{
    if (!settings_.handleAuthorization || blockTransfer || !isHttpsUrl(record->url_))
        return;
    // A caller's own Authorization is kept. The session's own is renewed on every attempt, so that a request sent
    // again after re-authentication carries the new token.
    if (record->getHeader(kAuthorization).isValid() && !record->sessionAddedAuthorization_)
        return;
    std::string authorization;
    {
        const std::lock_guard lock(mutex_);
        if (authorization_.empty())
            return;
        record->authGeneration_ = authGeneration_;
        authorization = authorization_;
    }
    attempt.setHeader("Authorization", authorization);
    record->headers_[kAuthorization] = authorization;
    record->sessionAddedAuthorization_ = true;
}

void EnhancedHTTPSessionImpl::startAttempt(const RecordPtr& record, const std::shared_ptr<HTTPRequest>& attempt)
{
    const auto self = shared_from_this();
    const completionHandler onCompletion = [self, record](const std::shared_ptr<HTTPResponse>& response,
                                                          const std::shared_ptr<Error>& error) {
        self->handleResponse(record, response, error);
    };
    const progressHandler onProgress = [record](unsigned long long bytes) {
        if (const auto progress = record->currentProgressHandler())
            progress(bytes);
    };

    std::unique_lock lock(mutex_);
    if (!active_.contains(record))
        return; // cancelled while the attempt was being prepared
    std::shared_ptr<HTTPTransferContext> context;
    try {
        context = attempt->invoke(onCompletion, onProgress);
    } catch (...) {
        lock.unlock();
        failLater(record, makeRHMError(ErrorCodes::kNoHTTPResponse,
                                       "Failed to start the request: " + describeException(), nullptr));
        return;
    }
    record->wrappedContext_ = context;
    if (!context)
        failAssertion("req->wrappedContext != nullptr", "null response from invoke()", __FILE__, __LINE__, "doInvoke");
}

void EnhancedHTTPSessionImpl::handleResponse(const RecordPtr& record, const std::shared_ptr<HTTPResponse>& response,
                                             const std::shared_ptr<Error>& error)
{
    if (!error && response) {
        SESSION_LOG(RHM_LOG_LEVEL_INFO, "handleResponse",
                    "reply " << record->sequenceNumber_ << " " << record->method_ << " status="
                             << response->getStatusCode() << " length=" << contentLengthForLog(*response));
    } else if (error) {
        SESSION_LOG(RHM_LOG_LEVEL_WARN, "handleResponse",
                    "error " << record->sequenceNumber_ << " " << record->method_ << " " << errorToString(error));
    }

    bool reauthenticate = false;
    bool retried = false;
    std::shared_ptr<HTTPTransferContext> finished;
    {
        const std::lock_guard lock(mutex_);
        active_.erase(record);
        finished.swap(record->wrappedContext_);
        // A record cancelled meanwhile has no one to complete to, so it is not sent again.
        const bool wanted = record->hasCompletionHandler();
        if (!error && response && wanted) {
            const std::int32_t status = response->getStatusCode();
            if (status == 401 && settings_.handleAuthorization) {
                reauthenticate = true;
            } else if (shouldRetryStatus(status)) {
                SESSION_LOG(RHM_LOG_LEVEL_WARN, "handleResponse",
                            "retry status " << record->sequenceNumber_ << " " << record->method_
                                            << " status: " << status);
                retried = scheduleRetry(record, response);
            }
        }
        if (error && wanted)
            retryOnError(record, response, error, retried);
        if (isRHMErrorWithCode(error, ErrorCodes::kConnectionLost) && !retried && settings_.suspendWhenNetworkDown) {
            SESSION_LOG(RHM_LOG_LEVEL_WARN, "handleResponse", "network is down");
            networkDown_ = true;
        }
    }

    if (reauthenticate) {
        requestReauthentication(record);
        const std::lock_guard lock(mutex_);
        if (authenticationHandler_ && record->reauthCount_ == 0) {
            pushPending(record);
            record->reauthCount_ = 1;
            retried = true;
        }
    }
    if (!retried)
        complete(record, response, error);
    processQueue();
}

void EnhancedHTTPSessionImpl::retryOnError(const RecordPtr& record, const std::shared_ptr<HTTPResponse>& response,
                                           const std::shared_ptr<Error>& error, bool& retried)
{
    const std::int32_t code = error->getCode();
    if (code == ErrorCodes::kTimeout && settings_.retryTimeouts) {
        SESSION_LOG(RHM_LOG_LEVEL_WARN, "handleResponse",
                    "retry timeout " << record->sequenceNumber_ << " " << record->method_ << " "
                                     << errorToString(error));
        retried = scheduleRetry(record, response);
    } else if (code == ErrorCodes::kConnectionLost && settings_.retryConnectionLost) {
        SESSION_LOG(RHM_LOG_LEVEL_WARN, "handleResponse",
                    "retry connection lost " << record->sequenceNumber_ << " " << record->method_ << " "
                                             << errorToString(error));
        retried = scheduleRetry(record, response);
    }
}

bool EnhancedHTTPSessionImpl::shouldRetryStatus(std::int32_t status) const
{
    if (!settings_.retryServerErrors)
        return false;
    return (status >= 500 && status <= 599 && status != 501 && status != 507) || status == 429 || status == 423;
}

bool EnhancedHTTPSessionImpl::scheduleRetry(const RecordPtr& record, const std::shared_ptr<HTTPResponse>& response)
{
    const std::uint32_t delay = nextRetryDelay(record, response);
    {
        const std::lock_guard lock(record->mutex_);
        // A body already handed to a data handler cannot be taken back.
        if (record->totalRetryDelayMs_ >= settings_.maxTotalRetryDelayMs || record->dataHandler_)
            return false;
        record->retryDelayMs_ = delay;
        record->totalRetryDelayMs_ = saturatingAdd(record->totalRetryDelayMs_, delay);
        record->dueTime_ = display::Clock::now() + std::chrono::milliseconds(delay);
    }
    pushPending(record);
    return true;
}

std::uint32_t EnhancedHTTPSessionImpl::nextRetryDelay(const RecordPtr& record,
                                                      const std::shared_ptr<HTTPResponse>& response)
{
    const Optional<std::string> retryAfter = response ? response->getHeader("Retry-After") : Optional<std::string>();
    if (retryAfter.isValid() && !retryAfter->empty()) {
        SESSION_LOG(RHM_LOG_LEVEL_INFO, "operator ()", "retry after header is " << retryAfter.value());
        if (const auto seconds = leadingInteger(retryAfter.value()); seconds && *seconds >= 1) {
            constexpr std::int64_t kLongest = std::numeric_limits<std::uint32_t>::max();
            return static_cast<std::uint32_t>(std::min(*seconds * 1000, kLongest));
        }
    }
    if (record->retryDelayMs_ != 0)
        return saturatingAdd(record->retryDelayMs_, record->retryDelayMs_);
    if (!randomSeeded_) {
        const std::lock_guard lock(seedMutex());
        random_.seed(std::random_device{}());
        randomSeeded_ = true;
    }
    return firstDelay_(random_);
}

void EnhancedHTTPSessionImpl::requestReauthentication(const RecordPtr& record)
{
    authenticationHandler handler;
    {
        const std::lock_guard lock(mutex_);
        if (waitingForAuthentication_ || record->authGeneration_ < authGeneration_)
            return; // a newer token was set since the record was sent
        waitingForAuthentication_ = true;
        handler = authenticationHandler_;
    }
    if (!handler || record->reauthCount_ >= 1)
        return; // dispatch stays blocked until setAuthorizationToken
    handler(shared_from_this());
    const std::lock_guard lock(mutex_);
    waitingForAuthentication_ = false;
}

void EnhancedHTTPSessionImpl::complete(const RecordPtr& record, const std::shared_ptr<HTTPResponse>& response,
                                       const std::shared_ptr<Error>& error)
{
    const completionHandler handler = record->takeCompletionHandler();
    if (!handler)
        return;
    record->resetRequest();
    handler(response, error);
}

void EnhancedHTTPSessionImpl::failLater(const RecordPtr& record, const std::shared_ptr<Error>& error)
{
    std::shared_ptr<TaskQueue> queue;
    std::shared_ptr<HTTPTransferContext> context;
    {
        const std::lock_guard lock(mutex_);
        active_.erase(record);
        context.swap(record->wrappedContext_);
        if (!failureQueue_)
            failureQueue_ = defaultConcurrentQueue(TaskQueuePriority::Default);
        queue = failureQueue_;
    }
    const auto self = shared_from_this();
    queue->dispatch([self, record, error] {
        self->complete(record, nullptr, error);
        self->processQueue();
    });
}

bool EnhancedHTTPSessionImpl::loggingEnabled(LogLevel level) const
{
    return settings_.loggerName.isValid() && isLoggingEnabled(settings_.loggerName->c_str(), level);
}

void EnhancedHTTPSessionImpl::writeLog(LogLevel level, const char* tag, int line, const std::string& text) const
{
    logMessage(settings_.loggerName->c_str(), level, fileNameOf(__FILE__), line, tag, text);
}

} // namespace CorvaneRHM
