#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/database/StoredObject.h"

/// The version of the layout of a database file, which the file names after its magic characters.
inline constexpr uint32_t kDataBaseFormatVersion = 1;

/// All that is saved of a database. Its file holds the magic characters, a version, this, and a CRC-32 of it all.
struct DataBaseContents {
    UID root{};
    UID lastUID{};
    std::map<UID, StoredObject> objects;
};

[[nodiscard]] ErrorCode ReadDataBaseFile(const TyFile& file, std::string_view magic, DataBaseContents& contents);
[[nodiscard]] ErrorCode WriteDataBaseFile(const TyFile& file, std::string_view magic, DataBaseContents& contents);
