#pragma once

#include "platform/jq/FileSpec.h"
#include "platform/jq/LiveObject.h"
#include "platform/windows/core/Types.h"

#include <functional>
#include <string>
#include <vector>

/// A file as scripts name it: `new File(path)`, with its `name`, its `fsName` (the whole path), the `path` of its
/// folder and whether it `exists`. Naming a file neither makes nor opens it.
class ScriptFile final : public JqCore::LiveObject {
public:
    /// A path that is not absolute is taken from the working folder.
    explicit ScriptFile(const JqCore::String& path = {});

    [[nodiscard]] const JqCore::FileSpec& Spec() const { return *spec_; }

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using LiveObject::get;
    int clone(JqCore::RefPtr<JqCore::LiveObject>& out, JqCore::Error* error) const override;
    int initialize(const JqCore::Array& args, JqCore::Error* error) override;
    [[nodiscard]] JqCore::String toString() const override;

private:
    JqCore::RefPtr<JqCore::FileSpec> spec_;
};

/// What a script's file filter "PDF Files:*.pdf" names: each entry, separated by commas, is a name, a colon and
/// patterns separated by semicolons; "*.*" or "*" stands for every file.
struct ScriptFileFilter {
    std::u16string name;
    /// Lower-case extensions with their dot; empty for every file.
    std::vector<std::string> extensions;
};
[[nodiscard]] std::vector<ScriptFileFilter> ParseScriptFileFilter(const std::u16string& text);

/// The file dialogs that scripts open with `File.saveDialog(prompt, filter)` and `File.openDialog(prompt, filter)`:
/// each answers the chosen File, or null when the person cancels. The engine makes functions of `File` of them.
class ScriptFileDialogs final : public JqCore::LiveObject {
public:
    explicit ScriptFileDialogs(std::function<HWND()> owner);

    int call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error = nullptr) override;
    using LiveObject::call;

private:
    std::function<HWND()> owner_;
};
