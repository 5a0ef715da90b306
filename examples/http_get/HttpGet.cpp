// http_get URL [FILE]: fetches URL through the enhanced HTTP session, to FILE or to standard output. An error, or a
// status of 400 or more, is told on standard error and ends the program with 1.

#include "libs/rhm/core/Errors.h"
#include "libs/rhm/core/HTTPRequest.h"
#include "libs/rhm/core/HTTPResponse.h"
#include "libs/rhm/session/HTTPSessionFactory.h"

#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <mutex>

using namespace CorvaneRHM;

namespace {

constexpr const char* kUserAgent = "http_get/1.0";

struct Result {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::shared_ptr<HTTPResponse> response;
    std::shared_ptr<Error> error;
};

int usage()
{
    std::cerr << "usage: http_get URL [FILE]\n"
                 "Fetches URL to FILE, or to standard output. Exits with 1 on an error or a status of 400 or more.\n";
    return 2;
}

/// The reason a fetch failed, or nothing when it did not.
std::string failureOf(const Result& result)
{
    if (result.error)
        return errorToString(result.error);
    if (!result.response)
        return "no response";
    if (result.response->getStatusCode() >= 400)
        return "HTTP status " + std::to_string(result.response->getStatusCode());
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3 || std::string(argv[1]) == "--help")
        return usage();
    const std::string url = argv[1];
    const std::string file = argc == 3 ? argv[2] : "";

    const auto session = createHTTPSession(url, "", kUserAgent);
    const auto request = session->request("GET", url);
    if (!file.empty())
        request->setResultFile(file);

    auto result = std::make_shared<Result>();
    request->invoke(
        [result](const std::shared_ptr<HTTPResponse>& response, const std::shared_ptr<Error>& error) {
            const std::lock_guard lock(result->mutex);
            result->response = response;
            result->error = error;
            result->finished = true;
            result->done.notify_all();
        },
        nullptr);
    {
        std::unique_lock lock(result->mutex);
        result->done.wait(lock, [&result] { return result->finished; });
    }

    if (const std::string failure = failureOf(*result); !failure.empty()) {
        std::cerr << "http_get: " << url << ": " << failure << "\n";
        return 1;
    }
    if (file.empty()) {
        const std::string body = result->response->getData();
        std::fwrite(body.data(), 1, body.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
