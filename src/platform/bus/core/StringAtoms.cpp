#include "platform/bus/core/StringAtoms.h"

#include "platform/bus/core/Registry.h"

#include <unordered_map>

struct WOQStringAtom {
    const char* text = nullptr; ///< Its key in the table.
    int references = 0;
};

namespace bus {
namespace {

struct AtomTable {
    std::mutex mutex; ///< Also guards the counts, so that an atom is never found while it dies.
    std::unordered_map<std::string, WOQStringAtom> atoms;
};

AtomTable& Table()
{
    // Never destroyed: a client's globals may hold atoms to the very end.
    static auto& table = *new AtomTable;
    return table;
}

WOQStringAtom* NewStringAtom(const char* text)
{
    if (!text)
        return nullptr;

    const std::lock_guard lock(Table().mutex);
    auto& [key, atom] = *Table().atoms.try_emplace(text).first;
    if (atom.references++ == 0)
        atom.text = key.c_str();
    return &atom;
}

} // namespace

int AddRef(WOQStringAtom* atom)
{
    const std::lock_guard lock(Table().mutex);
    return atom ? ++atom->references : 0;
}

void Release(WOQStringAtom* atom)
{
    const std::lock_guard lock(Table().mutex);
    if (atom && --atom->references == 0)
        Table().atoms.erase(atom->text);
}

Ref<WOQStringAtom> Intern(const char* text)
{
    return Ref<WOQStringAtom>::Adopt(NewStringAtom(text));
}

const char* TextOf(WOQStringAtom* atom)
{
    return atom ? atom->text : nullptr;
}

std::size_t CountAtoms()
{
    const std::lock_guard lock(Table().mutex);
    return Table().atoms.size();
}

void PublishStringSuite()
{
    Publish(WOQStringProcs{
        .NewStringAtom = NewStringAtom,
        .DeleteStringAtom = [](WOQStringAtom* atom) { Release(atom); },
        .GetCString = TextOf,
        .AddRef = [](WOQStringAtom* atom) { AddRef(atom); },
    });
}

} // namespace bus
