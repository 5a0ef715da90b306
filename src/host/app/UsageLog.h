#pragma once

#include <string>
#include <vector>

/// The usage events that the program has logged, oldest first, as the driver's state shows them.
namespace UsageLog {

struct Event {
    std::string category;
    std::string name;
    std::string value;
};

[[nodiscard]] std::vector<Event> Events();
void Clear();

} // namespace UsageLog
