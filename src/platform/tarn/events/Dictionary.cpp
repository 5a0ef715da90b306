/*
 * Keeps a copy of each value's bytes with its type code under one name, and hands them back only
 * to a reader that names the same type and brings enough room.
 */
#include "platform/tarn/events/Dictionary.h"

#include <algorithm>

namespace tarn {

void Dictionary::Put(std::uint32_t name, std::uint32_t type, std::span<const std::byte> value)
{
    // A second put under the same name replaces both type and bytes.
    values_[name] = {type, {value.begin(), value.end()}};
}

DictionaryStatus Dictionary::Get(std::uint32_t name, std::uint32_t type, std::span<std::byte> buffer,
                                 std::uint32_t& size) const
{
    const auto found = values_.find(name);
    if (found == values_.end())
        return DictionaryStatus::kMissing;
    if (found->second.type != type)
        return DictionaryStatus::kWrongType;
    const std::vector<std::byte>& bytes = found->second.bytes;
    // Set before the room check, so a caller refused with `kTooSmall` learns how many bytes to
    // bring.
    size = static_cast<std::uint32_t>(bytes.size());
    if (buffer.size() < bytes.size())
        return DictionaryStatus::kTooSmall;
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    return DictionaryStatus::kOk;
}

} // namespace tarn
