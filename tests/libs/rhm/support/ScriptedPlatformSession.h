/*
 * Takes the place of the real transport so that a test decides when and how each transfer ends. A
 * request writes what it is given into an Attempt; invoke stores the handlers there, adds the
 * attempt to both lists and wakes whoever waits. The test then picks it up with waitForAttempts
 * and completes it with answer, or the session's own thread does so in answerAll. One mutex guards
 * the lists, the tokens and the cancelled and stopping flags. Requests and contexts hold a plain
 * reference to the session, so it must outlive them.
 */
#pragma once

#include "libs/rhm/core/HTTPRequest.h"
#include "libs/rhm/core/HTTPSession.h"
#include "libs/rhm/core/HTTPTransferContext.h"
#include "libs/rhm/core/TextCase.h"
#include "tests/libs/rhm/support/CannedResponse.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

/// A platform session under an enhanced one whose transfers the test answers itself, one by one or, for load,
/// from a thread of its own. It keeps what each attempt was given.
class ScriptedPlatformSession : public CorvaneRHM::HTTPSession {
public:
    // The request, its context, both lists and the test share one such object, so the test sees
    // what the setters wrote without a copy being made.
    struct Attempt {
        std::string method;
        std::string url;
        CorvaneRHM::HeaderMap headers;
        CorvaneRHM::HeaderMap properties;
        // The text itself, or for a body from a file only "file:" or "range:" and the path; the
        // file is not opened.
        std::string body;
        CorvaneRHM::Optional<std::string> contentType;
        std::int64_t timeout = 0;
        std::string resultFile;
        bool hasDataHandler = false;
        CorvaneRHM::completionHandler completion;
        CorvaneRHM::progressHandler progress;
        bool cancelled = false;
        bool answered = false;
    };
    using AttemptPtr = std::shared_ptr<Attempt>;

    /// When set, attempts are answered 200 from a thread of the session's own.
    explicit ScriptedPlatformSession(bool answersItself = false)
    {
        // Started in the constructor's body, when the mutex, the condition variable and the queue
        // that answerAll uses at once have been built.
        if (answersItself)
            answerer_ = std::thread([this] { answerAll(); });
    }
    ~ScriptedPlatformSession() override
    {
        {
            const std::lock_guard lock(mutex_);
            // Set under the mutex so that the answering thread cannot miss it between testing its
            // condition and going to sleep.
            stopping_ = true;
        }
        changed_.notify_all();
        // There is a thread to join only when the session answers itself. The join has to come
        // before the members go, since the thread uses them until it returns.
        if (answerer_.joinable())
            answerer_.join();
    }

    std::shared_ptr<CorvaneRHM::HTTPRequest> request(const std::string& method, const std::string& url) override
    {
        // The attempt is not listed yet: a request that is never invoked does not show up in
        // attempts().
        auto attempt = std::make_shared<Attempt>();
        attempt->method = method;
        attempt->url = url;
        return std::make_shared<Request>(*this, std::move(attempt));
    }
    void setDefaultHeader(const std::string&, const std::string&) override { }
    void setAuthorizationToken(const std::string& token) override
    {
        const std::lock_guard lock(mutex_);
        tokens_.push_back(token);
    }
    void setAuthenticationHandler(const CorvaneRHM::authenticationHandler&) override { }
    // The same kind that the Win32 session reports in its own tests.
    std::uint8_t sessionKind() const override { return 5; }

    /// Makes the next requests fail while the enhanced session prepares them.
    void failResultFiles() { failResultFiles_ = true; }

    /// Waits, in real time, until `count` attempts have been invoked; answers them all.
    std::vector<AttemptPtr> waitForAttempts(std::size_t count,
                                            std::chrono::milliseconds patience = std::chrono::seconds(10))
    {
        std::unique_lock lock(mutex_);
        // When patience runs out the list is returned as it stands, so the caller has to check its
        // size.
        changed_.wait_for(lock, patience, [&] { return attempts_.size() >= count; });
        return attempts_;
    }
    std::vector<AttemptPtr> attempts()
    {
        const std::lock_guard lock(mutex_);
        return attempts_;
    }
    std::vector<std::string> tokens()
    {
        const std::lock_guard lock(mutex_);
        return tokens_;
    }

    /// Lets go of the handlers of every attempt, as transfers that ended would: they hold the enhanced session.
    void releaseHandlers()
    {
        // An attempt whose handlers have been dropped can no longer be answered, so this belongs
        // at the end of a test.
        const std::lock_guard lock(mutex_);
        for (const auto& attempt : attempts_) {
            attempt->completion = nullptr;
            attempt->progress = nullptr;
        }
    }

    /// Completes an attempt, as the platform's completion thread would.
    static void answer(const AttemptPtr& attempt, const std::shared_ptr<CorvaneRHM::HTTPResponse>& response,
                       const std::shared_ptr<CorvaneRHM::Error>& error = nullptr)
    {
        if (attempt->answered)
            throw std::logic_error("an attempt is answered once");
        attempt->answered = true;
        // Moved out first, so that the attempt does not go on holding the handler, and whatever
        // the handler holds, after the call.
        auto completion = std::move(attempt->completion);
        completion(response, error);
    }

private:
    class Context : public CorvaneRHM::HTTPTransferContext {
    public:
        Context(ScriptedPlatformSession& session, AttemptPtr attempt)
            : session_(session)
            , attempt_(std::move(attempt))
        {
        }
        void cancel() override
        {
            // Only marks the attempt. The answering thread skips a marked one that is still
            // queued; a test that answers by hand can complete it all the same.
            const std::lock_guard lock(session_.mutex_);
            attempt_->cancelled = true;
        }
        void setProgressHandler(const CorvaneRHM::progressHandler&) override { }

