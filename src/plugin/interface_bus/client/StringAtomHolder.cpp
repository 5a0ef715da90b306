/*
 * Ties a reference to an interned bus string to the life of a C++ object, and reads the text
 * pointer once, at construction.
 */
#include "plugin/interface_bus/client/StringAtomHolder.h"

#include "plugin/interface_bus/client/Binding.h"

#include <utility>

using WOQ_NT_MT::gBinding;

StringAtomHolder::StringAtomHolder(const char* text)
    : StringAtomHolder(gBinding.strings->NewStringAtom(text), /*adopt=*/true)
{
}

StringAtomHolder::StringAtomHolder(WOQStringAtom* atom, bool adopt)
    : atom_(atom)
{
    // Leaves both fields null, and the destructor then makes no call.
    if (!atom_)
        return;
    // An adopted atom brings its reference along; any other needs one of its own.
    if (!adopt)
        gBinding.strings->AddRef(atom_);
    text_ = gBinding.strings->GetCString(atom_);
}

StringAtomHolder::StringAtomHolder(const StringAtomHolder& other)
    : StringAtomHolder(other.atom_, /*adopt=*/false)
{
}

StringAtomHolder& StringAtomHolder::operator=(StringAtomHolder other)
{
    std::swap(atom_, other.atom_);
    std::swap(text_, other.text_);
    return *this;
}

StringAtomHolder::~StringAtomHolder()
{
    if (atom_)
        gBinding.strings->DeleteStringAtom(atom_);
}

void StringAtomHolder::Forget()
{
    atom_ = nullptr;
    text_ = nullptr;
}
