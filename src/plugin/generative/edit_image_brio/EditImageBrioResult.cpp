/*
 * Turns the text that the editor hands back into an EditImageBrioResult, and sorts sizes, counts,
 * times and end reasons into short labels for event fields. Read decodes the text once, then takes
 * the members through typed readers that fall back to an empty string, false or 0, so one bad
 * member does not spoil the rest. The bucket functions keep no state and do not depend on Read.
 */
#include "plugin/generative/edit_image_brio/EditImageBrioResult.h"

#include "plugin/generative/edit_image_brio/EditImageBrioConfig.h"
#include "plugin/generative/edit_image_brio/EditImageBrioJson.h"

#include <charconv>
#include <cmath>

namespace {

using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;

// The object must be a map; Read checks that before any reader runs. The pointer leads into the
// object's own map, so it must not outlive the object.
const JsonValue* Member(const JsonValue& object, const char* key)
{
    const auto& members = object.GetMap();
    const auto found = members.find(key);
    return found == members.end() ? nullptr : &found->second;
}

std::string Text(const JsonValue& object, const char* key)
{
    const JsonValue* member = Member(object, key);
    return member && member->GetType() == JsonType::kString ? member->GetString() : std::string();
}

bool Flag(const JsonValue& object, const char* key)
{
    const JsonValue* member = Member(object, key);
    return member && member->GetType() == JsonType::kBool && member->GetBool();
}

double Real(const JsonValue& object, const char* key)
{
    const JsonValue* member = Member(object, key);
    if (!member)
        return 0;
    if (member->IsNumber())
        return member->GetReal();
    if (member->GetType() != JsonType::kString)
        return 0;
    const std::string& text = member->GetString();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", so the finite check turns those into 0.
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

int64_t Integer(const JsonValue& object, const char* key)
{
    const JsonValue* member = Member(object, key);
    if (!member)
        return 0;
    if (member->GetType() == JsonType::kInteger)
        return member->GetInteger();
    if (member->GetType() == JsonType::kReal) {
        // Drops the fraction towards zero, so 2.9 gives 2. The bound of 9e18 lies just inside the
        // int64_t range; converting a larger double would be undefined behaviour.
        const double real = std::trunc(member->GetReal());
        return std::isfinite(real) && std::abs(real) < 9e18 ? int64_t(real) : 0;
    }
    if (member->GetType() != JsonType::kString)
        return 0;
    const std::string& text = member->GetString();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so "12.7" gives 12; a number too
    // large for int64_t gives 0.
    return error == std::errc() ? value : 0;
}

} // namespace

EditImageBrioResult EditImageBrioResult::Read(const std::string& text)
{
    EditImageBrioResult result;
    const auto value = EditImageBrioJson::Decode(text);
    // With decoded left false, ApplyEditedImage takes the whole text for a path, while
    // HandleEditorClosed gives up.
    if (!value || value->GetType() != JsonType::kMap)
        return result;
    result.decoded = true;
    result.tempImagePath = Text(*value, "tempImagePath");
    result.originalImagePath = Text(*value, "originalImagePath");
    result.editCount = Integer(*value, "editCount");
    result.editTime = Real(*value, "editTime");
    result.endReason = Text(*value, "endReason");
    result.isEmbedded = Flag(*value, "isEmbedded");
    result.isFlattened = Flag(*value, "isFlattened");
    return result;
}

namespace EditImageBrioBuckets {

std::string FileSize(uint64_t bytes)
{
    constexpr uint64_t kMegabyte = 1048576;
    // Lower bounds are inclusive: exactly 1048576 bytes is already "1-3MB".
    if (bytes < kMegabyte)
        return "<1MB";
    if (bytes < 3 * kMegabyte)
        return "1-3MB";
    if (bytes < 10 * kMegabyte)
        return "3-10MB";
    return "10MB+";
}

std::string EditCount(int64_t count)
{
    if (count == 0)
        return "0";
    if (count == 1)
        return "1";
    if (count < 0 || count <= 3)
        return "2-3";
    if (count <= 5)
        return "3-5";
    if (count <= 10)
        return "5-10";
    return "10+";
}

std::string EditTimeBucket(double seconds)
{
    // Upper bounds are inclusive here: 5 gives "1-5 sec" and 5.1 gives "5-10 sec".
    if (seconds <= 1)
        return "0-1 sec";
    if (seconds <= 5)
        return "1-5 sec";
    if (seconds <= 10)
        return "5-10 sec";
    if (seconds <= 20)
        return "10-20 sec";
    return "20 sec+";
}

std::string CloseStatus(const std::string& endReason)
{
    // The words are matched anywhere in the lowered reason, so "UserCancelled" counts as a
    // failure; an empty reason is a success.
    const std::string reason = EditImageBrio::Lower(endReason);
    for (const char* word : {"discard", "cancel", "error"})
        if (reason.find(word) != std::string::npos)
            return "failure";
    return "success";
}

} // namespace EditImageBrioBuckets
