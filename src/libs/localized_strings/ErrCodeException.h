#pragma once

#include <cstdint>
#include <exception>

/// The dictionary library's one exception, which carries a four-character code.
class ErrCodeException : public std::exception {
public:
    /// The output buffer is missing or too small.
    static constexpr uint32_t kBufferTooSmall = 0x42554646; // 'BUFF'
    /// The system's conversion failed for another reason.
    static constexpr uint32_t kConversionFailed = 0x6875683F; // 'huh?'

    explicit ErrCodeException(uint32_t code)
        : code_(code)
    {
    }

    [[nodiscard]] uint32_t Code() const { return code_; }
    [[nodiscard]] const char* what() const noexcept override
    {
        return code_ == kBufferTooSmall ? "BUFF: output buffer missing or too small" : "huh?: conversion failed";
    }

private:
    uint32_t code_;
};
