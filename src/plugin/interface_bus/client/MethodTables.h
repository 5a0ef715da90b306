#pragma once

// The methods of a bus object depend on its class, which the bus names by an interned signature. For each kind of
// object the client keeps a list of method tables, one for every signature that it has met.

#include "platform/bus/WOQSuites.h"
#include "plugin/interface_bus/client/LazyTerminate.h"

#include <mutex>

/// Resolves from the first name to the last, and stops at one that is missing. That is an error for the host to hear
/// of if the methods are `required`.
[[nodiscard]] bool ResolveInstanceMethods(std::span<const WOQProcName> names, WOQContainer* object, bool required,
                                          std::span<WOQProc> destination);

namespace WOQ_NT_MT {

class WOQVTabGeneric;

using MethodTableBuilder = bool (*)(WOQContainer* object, bool required, std::span<WOQProc> destination);

class WOQVTabListGeneric : public no_construct_double_linked_list<WOQVTabGeneric> {
public:
    explicit WOQVTabListGeneric(std::size_t methodCount);

    /// The methods of the object's class, valid until unbinding; null when the class lacks one. Any thread may call it.
    [[nodiscard]] const WOQProc* BindMethodTable(WOQContainer* object, MethodTableBuilder builder);

    /// No look-up may be under way.
    void DeleteEntries();

private:
    [[nodiscard]] WOQVTabGeneric* Find(const char* signature) const;

    std::recursive_mutex mutex_; ///< The host hears of errors under it, and may call back.
    std::size_t methodCount_;
};

/// A list that is emptied at unbinding.
class DelVTabListGeneric : public LazyTerminate, public WOQVTabListGeneric {
public:
    using WOQVTabListGeneric::WOQVTabListGeneric;

    void Terminate() override { DeleteEntries(); }
    void Forget() override { Abandon(); }
};

/// Such a list with its builder, for the methods that `Methods::kNames` names.
template <typename Methods>
class TDelVTabList : public DelVTabListGeneric {
public:
    TDelVTabList()
        : DelVTabListGeneric(std::size(Methods::kNames))
    {
    }

    [[nodiscard]] const Methods* Bind(WOQContainer* object)
    {
        return reinterpret_cast<const Methods*>(BindMethodTable(object, Build));
    }

private:
    static bool Build(WOQContainer* object, bool required, std::span<WOQProc> destination)
    {
        return ResolveInstanceMethods(Methods::kNames, object, required, destination);
    }
};

} // namespace WOQ_NT_MT
