#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// A utility: chooses one access key for each of the names of a menu, so that names shown together get different
/// keys where they can, preferring the first letter of a word, then a letter that starts a part of a word, then
/// consonants, vowels, the letters with descenders (G, J, P, Q, Y) and last whatever is no letter.
///
///     accelerators->ResetAccessKeys(names.size());
///     for (...) accelerators->AddAccessKeyName(name, key, fixed);
///     accelerators->AssignAccessKeys();
///     key = accelerators->GetAccessKey(name);
class IAcceleratorUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IAcceleratorUtils");

    /// Forgets the names, and takes the word breaks of the interface language.
    virtual void ResetAccessKeys(uint32_t expectedNames) = 0;
    /// A fixed name keeps the character given; for another the character is only a starting value.
    virtual void AddAccessKeyName(const ZqString& name, const char32_t& character, bool fixed) = 0;
    /// The key chosen for the first name added that equals this one, upper case; 0 for a name never added, and for
    /// one with no character to offer (empty, or only blanks).
    [[nodiscard]] virtual char32_t GetAccessKey(const ZqString& name) const = 0;
    virtual void AssignAccessKeys() = 0;
};
