#include "plugin/generative/edit_image_brio/EditImageBrioJson.h"

#include "platform/fenlab/serialize/Json.h"

#include <sstream>

namespace EditImageBrioJson {

std::optional<fenlab::serialize::JsonValue> Decode(const std::string& text)
{
    constexpr int kDeepest = 500;
    // An answer is a small object; more than this is no answer of the editor's.
    constexpr std::size_t kMostBytes = 1 << 20;
    std::istringstream stream(text);
    fenlab::serialize::JsonValue value;
    std::string error;
    if (!fenlab::serialize::JsonDecode(value, stream, error, kDeepest, kMostBytes, false))
        return std::nullopt;
    return value;
}

} // namespace EditImageBrioJson
