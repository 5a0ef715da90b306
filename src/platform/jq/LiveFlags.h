#pragma once

#include <cstdint>

/// Every flag and mask of the scripting core, decided here once.
///
/// A member record carries 32 bits of kind flags:
///   bits 0-3   the kind: 1 read-only property, 2 read/write property, 5 method;
///   bit  4     (0x10) the application's own: a dynamic property that the application keeps on an object for itself
///              carries it; the core keeps it with the property and acts on nothing else of it;
///   bit  5     (0x20) reachable by id only: the record has no script name and is never enumerated (a dynamic
///              property put with it keeps its name for the application, but is never enumerated either);
///   bit  6     (0x40) a declared member: reflection and for-in list it (the tables of the interface library set it);
///   bit  7     (0x80) an alias: a second name for an id that another record serves; enumeration lists the id once;
///   bits 16-23 the record's categories: the byte that tables give beside the kind ("kind 0x41, byte 255" is
///              0xFF0041); a named record of the interface library carries 0xFF there;
///   bits 24-31 unused in records.
///
/// A mask given to enumerate, getIDForName, getNameForID, a factory or a literal parse uses the same categories in
/// bits 16-23 (a record is selected when it shares one with the mask; a mask without categories selects every
/// record), plus selection bits of its own above them (kSelect...). A factory's scope and a parse's flags are such
/// category bits: the interface library registers and parses in kScopeInterface (0x10000).
///
/// The object-property copy takes the selection bits and kCopyConvertObjects; the interface library's copy,
/// 0x64010000, takes the dynamic and the declared properties of the interface scope and turns nested script objects
/// into plain live objects.
namespace JqCore {

inline constexpr std::uint32_t kKindMask = 0x0F;
inline constexpr std::uint32_t kKindReadOnly = 1;
inline constexpr std::uint32_t kKindReadWrite = 2;
inline constexpr std::uint32_t kKindMethod = 5;
inline constexpr std::uint32_t kFlagApplication = 0x10;
inline constexpr std::uint32_t kFlagNameless = 0x20;
inline constexpr std::uint32_t kFlagDeclared = 0x40;
inline constexpr std::uint32_t kFlagAlias = 0x80;

inline constexpr std::uint32_t kCategoryMask = 0x00FF0000;
inline constexpr std::uint32_t kScopeInterface = 0x00010000;

inline constexpr std::uint32_t kSelectMethods = 0x10000000;
inline constexpr std::uint32_t kSelectDeclared = 0x20000000;
inline constexpr std::uint32_t kSelectDynamic = 0x40000000;
inline constexpr std::uint32_t kCopyConvertObjects = 0x04000000;

/// Ids of dynamic properties, those created on an object by name, start here; declared ids lie below or are
/// four-character codes, which never reach this range from printable characters.
inline constexpr std::uint32_t kFirstDynamicID = 0x80000000;

/// Whether a record with `flags` is selected by the categories of `mask`.
[[nodiscard]] constexpr bool CategoriesMatch(std::uint32_t flags, std::uint32_t mask)
{
    return (mask & kCategoryMask) == 0 || (flags & mask & kCategoryMask) != 0;
}

/// The flags of a record given as a kind and a byte: MemberFlags(0x41, 255) is 0xFF0041.
[[nodiscard]] constexpr std::uint32_t MemberFlags(std::uint32_t kind, std::uint8_t byte)
{
    return kind | (std::uint32_t(byte) << 16);
}

[[nodiscard]] constexpr std::uint32_t KindOf(std::uint32_t flags)
{
    return flags & kKindMask;
}

[[nodiscard]] constexpr bool IsMethodKind(std::uint32_t flags)
{
    return KindOf(flags) == kKindMethod;
}

/// A four-character code packed big-endian, as member ids and interface tags are written: FourCC("locn").
[[nodiscard]] constexpr std::uint32_t FourCC(const char (&code)[5])
{
    return (std::uint32_t(std::uint8_t(code[0])) << 24) | (std::uint32_t(std::uint8_t(code[1])) << 16)
           | (std::uint32_t(std::uint8_t(code[2])) << 8) | std::uint32_t(std::uint8_t(code[3]));
}

/// Messages that live objects and engines broadcast.
inline constexpr std::uint32_t kMessageDeleted = FourCC("DELE");        ///< a broadcaster is being destroyed
inline constexpr std::uint32_t kMessageInvalidated = FourCC("loIw");    ///< a live object was invalidated
inline constexpr std::uint32_t kMessageEngineShutdown = FourCC("enSh"); ///< an engine is going away

/// The tag that a live collection answers to in getAs.
inline constexpr std::uint32_t kCollectionTag = FourCC("col ");
/// The id of a live array's length property.
inline constexpr std::uint32_t kLengthID = FourCC("lnth");

} // namespace JqCore
