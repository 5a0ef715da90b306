#pragma once

#include <cstdint>
#include <string>

/// The editor's answer, as the utilities read it: members of another type than their own count as missing.
struct EditImageBrioResult {
    bool decoded = false;
    std::string tempImagePath;
    std::string originalImagePath;
    int64_t editCount = 0;
    double editTime = 0;
    std::string endReason;
    bool isEmbedded = false;
    bool isFlattened = false;

    [[nodiscard]] static EditImageBrioResult Read(const std::string& text);
};

namespace EditImageBrioBuckets {

[[nodiscard]] std::string FileSize(uint64_t bytes);
[[nodiscard]] std::string EditCount(int64_t count);
[[nodiscard]] std::string EditTimeBucket(double seconds);
/// "failure" when the reason speaks of a discard, a cancel or an error, in any case; "success" otherwise.
[[nodiscard]] std::string CloseStatus(const std::string& endReason);

} // namespace EditImageBrioBuckets
