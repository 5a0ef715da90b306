#pragma once

#include "platform/bus/WOQSuites.h"

/// Holds one reference to an interned string of the bus, or nothing. Equal texts have equal `Text` pointers.
class StringAtomHolder {
public:
    StringAtomHolder() = default;
    explicit StringAtomHolder(const char* text);
    StringAtomHolder(WOQStringAtom* atom, bool adopt);
    StringAtomHolder(const StringAtomHolder& other);
    StringAtomHolder& operator=(StringAtomHolder other);
    ~StringAtomHolder();

    [[nodiscard]] WOQStringAtom* Atom() const { return atom_; }
    [[nodiscard]] const char* Text() const { return text_; }

    /// Empties the holder without calling the bus.
    void Forget();

private:
    WOQStringAtom* atom_ = nullptr;
    const char* text_ = nullptr;
};
