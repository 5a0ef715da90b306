#pragma once

// Tables of procedures that are found by name. Each is declared once, for the library that publishes it and for the
// clients that resolve it, so that the two cannot disagree on a name or a signature.

#include <concepts>
#include <iterator>
#include <span>
#include <type_traits>

struct WOQError;

/// The address of a procedure of any signature.
using WOQProc = void (*)();
using WOQGetAddrProc = WOQProc (*)(const char* interfaceName, const char* selector, const char* procName);

/// The signature of a procedure that has a place in a table but no meaning in the library behind it (print separations
/// in a screen port, say). It resolves, because a table loads whole or not at all, and answers an error.
using WOQNotOffered = WOQError*();

struct WOQProcName {
    const char* selector;
    const char* name;
    bool offered = true;
};

/// One entry of a table: an address that knows how it is called.
template <typename Signature>
struct WOQEntry;

template <typename Result, typename... Arguments>
struct WOQEntry<Result(Arguments...)> {
    using Pointer = Result (*)(Arguments...);

    constexpr WOQEntry() = default;
    WOQEntry(std::convertible_to<Pointer> auto procedure)
        : address(reinterpret_cast<WOQProc>(static_cast<Pointer>(procedure)))
    {
    }

    explicit operator bool() const { return address != nullptr; }
    Result operator()(Arguments... arguments) const { return reinterpret_cast<Pointer>(address)(arguments...); }

    WOQProc address = nullptr;
};

/// Declares a table from a list of `PROC(selector, procedure name, signature)`. A table of methods has no interface
/// name, because the object names its class.
#define WOQ_DECLARE_SUITE(Table, interfaceName, PROCS)                                                                 \
    struct Table {                                                                                                     \
        static constexpr const char* kInterface = interfaceName;                                                       \
        static constexpr WOQProcName kNames[]{PROCS(WOQ_NAME)};                                                        \
        PROCS(WOQ_ENTRY)                                                                                               \
    }
#define WOQ_DECLARE_METHODS(Table, PROCS) WOQ_DECLARE_SUITE(Table, nullptr, PROCS)
#define WOQ_NAME(selector, name, ...) {#selector, name, !std::is_same_v<__VA_ARGS__, WOQNotOffered>},
#define WOQ_ENTRY(selector, name, ...) WOQEntry<__VA_ARGS__> selector;

/// The entries of a table, in the order of its names.
template <typename Table>
std::span<WOQProc> AddressesOf(Table& table)
{
    static_assert(std::is_standard_layout_v<Table> && sizeof(Table) == std::size(Table::kNames) * sizeof(WOQProc));
    return {reinterpret_cast<WOQProc*>(&table), std::size(Table::kNames)};
}
