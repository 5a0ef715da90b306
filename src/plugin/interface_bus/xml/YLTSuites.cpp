#include "plugin/interface_bus/xml/YLTSuites.h"

#include "plugin/interface_bus/client/Binding.h"
#include "plugin/interface_bus/client/MethodTables.h"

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

using CYLT8ExpatHelper = SuiteHelper<YLTExpatProcs>;
using CYLTStringHelper = SuiteHelper<YLTNewStringProcs, WOQ_NT_MT::TDelVTabList<YLTStringMethods>>;

CYLT8ExpatHelper gExpat;
CYLTStringHelper gStrings;

WOQContainerHolder NewString(std::u16string_view text)
{
    const YLTNewStringProcs* procs = gStrings.suite.Load();
    return WOQContainerHolder(procs ? procs->NewUTF16(text.data(), text.size()) : nullptr);
}

} // namespace

const YLTExpatProcs* GetExpatTable()
{
    return gExpat.suite.Load();
}

YLTString::YLTString(WOQContainerHolder string)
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
    return {methods->w_str(handle.Get()), methods->getSize(handle.Get())};
}

WOQContainer* YLTString::Share() const
{
    return handle && WOQ_NT_MT::gBinding.containers->AddRef(handle.Get()) != 0 ? handle.Get() : nullptr;
}