    private:
        ScriptedPlatformSession& session_;
        AttemptPtr attempt_;
    };

    class Request : public CorvaneRHM::HTTPRequest {
    public:
        Request(ScriptedPlatformSession& session, AttemptPtr attempt)
            : session_(session)
            , attempt_(std::move(attempt))
        {
        }
        void setHeader(const std::string& name, const std::string& value) override
        {
            // Lower case makes "Accept" and "accept" the same key, so a caller that sets one
            // header twice on a request is caught here.
            const std::string key = CorvaneRHM::toLowerCopy(name);
            if (attempt_->headers.contains(key))
                throw std::logic_error("header set twice: " + key);
            attempt_->headers[key] = value;
        }
        void setData(const std::string& data, const CorvaneRHM::Optional<std::string>& type) override
        {
            attempt_->body = data;
            attempt_->contentType = type;
        }
        void setDataFile(const std::string& path, const CorvaneRHM::Optional<std::string>& type) override
        {
            attempt_->body = "file:" + path;
            attempt_->contentType = type;
        }
        void setDataSource(const std::shared_ptr<CorvaneRHM::FileByteRange>& range,
                           const CorvaneRHM::Optional<std::string>& type) override
        {
            attempt_->body = "range:" + range->path;
            attempt_->contentType = type;
        }
        void setDataHandler(const CorvaneRHM::dataHandler&) override { attempt_->hasDataHandler = true; }
        void setResultFile(const std::string& path) override
        {
            // Thrown before the path is stored and before invoke, so the failing request never
            // becomes a listed attempt unless it is invoked anyway.
            if (session_.failResultFiles_)
                throw std::runtime_error("cannot write beside " + path);
            attempt_->resultFile = path;
        }
        void setDataSink(const std::shared_ptr<CorvaneRHM::FileByteRange>&) override { }
        std::shared_ptr<CorvaneRHM::HTTPTransferContext> invoke(const CorvaneRHM::completionHandler& completion,
                                                                const CorvaneRHM::progressHandler& progress) override
        {
            // The handlers go in before the attempt is listed, because the answering thread may
            // take it as soon as the lock is released.
            attempt_->completion = completion;
            attempt_->progress = progress;
            {
                const std::lock_guard lock(session_.mutex_);
                session_.attempts_.push_back(attempt_);
                session_.unanswered_.push_back(attempt_);
            }
            // The test and the answering thread may wait on this one variable for different
            // conditions, so all of them are woken.
            session_.changed_.notify_all();
            return std::make_shared<Context>(session_, attempt_);
        }
        CorvaneRHM::Optional<std::string> getHeader(const std::string& name) const override
        {
            const auto found = attempt_->headers.find(CorvaneRHM::toLowerCopy(name));
            if (found == attempt_->headers.end())
                return {};
            return found->second;
        }
        std::string getUrl() const override { return attempt_->url; }
        std::string getHTTPMethod() const override { return attempt_->method; }
        CorvaneRHM::HeaderMap getHeaders() const override { return attempt_->headers; }
        void setProperty(const std::string& name, const std::string& value) override
        {
            attempt_->properties[name] = value;
        }
        CorvaneRHM::HeaderMap getProperties() const override { return attempt_->properties; }
        void setTimeout(std::int64_t seconds) override { attempt_->timeout = seconds; }

    private:
        ScriptedPlatformSession& session_;
        AttemptPtr attempt_;
    };

    void answerAll();

    std::mutex mutex_;
    std::condition_variable changed_;
    // Keeps each invoked attempt, in order, for the test to look at. The queue below is emptied by
    // the answering thread alone and only grows when there is none.
    std::vector<AttemptPtr> attempts_;
    std::deque<AttemptPtr> unanswered_;
    std::vector<std::string> tokens_;
    bool failResultFiles_ = false;
    bool stopping_ = false;
    std::thread answerer_;
};

// Body of the answering thread: takes the oldest attempt, answers it 200 unless it was cancelled,
// and goes on until the session stops.
inline void ScriptedPlatformSession::answerAll()
{
    for (;;) {
        AttemptPtr attempt;
        bool cancelled;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !unanswered_.empty(); });
            // An empty queue here means that the session is stopping. Attempts still queued at
            // that moment are worked through before the thread ends.
            if (unanswered_.empty())
                return;
            attempt = unanswered_.front();
            unanswered_.pop_front();
            // Copied under the lock that cancel() takes; a cancel that comes after this no longer
            // holds back the answer.
            cancelled = attempt->cancelled;
        }
        if (cancelled)
            continue; // a cancelled transfer reports nothing
        // Called without the lock, because a completion may invoke another request on this
        // session, and invoke takes the same mutex.
        answer(attempt, cannedResponse(200, {}, "ok"));
    }
}
