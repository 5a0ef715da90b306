#pragma once

#include <string>
#include <utility>
#include <vector>

/// The usage events that the program has logged, oldest first, as the driver's state shows them.
namespace UsageLog {

struct Event {
    std::string category;
    std::string name;
    std::string value;
    /// The run of a workflow that the event is a step of; empty for a single event.
    std::string workflow;
};

/// A group of keyed texts, sent as one.
struct Group {
    std::string category;
    std::string subcategory;
    std::string subtype;
    /// In the order added.
    std::vector<std::pair<std::string, std::string>> data;
};

[[nodiscard]] std::vector<Event> Events();
[[nodiscard]] std::vector<Group> Groups();
void Clear();

} // namespace UsageLog
