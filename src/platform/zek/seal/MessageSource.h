#pragma once

#include <string>

namespace selk::seal_napi {

/// Where a logged message comes from: a script and its line, or a host function by name (line 0).
struct MessageSource {
    std::string name;
    int line = 0;
};

} // namespace selk::seal_napi
