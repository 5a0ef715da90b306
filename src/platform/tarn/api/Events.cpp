/*
 * Implements the C calls for event dictionaries, event targets and their handlers. Each call turns
 * its opaque handle back into an object, answers kTarnBadParameter if that fails, and otherwise
 * passes the work to the dictionary, the target or the library. Dictionary handles are addresses
 * checked against a shared set of live dictionaries, which creation fills and destruction empties.
 * Target handles are looked up by the library instead. ScopedDictionary wraps the create and
 * destroy calls for code inside the library.
 */
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnEvents.h"
#include "platform/windows/window/Windows.h"

#include <memory>
#include <set>

namespace tarn {

namespace {

std::set<const Dictionary*>& LiveDictionaries()
{
    static std::set<const Dictionary*> live;
    return live;
}

} // namespace

Dictionary* DictionaryOf(TarnDictionary handle)
{
    const auto* dictionary = reinterpret_cast<const Dictionary*>(handle);
    // Only the address is compared, so a handle whose dictionary is gone is never dereferenced; it
    // gives null, as does a null handle.
    return LiveDictionaries().contains(dictionary) ? const_cast<Dictionary*>(dictionary) : nullptr;
}

ScopedDictionary::ScopedDictionary()
{
    // Goes through the public call so that the dictionary is registered as live: Values, and any
    // call given this handle, can find it only then.
    TarnDictionaryCreate(&handle_);
}

ScopedDictionary::~ScopedDictionary()
{
    TarnDictionaryDestroy(handle_);
}

Dictionary& ScopedDictionary::Values() const
{
    // Relies on the handle staying live for the whole scope; nobody else may destroy it.
    return *DictionaryOf(handle_);
}

} // namespace tarn

using tarn::Library;

TARNResult TarnDictionaryCreate(TarnDictionary* dictionary)
{
    if (!dictionary)
        return kTarnBadParameter;
    auto* made = new tarn::Dictionary;
    tarn::LiveDictionaries().insert(made);
    *dictionary = reinterpret_cast<TarnDictionary>(made);
    return kTarnNoError;
}

TARNResult TarnDictionaryDestroy(TarnDictionary dictionary)
{
    tarn::Dictionary* found = tarn::DictionaryOf(dictionary);
    if (!found)
        return kTarnBadParameter;
    // Leaves the set before the memory is freed, so the set holds no dangling address. Destroying
    // the same handle again then finds nothing and answers kTarnBadParameter.
    tarn::LiveDictionaries().erase(found);
    delete found;
    return kTarnNoError;
}

TARNResult TarnDictionaryGetValue(TarnDictionary dictionary, TarnFourCharCode name, TarnFourCharCode type,
                                  std::uint32_t bufferSize, std::uint32_t* actualSize, void* buffer)
{
    const tarn::Dictionary* values = tarn::DictionaryOf(dictionary);
    // A null buffer is accepted only with a size of 0, which lets a caller ask about a value
    // without offering room for it.
    if (!values || (!buffer && bufferSize > 0))
        return kTarnBadParameter;
    std::uint32_t size = 0;
    const auto status = values->Get(name, type, {static_cast<std::byte*>(buffer), bufferSize}, size);
    // Written whatever the status, so the caller also gets the size reported by Get when the call
    // answers kTarnBufferTooSmall.
    if (actualSize)
        *actualSize = size;
    switch (status) {
    case tarn::DictionaryStatus::kOk:
        return kTarnNoError;
    case tarn::DictionaryStatus::kTooSmall:
        return kTarnBufferTooSmall;
    default:
        return kTarnNoSuchValue;
    }
}

TARNResult TarnDictionaryPutValue(TarnDictionary dictionary, TarnFourCharCode name, TarnFourCharCode type,
                                  std::uint32_t size, const void* value)
{
    tarn::Dictionary* values = tarn::DictionaryOf(dictionary);
    // An empty value may come with a null pointer; null with a size of 4, say, is refused.
    if (!values || (!value && size > 0))
        return kTarnBadParameter;
    values->Put(name, type, {static_cast<const std::byte*>(value), size});
    return kTarnNoError;
}

