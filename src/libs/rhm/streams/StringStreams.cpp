#include "libs/rhm/streams/StringStreams.h"

#include "libs/rhm/core/Errors.h"

#include <cstring>

namespace CorvaneRHM {

Optional<std::uint64_t> StringInputStream::read(char* buffer, std::uint64_t count, ErrorSlot)
{
    const std::uint64_t n = std::min<std::uint64_t>(m_text.size() - m_position, count);
    if (n)
        std::memcpy(buffer, m_text.data() + m_position, n);
    m_position += n;
    return n;
}

Optional<std::uint64_t> StringOutputStream::write(const char* buffer, std::uint64_t count, ErrorSlot error)
{
    m_stream.write(buffer, static_cast<std::streamsize>(count));
    if (m_stream.good())
        return count;
    setRHMError(error, ErrorCodes::kFailedToHandleData, "Failed to write to string stream", nullptr);
    return {};
}

} // namespace CorvaneRHM
