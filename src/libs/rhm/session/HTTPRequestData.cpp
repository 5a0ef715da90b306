/*
 * Keeps a request's settings and handlers and passes the record to its session on invoke() and
 * cancel(). The setters only store values; nothing is queued before invoke(). The record is both
 * the request and the transfer context handed back to the caller, so both roles share one state.
 * Handlers are swapped or copied out under mutex_, and the session is called only after that lock
 * is released.
 */
#include "libs/rhm/session/HTTPRequestData.h"

#include "libs/rhm/core/TextCase.h"
#include "libs/rhm/session/EnhancedHTTPSessionImpl.h"

namespace CorvaneRHM {

// The due time starts at the moment of creation, so a first attempt has no delay to wait out.
HTTPRequestData::HTTPRequestData(std::shared_ptr<EnhancedHTTPSessionImpl> session, const std::string& method,
                                 const std::string& url)
    : session_(std::move(session))
    , method_(toUpperCopy(method))
    , url_(parseUrl(url))
    , dueTime_(display::Clock::now())
{
}

void HTTPRequestData::setHeader(const std::string& name, const std::string& value)
{
    // Lower-case keys make names case-insensitive: setting "Accept" and then "ACCEPT" leaves one
    // entry with the second value. getHeader() converts its argument the same way.
    const std::string key = toLowerCopy(name);
    // A value set here counts as the caller's own and no longer follows the session's token. Code
    // that adds the session's token through this method has to set the flag afterwards, since this
    // call clears it.
    if (key == "authorization")
        sessionAddedAuthorization_ = false;
    headers_[key] = value;
}

// Text, file and range bodies sit in separate fields and setting one does not clear another.
// contentType_ is shared, so the last of the three setters decides it.
void HTTPRequestData::setData(const std::string& data, const Optional<std::string>& contentType)
{
    bodyData_ = data;
    contentType_ = contentType;
}

void HTTPRequestData::setDataFile(const std::string& path, const Optional<std::string>& contentType)
{
    bodyFile_ = path;
    contentType_ = contentType;
}

void HTTPRequestData::setDataSource(const std::shared_ptr<FileByteRange>& range,
                                    const Optional<std::string>& contentType)
{
    dataSource_ = range;
    contentType_ = contentType;
}

void HTTPRequestData::setDataHandler(const dataHandler& handler)
{
    dataHandler_ = handler;
}

void HTTPRequestData::setResultFile(const std::string& path)
{
    resultFile_ = path;
}

void HTTPRequestData::setDataSink(const std::shared_ptr<FileByteRange>& range)
{
    dataSink_ = range;
}

std::shared_ptr<HTTPTransferContext> HTTPRequestData::invoke(const completionHandler& completion,
                                                             const progressHandler& progress)
{
    {
        const std::lock_guard lock(mutex_);
        // Replaced even when empty, whereas an empty progress argument leaves a handler from
        // setProgressHandler() in place.
        completionHandler_ = completion;
        if (progress)
            progressHandler_ = progress;
    }
    // Called outside the block above because mutex_ is not recursive: the handler helpers lock it
    // again and would deadlock.
    session_->queueRequest(shared_from_this());
    return shared_from_this();
}

Optional<std::string> HTTPRequestData::getHeader(const std::string& name) const
{
    const auto found = headers_.find(toLowerCopy(name));
    if (found == headers_.end())
        return {};
    return found->second;
}

std::string HTTPRequestData::getUrl() const
{
    return url_.text();
}

std::string HTTPRequestData::getHTTPMethod() const
{
    return method_;
}

HeaderMap HTTPRequestData::getHeaders() const
{
    return headers_;
}

void HTTPRequestData::setProperty(const std::string& name, const std::string& value)
{
    properties_[name] = value;
}

HeaderMap HTTPRequestData::getProperties() const
{
    return properties_;
}

void HTTPRequestData::setTimeout(std::int64_t seconds)
{
    const std::lock_guard lock(mutex_);
    timeout_ = seconds;
}

void HTTPRequestData::cancel()
{
    completionHandler completion;
    progressHandler progress;
    {
        const std::lock_guard lock(mutex_);
        // Emptied before the session is told, so a completion arriving meanwhile finds no handler
        // to take. The old handlers are destroyed when this method returns, outside the lock.
        completion.swap(completionHandler_);
        progress.swap(progressHandler_);
    }
    session_->cancelRequest(shared_from_this());
}

void HTTPRequestData::setProgressHandler(const progressHandler& handler)
{
    const std::lock_guard lock(mutex_);
    progressHandler_ = handler;
}

void HTTPRequestData::resetRequest()
{
    // Handlers are destroyed outside the lock: they may hold the last reference to objects whose destructors call
    // back into this record.
    completionHandler completion;
    progressHandler progress;
    {
        const std::lock_guard lock(mutex_);
        completion.swap(completionHandler_);
        progress.swap(progressHandler_);
        bodyData_.clear();
        // clear() alone usually keeps the capacity, so a record the caller still holds would go on
        // occupying the body's memory.
        bodyData_.shrink_to_fit();
        timeout_ = 0;
    }
}

bool HTTPRequestData::hasCompletionHandler()
{
    const std::lock_guard lock(mutex_);
    return static_cast<bool>(completionHandler_);
}

completionHandler HTTPRequestData::takeCompletionHandler()
{
    const std::lock_guard lock(mutex_);
    completionHandler taken;
    // The swap leaves the member empty, so of two threads completing the same record only one gets
    // the handler and the other an empty function.
    taken.swap(completionHandler_);
    return taken;
}

progressHandler HTTPRequestData::currentProgressHandler()
{
    const std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can run it without holding the lock, even if the member is
    // replaced meanwhile.
    return progressHandler_;
}

} // namespace CorvaneRHM