TARNResult TarnWidgetGetHostEventTarget(TarnControlRef widget, TarnHostEventTarget* target)
{
    // Past this check the target is cleared first, so a widget that is not found leaves null there
    // along with the error.
    if (!target)
        return kTarnBadParameter;
    *target = nullptr;
    // The frame is a widget of the library too, though it is a window of the system.
    if (const auto window = static_cast<HWND>(widget); widget && TARNIsApplicationContainer(window)) {
        *target = reinterpret_cast<TarnHostEventTarget>(Library::Get().TargetOfWindow(window));
        return kTarnNoError;
    }
    tarn::Widget* found = Library::Get().WidgetOf(widget);
    if (!found)
        return kTarnBadParameter;
    *target = reinterpret_cast<TarnHostEventTarget>(Library::Get().TargetOf(*found));
    return kTarnNoError;
}

TARNResult TARNWidgetGetHostEventTarget(void* widget, TarnHostEventTarget* target)
{
    if (!target)
        return kTarnBadParameter;
    const auto window = static_cast<HWND>(widget);
    // The argument may be a widget of the library and not a window, so IsWindow is asked before
    // the container lookup. Whatever fails this test takes the ordinary widget path below, which
    // also deals with null.
    if (widget && IsWindow(window) && TARNApplicationContainerOfHostView(window)) {
        *target = reinterpret_cast<TarnHostEventTarget>(Library::Get().TargetOfWindow(window));
        return kTarnNoError;
    }
    return TarnWidgetGetHostEventTarget(widget, target);
}

TARNResult TarnHostEventInstallHandler(TarnHostEventTarget target, const TarnHostEventHandler* handler,
                                       std::uint16_t count, const TarnHostEventType* kinds)
{
    tarn::EventTarget* found = Library::Get().TargetFromHandle(target);
    if (!found || !handler || !handler->procedure || count == 0 || !kinds)
        return kTarnBadParameter;
    // The range ends before kinds + count: a count of 3 covers kinds[0] to kinds[2]. User data and
    // procedure together identify the handler when it is removed.
    found->Install({handler->userData, reinterpret_cast<void*>(handler->procedure), {kinds, kinds + count}});
    return kTarnNoError;
}

TARNResult TarnHostEventRemoveHandler(TarnHostEventTarget target, const TarnHostEventHandler* handler)
{
    tarn::EventTarget* found = Library::Get().TargetFromHandle(target);
    if (!found || !handler)
        return kTarnBadParameter;
    // The kinds play no part in the match; a pair that was not installed on this target answers
    // kTarnBadParameter.
    return found->Remove(handler->userData, reinterpret_cast<void*>(handler->procedure)) ? kTarnNoError
                                                                                         : kTarnBadParameter;
}

TARNResult TarnHostEventTargetRetain(TarnHostEventTarget target)
{
    tarn::EventTarget* found = Library::Get().TargetFromHandle(target);
    if (!found)
        return kTarnBadParameter;
    found->Retain();
    return kTarnNoError;
}

TARNResult TarnHostEventTargetRelease(TarnHostEventTarget target)
{
    tarn::EventTarget* found = Library::Get().TargetFromHandle(target);
    if (!found)
        return kTarnBadParameter;
    Library::Get().ReleaseTarget(*found);
    return kTarnNoError;
}

// Gives two answers: the return value tells whether the call itself was valid, `status` what came
// of the event. A target without a widget sends nothing, which still counts as a valid call with
// kTarnEventNotHandled as its status.
TARNResult TarnHostEventSend(TarnHostEventTarget target, TarnHostEventType kind, TarnDictionary arguments,
                             std::int32_t* status)
{
    tarn::EventTarget* found = Library::Get().TargetFromHandle(target);
    if (!found || !status)
        return kTarnBadParameter;
    *status = found->Widget() ? Library::Get().Send(*found, kind, arguments) : kTarnEventNotHandled;
    return kTarnNoError;
}
