#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/services/ISettingsFileTracker.h"

#include <map>
#include <vector>

/// The account's copy of the user's settings files, which the maker's service would keep: here the changes that wait
/// to go to it, each file once with its last change. Nothing is ever sent.
class LocalSettingsSync final : public CZqUnknown<ISettingsFileTracker> {
public:
    using CZqUnknown::CZqUnknown;

    void FileWritten(const TyFile& file) override { pending_[file.GetPath()] = Change::kWritten; }
    void FileRemoved(const TyFile& file) override { pending_[file.GetPath()] = Change::kRemoved; }

    /// The files whose last change was a write, or a removal, in the order of their paths.
    [[nodiscard]] std::vector<TyFile> GetWrittenFiles() const { return FilesWith(Change::kWritten); }
    [[nodiscard]] std::vector<TyFile> GetRemovedFiles() const { return FilesWith(Change::kRemoved); }

private:
    enum class Change { kWritten, kRemoved };

    [[nodiscard]] std::vector<TyFile> FilesWith(Change change) const
    {
        std::vector<TyFile> files;
        for (const auto& [path, last] : pending_) {
            if (last == change)
                files.emplace_back(path);
        }
        return files;
    }

    std::map<std::filesystem::path, Change> pending_;
};
