#pragma once

#include "platform/bus/WOQSuites.h"

#include <exception>

namespace WOQ_NT_MT {

/// Holds an error of the bus.
class CWOQError : public std::exception {
public:
    /// Takes over the caller's reference.
    explicit CWOQError(WOQError* error = nullptr) noexcept;
    CWOQError(const char* message, const char* component, std::uint32_t id, void* info = nullptr,
              WOQReleaseProc releaseInfo = nullptr);
    CWOQError(const CWOQError& other) noexcept;
    CWOQError& operator=(CWOQError other) noexcept;
    ~CWOQError() override;

    [[nodiscard]] const char* what() const noexcept override;

    [[nodiscard]] WOQError* Get() const { return error_; }
    /// A further reference, to return across the bus.
    [[nodiscard]] WOQError* Share() const;

private:
    WOQError* error_;
};

} // namespace WOQ_NT_MT

/// Hands the error that a bus call returned, if any, to the host, and releases it.
void HandleWOQError(WOQError* error);
