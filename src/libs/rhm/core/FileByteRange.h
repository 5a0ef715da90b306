#pragma once

#include <cstdint>
#include <string>

/// A byte range of a file, as a request body or a response destination.

namespace CorvaneRHM {

struct FileByteRange {
    std::string path;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

} // namespace CorvaneRHM
