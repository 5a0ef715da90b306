#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/ErrorCode.h"

#include <map>
#include <string>

/// A file that carries named entries of bytes: the user's exported settings. It starts with its magic characters and
/// a format number; a reader trusts no count or length in it.
class SettingsArchive {
public:
    using Entries = std::map<std::string, std::string>;

    [[nodiscard]] const Entries& GetEntries() const { return entries_; }
    void Add(std::string name, std::string bytes) { entries_[std::move(name)] = std::move(bytes); }

    /// Replaces the file whole or not at all.
    [[nodiscard]] ErrorCode Write(const TyFile& file) const;
    /// Leaves the entries as they were unless the whole file could be read.
    [[nodiscard]] ErrorCode Read(const TyFile& file);

private:
    Entries entries_;
};
