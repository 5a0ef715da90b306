#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace lumocore::utility {

/// Text that never changes once made, shared by every copy: copying one costs a reference, not the characters.
class ImmutableString {
public:
    ImmutableString() = default;
    explicit ImmutableString(std::string_view text)
        : text_(std::make_shared<const std::string>(text))
    {
    }

    [[nodiscard]] std::string_view view() const { return text_ ? std::string_view(*text_) : std::string_view(); }
    [[nodiscard]] const char* c_str() const { return text_ ? text_->c_str() : ""; }
    [[nodiscard]] bool empty() const { return view().empty(); }

    friend bool operator==(const ImmutableString& left, const ImmutableString& right)
    {
        return left.view() == right.view();
    }

private:
    std::shared_ptr<const std::string> text_;
};

} // namespace lumocore::utility
