/*
 * Declares the layer between callers and a platform HTTPSession. A caller fills in an
 * HTTPRequestData record, whose invoke() and cancel() come back here through queueRequest() and
 * cancelRequest(). The session holds records by shared_ptr in pending_ and active_, and each
 * record holds the session the same way, so a record that is still held keeps its session alive.
 * Attempt bookkeeping lives in the record, while the token, default headers and queue state are
 * shared by all of them and live here.
 */
#pragma once

#include "libs/rhm/core/EnhancedHTTPSession.h"
#include "libs/rhm/core/EnhancedHTTPSessionSettings.h"
#include "libs/rhm/core/HTTPRequest.h"
#include "libs/rhm/core/UrlReference.h"
#include "libs/rhm/logging/Logger.h"

#include <functional>
#include <mutex>
#include <random>
#include <set>
#include <vector>

/// The session clients get: it queues request records, hands at most a few at a time to the platform session,
/// retries with back-off and Retry-After, adds the bearer token and an "x-request-id", re-authenticates after 401
/// and stops dispatching while suspended, waiting for credentials or with the network down.

namespace CorvaneRHM {

// Used here only through shared_ptr, which accepts incomplete types, so their headers need not be
// included.
class HTTPRequestData;
class HTTPResponse;
class TaskQueue;
class Timer;

// Must be owned by a shared_ptr, as createEnhancedHTTPSession() arranges with make_shared;
// otherwise shared_from_this() throws std::bad_weak_ptr.
class EnhancedHTTPSessionImpl : public EnhancedHTTPSession,
                                public std::enable_shared_from_this<EnhancedHTTPSessionImpl> {
public:
    // `underlying` may be null, because createEnhancedHTTPSession() passes on whatever the
    // platform factory returned.
    EnhancedHTTPSessionImpl(std::shared_ptr<HTTPSession> underlying, const std::string& baseUrl,
                            const EnhancedHTTPSessionSettings& settings);
    ~EnhancedHTTPSessionImpl() override;

    std::shared_ptr<HTTPRequest> request(const std::string& method, const std::string& url) override;
    void setDefaultHeader(const std::string& name, const std::string& value) override;
    void setAuthorizationToken(const std::string& token) override;
    void setAuthenticationHandler(const authenticationHandler& handler) override;
    std::uint8_t sessionKind() const override;

    void setSuspended(bool suspended) override;
    bool isSuspended() const override;
    bool isDispatchBlocked() const override;
    bool isNetworkAvailable() const override;
    void resume() override;
    std::int64_t pendingRequestCount() const override;
    std::uint64_t activeRequestCount() const override;
    bool isWaitingForAuthentication() const override;

    [[nodiscard]] const std::string& sessionId() const { return sessionId_; }

private:
    // Lets a record reach queueRequest() and cancelRequest(). The record names this class a friend
    // in turn, so due times and retry delays need no public accessors.
    friend class HTTPRequestData;
    using RecordPtr = std::shared_ptr<HTTPRequestData>;

    // Entered from invoke() after the record has released its own mutex, so the record's locking
    // helpers can be called from here.
    void queueRequest(const RecordPtr& record);
    // Entered from cancel() when the record's handlers are already taken out.
    void cancelRequest(const RecordPtr& record);

    void processQueue();
    void settleQueueTimer(bool headIsDue);
    void doInvoke(const RecordPtr& record);
    void prepareAttempt(const RecordPtr& record, HTTPRequest& attempt);
    void addBearer(const RecordPtr& record, HTTPRequest& attempt, bool blockTransfer);
    void startAttempt(const RecordPtr& record, const std::shared_ptr<HTTPRequest>& attempt);
    void handleResponse(const RecordPtr& record, const std::shared_ptr<HTTPResponse>& response,
                        const std::shared_ptr<Error>& error);
    [[nodiscard]] bool shouldRetryStatus(std::int32_t status) const;
    [[nodiscard]] bool scheduleRetry(const RecordPtr& record, const std::shared_ptr<HTTPResponse>& response);
    void retryOnError(const RecordPtr& record, const std::shared_ptr<HTTPResponse>& response,
                      const std::shared_ptr<Error>& error, bool& retried);
    [[nodiscard]] std::uint32_t nextRetryDelay(const RecordPtr& record, const std::shared_ptr<HTTPResponse>& response);
    void requestReauthentication(const RecordPtr& record);
    void complete(const RecordPtr& record, const std::shared_ptr<HTTPResponse>& response,
                  const std::shared_ptr<Error>& error);
    /// Completes a record that never reached the platform session, later and on another thread, so that no
    /// completion handler runs inside invoke or cancel.
    void failLater(const RecordPtr& record, const std::shared_ptr<Error>& error);
    void pushPending(const RecordPtr& record);

    [[nodiscard]] bool loggingEnabled(LogLevel level) const;
    void writeLog(LogLevel level, const char* tag, int line, const std::string& text) const;

    std::shared_ptr<HTTPSession> underlying_;
    UrlReference baseUrl_;
    // Const, like sessionId_, so concurrent reads need no lock.
    const EnhancedHTTPSessionSettings settings_;
    // Mutable so that const queries can lock it.
    mutable std::mutex mutex_;
    bool waitingForAuthentication_ = false;
    bool networkDown_ = false;
    bool suspended_ = false;
    std::vector<RecordPtr> pending_;
    // Ordered by pointer, so a record appears at most once and iteration order says nothing about
    // age.
    std::set<RecordPtr> active_;
    authenticationHandler authenticationHandler_;
    std::uint64_t authGeneration_ = 0;
    std::string authorization_;
    HeaderMap defaultHeaders_;
    // Dropping a Timer stops it without waiting for its thread: a callback already past the stop
    // check still runs.
    std::shared_ptr<Timer> queueTimer_;
    // Default construction gives the same fixed seed in every process, so delays differ between
    // runs only once it is seeded.
    std::mt19937 random_;
    bool randomSeeded_ = false;
    std::uniform_int_distribution<std::uint32_t> firstDelay_;
    std::shared_ptr<TaskQueue> failureQueue_;
    const std::string sessionId_;
    std::uint64_t nextSequenceNumber_ = 0;
};

} // namespace CorvaneRHM
