#pragma once

#include "libs/rhm/streams/InputStream.h"
#include "libs/rhm/streams/OutputStream.h"

#include <sstream>
#include <string>

/// Bodies held in memory.

namespace CorvaneRHM {

class StringInputStream : public InputStream {
public:
    explicit StringInputStream(std::string text)
        : m_text(std::move(text))
    {
    }

    [[nodiscard]] Optional<std::uint64_t> getSize() override { return m_text.size(); }
    Optional<std::uint64_t> read(char* buffer, std::uint64_t count, ErrorSlot error) override;

private:
    std::string m_text;
    std::uint64_t m_position = 0;
};

class StringOutputStream : public OutputStream {
public:
    Optional<std::uint64_t> write(const char* buffer, std::uint64_t count, ErrorSlot error) override;
    /// A copy of what has been written.
    [[nodiscard]] std::string text() const { return m_stream.str(); }

private:
    std::ostringstream m_stream;
};

} // namespace CorvaneRHM
