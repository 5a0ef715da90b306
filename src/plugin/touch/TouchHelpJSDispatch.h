#pragma once

#include "hostlib/base/ZqString.h"
#include "plugin/touch/JSDispatch.h"

#include <map>
#include <string>

/// One argument of a call from the help page, as the browser hands it over: the text of a string, or
/// kUndefinedArgument with the flag telling a boolean's value (true for any other kind).
class JSArgs {
public:
    JSArgs(std::string value, bool flag)
        : value_(std::move(value))
        , flag_(flag)
    {
    }
    virtual ~JSArgs() = default;

    [[nodiscard]] const std::string& GetValue() const { return value_; }
    [[nodiscard]] bool GetFlag() const { return flag_; }

private:
    std::string value_;
    bool flag_;
};

/// What an argument that is no string reads as.
inline constexpr char kUndefinedArgument[] = "UNDEFINED_ARG";

/// The touch help page's `touchHelp` object: it closes the help, translates a key, opens the touch new-document
/// dialog and notes that the gesture help was played.
class TouchHelpJSDispatch final : public JSDispatch {
public:
    static constexpr DISPID kCloseHtmlWindow = 1;
    static constexpr DISPID kGetTranslatedString = 2;
    static constexpr DISPID kOpenTouchNewDocumentDialog = 3;
    static constexpr DISPID kGestureHelpPlayed = 4;

    TouchHelpJSDispatch();

    /// Each name's id, or DISPID_UNKNOWN; DISP_E_UNKNOWNNAME when one of them is unknown. Names match in letter case.
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    /// Runs a method, which must be called (DISPATCH_METHOD): E_FAIL for a read or a write.
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                   EXCEPINFO* exception, UINT* argumentError) override;

private:
    ~TouchHelpJSDispatch() override = default;

    std::map<ZqString, DISPID> ids_;
};
