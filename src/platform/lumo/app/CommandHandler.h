#pragma once

#include <cstdint>

namespace nalu::uisupport {

/// Runs the framework's menu commands and tells whether they can run.
class CommandHandler {
public:
    virtual ~CommandHandler() = default;

    /// Answers whether the command ran.
    virtual bool DoMyCommand(std::uint32_t command) = 0;
    /// `enabled` is what the framework itself would say.
    [[nodiscard]] virtual bool DoMyEnablement(std::uint32_t command, bool enabled) = 0;
};

} // namespace nalu::uisupport
