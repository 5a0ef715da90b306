/*
 * Walks the list of lazily managed globals to start them at binding and end them at unbinding. A
 * start that fails is rolled back by the same walk that TerminateAll uses.
 */
#include "plugin/interface_bus/client/LazyTerminate.h"

namespace WOQ_NT_MT {
namespace {

constinit no_construct_double_linked_list<LazyTerminate> gElements;

void TerminateUpTo(const LazyTerminate* end)
{
    for (LazyTerminate* element = gElements.Head(); element != end; element = element->Next())
        element->Terminate();
}

} // namespace

LazyTerminate::LazyTerminate(std::int32_t level)
    : double_linked_list_element(gElements)
    , level_(level)
{
}

bool LazyTerminate::InitializeAll()
{
    for (LazyTerminate* element = gElements.Head(); element; element = element->Next()) {
        const bool wanted = element->level_ >= 0 && element->level_ <= kLastInitializedLevel;
        if (wanted && !element->Initialize()) {
            // The failing element is left out, but elements skipped for their level are terminated
            // too if they stand before it.
            TerminateUpTo(element);
            return false;
        }
    }
    return true;
}

void LazyTerminate::TerminateAll()
{
    TerminateUpTo(nullptr);
}

std::size_t LazyTerminate::ElementCount()
{
    return gElements.Count();
}

} // namespace WOQ_NT_MT
