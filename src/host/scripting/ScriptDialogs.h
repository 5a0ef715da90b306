#pragma once

#include "platform/jq/Dialogs.h"
#include "platform/jq/LiveObject.h"
#include "platform/windows/core/Types.h"

#include <functional>

/// How the host shows what scripts ask with `alert`, `confirm` and `prompt`: an alert, a question with Yes and No,
/// and a dialog with the message above a field. Each is modal over the window that `owner` answers.
class ScriptDialogHandler final : public JqCore::Dialogs::Handler {
public:
    explicit ScriptDialogHandler(std::function<HWND()> owner);

    void alert(const JqCore::String& title, const JqCore::String& message, bool isError) override;
    bool confirm(const JqCore::String& title, const JqCore::String& message, bool noAsDefault) override;
    void prompt(const JqCore::String& title, const JqCore::String& message, const JqCore::String& text,
                JqCore::Variant& result) override;

private:
    std::function<HWND()> owner_;
};

/// The functions that scripts call as `alert(message, title, errorIcon)`, `confirm(message, noAsDefault, title)` and
/// `prompt(message, preset, title)`, as methods of one object; the engine makes global functions of them.
class ScriptDialogFunctions final : public JqCore::LiveObject {
public:
    ScriptDialogFunctions();

    int call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error = nullptr) override;
    using LiveObject::call;
};
