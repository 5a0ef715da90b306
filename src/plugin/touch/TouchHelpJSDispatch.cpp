/*
 * Serves the calls that the help page's script makes through `IDispatch`. The caller first turns a
 * method name into an id with `GetIDsOfNames`, which looks it up in the map filled by the
 * constructor, and then hands the id to `Invoke`. `Invoke` converts the arguments to `JSArgs` and
 * switches on the id; only the translation gives a value back.
 */
#include "plugin/touch/TouchHelpJSDispatch.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/touch/api/TyTouchFrontisController.h"

#include <vector>

namespace {

std::vector<JSArgs> ConvertedArguments(const DISPPARAMS* parameters)
{
    std::vector<JSArgs> arguments;
    if (!parameters || !parameters->rgvarg)
        return arguments;
    for (UINT i = 0; i < parameters->cArgs; ++i) {
        const VARIANT& argument = parameters->rgvarg[i];
        if (argument.vt == VT_BSTR) {
            // A null BSTR stands for an empty string, and `SysStringLen` gives 0 for it. Taking
            // the length from there also keeps text after an embedded null.
            const BSTR text = argument.bstrVal;
            arguments.emplace_back(lumocore::ToUTF8(std::u16string_view(text ? text : u"", SysStringLen(text))), false);
        } else if (argument.vt == VT_BOOL) {
            // VARIANT_TRUE is -1, so the value is compared with VARIANT_FALSE and not with 1.
            arguments.emplace_back(kUndefinedArgument, argument.boolVal != VARIANT_FALSE);
        } else {
            // Numbers, objects and strings passed by reference end up here, since the type has to
            // match exactly.
            arguments.emplace_back(kUndefinedArgument, true);
        }
    }
    return arguments;
}

/// The argument that methods 2 and 4 take; a call without one takes kUndefinedArgument, as for an argument that is
/// no string.
std::string FirstValue(const std::vector<JSArgs>& arguments)
{
    return arguments.empty() ? std::string(kUndefinedArgument) : arguments.front().GetValue();
}

} // namespace

TouchHelpJSDispatch::TouchHelpJSDispatch()
{
    // The page's script calls by these strings, so they cannot change on their own.
    // `GetIDsOfNames` builds its keys with `Literal` as well.
    ids_.emplace(ZqString::Literal("hostAppCloseHtmlWindow"), kCloseHtmlWindow);
    ids_.emplace(ZqString::Literal("hostAppGetTranslatedString"), kGetTranslatedString);
    ids_.emplace(ZqString::Literal("hostAppOpenTouchNewDocumentDialog"), kOpenTouchNewDocumentDialog);
    ids_.emplace(ZqString::Literal("hostAppTWSGestureHelpPlayed"), kGestureHelpPlayed);
}

HRESULT TouchHelpJSDispatch::GetIDsOfNames(REFIID /*iid*/, LPOLESTR* names, UINT count, LCID /*locale*/, DISPID* ids)
{
    // A request for no names succeeds even with null arrays.
    if (count > 0 && (!names || !ids))
        return E_POINTER;
    HRESULT status = S_OK;
    for (UINT i = 0; i < count; ++i) {
        const auto found = names[i] ? ids_.find(ZqString::Literal(std::u16string_view(names[i]))) : ids_.end();
        // Each id is filled in even after an unknown name: for "hostAppCloseHtmlWindow" and "x"
        // the ids are 1 and DISPID_UNKNOWN, and the status is DISP_E_UNKNOWNNAME.
        ids[i] = found == ids_.end() ? DISPID_UNKNOWN : found->second;
        if (found == ids_.end())
            status = DISP_E_UNKNOWNNAME;
    }
    return status;
}

HRESULT TouchHelpJSDispatch::Invoke(DISPID id, REFIID /*iid*/, LCID /*locale*/, WORD flags, DISPPARAMS* parameters,
                                    VARIANT* result, EXCEPINFO* exception, UINT* argumentError)
{
    // The outputs are reset before the first return, so a refused call leaves them defined too.
    // `VariantInit` frees nothing, which suits storage that the caller has not initialised.
    if (result)
        VariantInit(result);
    if (exception)
        *exception = EXCEPINFO{};
    if (argumentError)
        *argumentError = 0;
    // A bit test, so a call flagged both as a method and as a property read is accepted.
    if (!(flags & DISPATCH_METHOD))
        return E_FAIL;

    const std::vector<JSArgs> arguments = ConvertedArguments(parameters);
    switch (id) {
    case kCloseHtmlWindow:
        TyTouchFrontisController::ShowTouchHelp(false);
        break;
    case kGetTranslatedString:
        // With nowhere to put the text, the key is not translated at all.
        if (result) {
            const ZqString translated = ZqString::Key(FirstValue(arguments)).Translated();
            const std::u16string& text = translated.GetWideString();
            result->vt = VT_BSTR;
            // The string passes to the caller, who frees it along with the result.
            result->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        }
        break;
    case kOpenTouchNewDocumentDialog:
        // The page waits for its call to come back, and the dialog runs until the user closes it: it opens once the
        // call is over.
        lumocore::threads::AsyncCallFromMainThread([] {
            // The lambda captures nothing and looks the service up when it runs, so it does not
            // depend on this object still being there.
            if (const Utils<ITouchWSUtils> touch; touch)
                touch->OpenTouchNewDocumentDialog();
        });
        break;
    case kGestureHelpPlayed:
        // The temporary string lives until the end of the statement, so its `c_str` holds for the
        // whole call.
        if (const Utils<ITouchWSUtils> touch; touch)
            touch->LogTouchEvent("TWSGestureHelpPlayed", FirstValue(arguments).c_str());
        break;
    // An unknown id does nothing and still returns S_OK.
    default:
        break;
    }
    return S_OK;
}
