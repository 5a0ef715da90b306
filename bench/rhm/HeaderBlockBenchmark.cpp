// How long a response's header block takes to read into its header map, once for every response.

#include "libs/rhm/transport/Win32HTTPResponse.h"

#include <benchmark/benchmark.h>

using namespace CorvaneRHM;

namespace {

// Writes the block as narrow ASCII text, then widens it at the end. With extraHeaders 2, the four
// fixed headers are followed by "x-extra-0: value number 0" and "x-extra-1: value number 1".
std::u16string headerBlock(int extraHeaders)
{
    std::string block = "HTTP/1.1 200 OK\r\n"
                        "Content-Type: application/json; charset=utf-8\r\n"
                        "Content-Length: 1024\r\n"
                        "x-request-id: 7c9e6679-7425-40de-944b-e07fc1f90ae7.12\r\n"
                        "Cache-Control: no-cache\r\n";
    for (int i = 0; i < extraHeaders; ++i)
        block += "x-extra-" + std::to_string(i) + ": value number " + std::to_string(i) + "\r\n";
    // The empty line that ends an HTTP header block.
    block += "\r\n";
    return {block.begin(), block.end()};
}

void parseHeaderBlock(benchmark::State& state)
{
    const std::u16string block = headerBlock(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A fresh map each time, so that no parse meets the entries of the one before; making it
        // is timed too.
        HeaderMap headers;
        Win32HTTPResponse::parseRawHeaders(block.data(), block.size(), headers);
        benchmark::DoNotOptimize(headers);
    }
    // Two bytes for each UTF-16 unit.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size() * sizeof(char16_t)));
}
BENCHMARK(parseHeaderBlock)->Arg(0)->Arg(16)->Arg(256);

} // namespace
