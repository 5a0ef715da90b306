/*
 * Keeps the records that a host application registers and hands out copies of them to whoever
 * asks. Each pair of set and get functions works on its own slot with its own mutex, so calls may
 * come from several threads, but two slots are never updated as one step.
 */
#include "platform/zek/host/ClientHostAPI.h"

#include "platform/zek/seal/Promise.h"

#include <mutex>

namespace {

/// One registered record: a copy of what the host last set.
template <typename Record>
class Registered {
public:
    void Set(const Record& record)
    {
        // Copied before locking, so that the record's copy code does not run under the mutex.
        Record copy = record;
        const std::lock_guard lock(mutex_);
        std::swap(record_, copy); // The old record dies outside the lock: what it holds may call back.
    }

    // Returns a copy made under the lock, so a later Set does not change what the caller holds.
    // Before the first Set it is a default-constructed record.
    [[nodiscard]] Record Get() const
    {
        const std::lock_guard lock(mutex_);
        return record_;
    }

private:
    // Mutable because the const Get has to lock it.
    mutable std::mutex mutex_;
    Record record_;
};

Registered<lumozekhost::ClientHostAPIInfo> general;
Registered<lumozekhost::UIThemeInfo> theme;
// Three slots share this record type, and the type does not tell them apart: a setter wired to the
// wrong one would still compile.
Registered<lumozekhost::tessary::ClientHostAPIInfo> hostSpecific;
Registered<lumozekhost::tessary::ZekScriptClientHostAPIInfo> script;
Registered<lumozekhost::tessary::ClientHostAPIInfo> cloudDocument;
Registered<lumozekhost::tessary::ClientHostAPIInfo> cloudDocumentHost;
Registered<lumozekhost::UIThemeInfo> cloudDocumentTheme;
// This slot and the next also share a type and are filled through functions of the same name in
// two namespaces.
Registered<lumozekhost::cdo::ClientHostAPIInfo> cloudDocumentPicker;
Registered<lumozekhost::cdo::ClientHostAPIInfo> cloudDocumentPickerHost;

} // namespace

namespace lumozekhost {

void SetClientHostAPIObject(const ClientHostAPIInfo& info)
{
    general.Set(info);
}

ClientHostAPIInfo GetClientHostAPIObject()
{
    return general.Get();
}

void SetUIThemeInfoAPIObject(const UIThemeInfo& info)
{
    theme.Set(info);
}

UIThemeInfo GetUIThemeInfoAPIObject()
{
    return theme.Get();
}

} // namespace lumozekhost

namespace lumozekhost::tessary {

// Separate from the function of the same name in lumozekhost, which takes a different record.
void SetClientHostAPIObject(const ClientHostAPIInfo& info)
{
    hostSpecific.Set(info);
}

ClientHostAPIInfo GetClientHostAPIObject()
{
    return hostSpecific.Get();
}

void SetZekScriptClientHostAPIObject(const ZekScriptClientHostAPIInfo& info)
{
    script.Set(info);
}

ZekScriptClientHostAPIInfo GetZekScriptClientHostAPIObject()
{
    return script.Get();
}

} // namespace lumozekhost::tessary

namespace lumozekhost::cdo {

void SetCdoClientHostAPIObject(const ClientHostAPIInfo& info)
{
    cloudDocumentPicker.Set(info);
}

ClientHostAPIInfo GetCdoClientHostAPIObject()
{
    return cloudDocumentPicker.Get();
}

} // namespace lumozekhost::cdo

namespace lumoclouddoc::CDHostApi {

// Does not reach the slot behind lumozekhost::cdo; a host that wants both filled must call both.
void SetCdoClientHostAPIObject(const lumozekhost::cdo::ClientHostAPIInfo& info)
{
    cloudDocumentPickerHost.Set(info);
}

lumozekhost::cdo::ClientHostAPIInfo GetCdoClientHostAPIObject()
{
    return cloudDocumentPickerHost.Get();
}

void SetClientHostAPIObject(const lumozekhost::tessary::ClientHostAPIInfo& info)
{
    cloudDocument.Set(info);
}

lumozekhost::tessary::ClientHostAPIInfo GetClientHostAPIObject()
{
    return cloudDocument.Get();
}

// Takes the same type as SetClientHostAPIObject above but fills another slot, so neither replaces
// the other's record.
void SetTyClientHostAPIObject(const lumozekhost::tessary::ClientHostAPIInfo& info)
{
    cloudDocumentHost.Set(info);
}

lumozekhost::tessary::ClientHostAPIInfo GetTyClientHostAPIObject()
{
    return cloudDocumentHost.Get();
}

} // namespace lumoclouddoc::CDHostApi

namespace lumoclouddoc::CDSharedHostApi {

// Independent of SetUIThemeInfoAPIObject: a theme set there is not seen here.
void SetUIThemeInfo(const lumozekhost::UIThemeInfo& info)
{
    cloudDocumentTheme.Set(info);
}

lumozekhost::UIThemeInfo GetUIThemeInfo()
{
    return cloudDocumentTheme.Get();
}

} // namespace lumoclouddoc::CDSharedHostApi
