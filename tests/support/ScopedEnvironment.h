#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Sets an environment variable for the scope, or unsets it, and puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value)
        : name_(name)
    {
        if (const char* was = std::getenv(name))
            was_ = was;
        Set(value);
    }
    ~ScopedEnvironment() { Set(was_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Set(const std::optional<std::string>& value) const
    {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }

    const char* name_;
    std::optional<std::string> was_;
};
