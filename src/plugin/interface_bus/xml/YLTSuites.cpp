/*
 * Keeps the engine's function tables in globals and wraps its strings. `YLTString` pairs a
 * container with the methods bound for it, and its other members rely on the two being set or null
 * together.
 */
#include "plugin/interface_bus/xml/YLTSuites.h"

#include "plugin/interface_bus/client/Binding.h"
#include "plugin/interface_bus/client/MethodTables.h"
#include "plugin/interface_bus/client/StringAtomHolder.h"

#include <algorithm>
#include <array>

namespace {

/// Holds a suite, which survives unbinding.
template <typename Procs, typename Element = WOQ_NT_MT::LazyTerminate>
struct SuiteHelper : Element {
    void Forget() override
    {
        Element::Forget();
        suite = {};
    }

    WOQSuiteTable<Procs> suite;
};

/// Holds the two names by which a service of the engine's is known once it is loaded. The plug-in loads none.
class ServiceHelper : WOQ_NT_MT::LazyTerminate {
    void Terminate() override { names_.fill({}); }
    void Forget() override { std::ranges::for_each(names_, &StringAtomHolder::Forget); }

    std::array<StringAtomHolder, 2> names_;
};

using CYLTServicesParserHelper = ServiceHelper;
using CYLTServicesDOMHelper = ServiceHelper;
using CYLTServicesXSLTHelper = ServiceHelper;
using CYLT8ExpatHelper = SuiteHelper<YLTExpatProcs>;
using CYLTStringHelper = SuiteHelper<YLTNewStringProcs, WOQ_NT_MT::TDelVTabList<YLTStringMethods>>;

CYLT8ExpatHelper gExpat;
CYLTStringHelper gStrings;
CYLTServicesParserHelper gParserService;
CYLTServicesDOMHelper gDOMService;
CYLTServicesXSLTHelper gXSLTService;

WOQContainerHolder NewString(std::u16string_view text)
{
    // Without the string table the holder is made from null.
    const YLTNewStringProcs* procs = gStrings.suite.Load();
    return WOQContainerHolder(procs ? procs->NewUTF16(text.data(), text.size()) : nullptr);
}

} // namespace

const YLTExpatProcs* GetExpatTable()
{
    return gExpat.suite.Load();
}

YLTString::YLTString(const WOQContainerHolder& string)
    : methods(gStrings.Bind(string.Get()))
    , handle(methods ? string : WOQContainerHolder())
{
}

YLTString::YLTString(std::u16string_view text)
    : YLTString(NewString(text))
{
}

std::u16string_view YLTString::Text() const
{
    if (!methods)
        return {};
    // The view borrows the engine's characters and must not outlive the string. Its length comes
    // from the engine, so a null character inside the text does not cut it short.
    return {methods->w_str(handle.Get()), methods->getSize(handle.Get())};
}

WOQContainer* YLTString::Share() const
{
    // A count of 0 from AddRef means that no reference was gained, so null is returned instead of
    // the handle.
    return handle && WOQ_NT_MT::gBinding.containers->AddRef(handle.Get()) != 0 ? handle.Get() : nullptr;
}
