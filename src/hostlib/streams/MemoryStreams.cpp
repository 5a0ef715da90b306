#include "hostlib/streams/MemoryStreams.h"

#include <utility>

void MemoryReadStream::Seek(size_t position)
{
    if (position > bytes_.size())
        Fail();
    position_ = std::min(position, bytes_.size());
}

std::string_view MemoryReadStream::ReadBytes(size_t count)
{
    if (count > GetRemaining())
        Fail();
    if (!IsGood())
        return {};
    return std::string_view(bytes_).substr(std::exchange(position_, position_ + count), count);
}

void MemoryWriteStream::Seek(size_t position)
{
    if (position > bytes_.size())
        Fail(kFileWriteError);
    position_ = std::min(position, bytes_.size());
}

std::string_view MemoryWriteStream::ReadBytes(size_t)
{
    Fail(kFileReadError);
    return {};
}

void MemoryWriteStream::WriteBytes(std::string_view bytes)
{
    if (!IsGood())
        return;
    bytes_.replace(position_, bytes.size(), bytes);
    position_ += bytes.size();
}
