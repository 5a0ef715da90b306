#pragma once

#include <exception>
#include <string>

/// A framework error that the application lets go on as an exception.
class TyUIException : public std::exception {
public:
    explicit TyUIException(const char* message)
        : message_(message ? message : "")
    {
    }

    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};
