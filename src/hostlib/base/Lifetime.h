#pragma once

#include <memory>

/// A member by which others can tell, without keeping its owner alive, whether the owner still exists.
class Lifetime {
public:
    using Watcher = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    [[nodiscard]] Watcher Watch() const { return token_; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};
