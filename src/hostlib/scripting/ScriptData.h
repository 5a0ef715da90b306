#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/scripting/ScriptTypes.h"

#include <optional>
#include <variant>

/// One value of a script request or of what a script answers: nothing, an enumerator (a four-character code), a
/// number or a text.
class ScriptData {
public:
    ScriptData() = default;

    void SetEnumeration(ScriptID value) { value_ = value; }
    void SetNumber(double value) { value_ = value; }
    void SetZqString(const ZqString& value) { value_ = value; }

    [[nodiscard]] bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    /// Empty unless it holds an enumerator.
    [[nodiscard]] std::optional<ScriptID> GetEnumeration() const;
    [[nodiscard]] std::optional<double> GetNumber() const;
    /// The text it holds; empty for any other value.
    [[nodiscard]] ZqString GetZqString() const;

    friend bool operator==(const ScriptData&, const ScriptData&) = default;

private:
    std::variant<std::monostate, ScriptID, double, ZqString> value_;
};
