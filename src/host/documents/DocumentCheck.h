#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

class IDataBase;

/// File > Check Document: walks every page item of a document and counts the frames that hold nothing. It reports
/// how far it has come through the application's progress-bar manager, which shows its dialog for a long check, and
/// stops when the user cancels there.
namespace DocumentCheck {

struct Result {
    int32_t checked = 0;
    int32_t empty = 0;
    bool cancelled = false;
};

/// Each item takes `pace` of the clock, as a deeper look would; offscreen, that time is virtual. The check stops, as
/// cancelled, once `closed` says that the document has gone meanwhile, before it looks at the database again.
[[nodiscard]] Result Run(IDataBase& dataBase, std::chrono::milliseconds pace, const std::function<bool()>& closed = {});

/// The pace that the user's data folder asks for in "Check Document.txt", in milliseconds a line; 50 ms without one.
[[nodiscard]] std::chrono::milliseconds PaceFromProfile();

} // namespace DocumentCheck
