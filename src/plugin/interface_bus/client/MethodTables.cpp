/*
 * Finds the method addresses of bus objects and caches them in one table for each class signature.
 * BindMethodTable looks up the entry of the object's signature, creates it if there is none, and
 * has it load itself through the builder. When the unregister count has changed, the next binding
 * refills the same memory, so table pointers handed out earlier remain valid and see the new
 * addresses.
 */
#include "plugin/interface_bus/client/MethodTables.h"

#include "plugin/interface_bus/api/CWOQError.h"
#include "plugin/interface_bus/client/Binding.h"
#include "plugin/interface_bus/client/StringAtomHolder.h"

#include <limits>
#include <memory>

bool ResolveInstanceMethods(std::span<const WOQProcName> names, WOQContainer* object, bool required,
                            std::span<WOQProc> destination)
{
    const auto& containers = WOQ_NT_MT::gBinding.containers;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const StringAtomHolder procName(names[i].name);
        const StringAtomHolder selector(names[i].selector);
        WOQProc address = nullptr;
        HandleWOQError(containers->GetMethod(&address, object, selector.Atom(), procName.Atom(), !required));
        destination[i] = address;
        // The addresses after this one keep their former values, so the destination must not be
        // used after a false result.
        if (!address)
            return false;
    }
    return true;
}

namespace WOQ_NT_MT {

/// The methods of one class. The entry and its addresses, which follow it, are one block of the bus's memory.
class WOQVTabGeneric : public double_linked_list_element<WOQVTabGeneric> {
public:
    /// Null when there is no memory. The list owns the entry.
    static WOQVTabGeneric* Create(WOQVTabListGeneric& list, std::size_t methodCount)
    {
        // Keeps the size below from wrapping around, which would give a block too small for the
        // addresses written behind the entry.
        if (methodCount > (std::numeric_limits<std::size_t>::max() - sizeof(WOQVTabGeneric)) / sizeof(WOQProc))
            return nullptr;

        void* block = gBinding.memory->Alloc(sizeof(WOQVTabGeneric) + methodCount * sizeof(WOQProc));
        return block ? new (block) WOQVTabGeneric(list, methodCount) : nullptr;
    }

    static void Destroy(WOQVTabGeneric* entry)
    {
        // The destructor unlinks the entry and releases its signature, so it has to run while the
        // block still exists.
        std::destroy_at(entry);
        gBinding.memory->Free(entry);
    }

    [[nodiscard]] const char* Signature() const { return signature_.Text(); }

    /// A load that failed is not tried again until the unregister count changes.
    const WOQProc* Load(WOQContainer* object, MethodTableBuilder builder)
    {
        // The stamp of a new entry is empty and differs from any count, even the constant one, so
        // the first call loads.
        if (const std::uint32_t count = CurrentWOQUnregisterCount(); stamp_ != count) {
            stamp_ = count;
            // A new entry gets its signature here, and Find recognizes it by this pointer later.
            signature_ = StringAtomHolder(gBinding.PrimaryInstanceOf(object).signature);
            loaded_ = false; // The builder may throw with half of the table replaced.
            loaded_ = builder(object, /*required=*/true, methods_);
        }
        return loaded_ ? methods_.data() : nullptr;
    }

private:
    WOQVTabGeneric(WOQVTabListGeneric& list, std::size_t methodCount)
        : double_linked_list_element(list)
        , methods_(reinterpret_cast<WOQProc*>(this + 1), methodCount)
    {
        std::uninitialized_fill(methods_.begin(), methods_.end(), nullptr);
    }

    StringAtomHolder signature_;
    std::optional<std::uint32_t> stamp_;
    bool loaded_ = false;
    std::span<WOQProc> methods_;
};

WOQVTabListGeneric::WOQVTabListGeneric(std::size_t methodCount)
    : methodCount_(methodCount)
{
}

const WOQProc* WOQVTabListGeneric::BindMethodTable(WOQContainer* object, MethodTableBuilder builder)
{
    const char* signature = object ? gBinding.PrimaryInstanceOf(object).signature : nullptr;
    if (!signature)
        return nullptr;

    // Held through the load as well, so that two threads cannot add the same signature twice or
    // meet a half-filled table.
    const std::lock_guard lock(mutex_);
    WOQVTabGeneric* entry = Find(signature);
    if (!entry)
        entry = WOQVTabGeneric::Create(*this, methodCount_);
    return entry ? entry->Load(object, builder) : nullptr;
}

void WOQVTabListGeneric::DeleteEntries()
{
    // Destroying the head makes the next entry the head, which ends the loop at an empty list.
    while (WOQVTabGeneric* entry = Head())
        WOQVTabGeneric::Destroy(entry);
}

WOQVTabGeneric* WOQVTabListGeneric::Find(const char* signature) const
{
    WOQVTabGeneric* entry = Head();
    // Signatures are interned, so comparing the pointers is enough.
    while (entry && entry->Signature() != signature)
        entry = entry->Next();
    return entry;
}

} // namespace WOQ_NT_MT
