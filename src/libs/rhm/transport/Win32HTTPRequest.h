#pragma once

#include "libs/rhm/core/HTTPRequest.h"
#include "platform/windows/winhttp/WinHttp.h"

#include <functional>
#include <memory>
#include <string>

/// A request of the WinHTTP session. Its construction opens the connection and request handles; its setters choose
/// the headers, one body source and one destination of the response; invoke sends it, and the response object runs
/// the rest of the transfer.

namespace CorvaneRHM {

class Error;
class InputStream;
class OutputStream;
class Win32HTTPResponse;
class Win32HTTPSessionImp;

class Win32HTTPRequest : public HTTPRequest, public std::enable_shared_from_this<Win32HTTPRequest> {
public:
    using Completion = std::function<void(const std::shared_ptr<HTTPResponse>&, const std::shared_ptr<Error>&)>;

    Win32HTTPRequest(std::shared_ptr<Win32HTTPSessionImp> session, const std::string& method, const std::string& url);
    ~Win32HTTPRequest() override;

    void setHeader(const std::string& name, const std::string& value) override;
    void setData(const std::string& data, const Optional<std::string>& contentType) override;
    void setDataFile(const std::string& path, const Optional<std::string>& contentType) override;
    void setDataSource(const std::shared_ptr<FileByteRange>& range, const Optional<std::string>& contentType) override;
    void setDataHandler(const dataHandler& handler) override;
    void setResultFile(const std::string& path) override;
    void setDataSink(const std::shared_ptr<FileByteRange>& range) override;
    std::shared_ptr<HTTPTransferContext> invoke(const completionHandler& completion,
                                                const progressHandler& progress) override;

    [[nodiscard]] Optional<std::string> getHeader(const std::string& name) const override;
    [[nodiscard]] std::string getUrl() const override;
    [[nodiscard]] std::string getHTTPMethod() const override;
    [[nodiscard]] HeaderMap getHeaders() const override;
    void setProperty(const std::string& name, const std::string& value) override;
    [[nodiscard]] HeaderMap getProperties() const override;
    void setTimeout(std::int64_t seconds) override;

private:
    friend class Win32HTTPResponse;

    std::shared_ptr<HTTPTransferContext> _invoke(const std::shared_ptr<Win32HTTPResponse>& response,
                                                 const completionHandler& completion);
    bool prepareBody(std::shared_ptr<Error>& error);
    bool prepareResult(std::shared_ptr<Error>& error);
    bool setTransferOptions(std::shared_ptr<Error>& error);
    std::shared_ptr<HTTPTransferContext> failInvoke(const std::shared_ptr<Win32HTTPResponse>& response,
                                                    const std::shared_ptr<Error>& error);
    [[nodiscard]] std::shared_ptr<Error> winHttpError(const std::string& detail);
    void closeHandles();
    /// Closes and deletes the temporary file of a download: a failed or cancelled attempt leaves nothing behind.
    void discardTemporaryFile();
    /// Empties the completion slot and answers what it held, so that a transfer reports at most once.
    Completion takeCompletion();

    std::shared_ptr<Win32HTTPSessionImp> m_session;
    Completion m_completion;
    std::shared_ptr<InputStream> _inputStream;
    std::string _dataFile;
    std::shared_ptr<FileByteRange> _fileSource;
    std::shared_ptr<OutputStream> m_outputStream;
    std::string _resultFile;
    std::shared_ptr<FileByteRange> m_fileSink;
    std::string _method;
    dataHandler m_dataHandler;
    HINTERNET m_connectionHandle = nullptr;
    HINTERNET m_requestHandle = nullptr;
    DWORD m_timeoutMillis = 0;
};

} // namespace CorvaneRHM
