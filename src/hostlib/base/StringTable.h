#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqLocaleId.h"

#include <unordered_map>
#include <vector>

/// The texts of one language by their keys, gathered from every `enUS.strings` or `Topic.enUS.strings` (and so on for
/// other languages) below a folder. The files are UTF-8:
///
///     # A comment.
///     "kSaveChanges" = "Save the changes to \"^1\"?\nThey are lost otherwise."
class StringTable {
public:
    /// A key that the language lacks has its US English text.
    StringTable(const TyFile& folder, ZqLocaleId locale);

    /// The table of the program's resources, loaded on first use. Any thread may call it.
    [[nodiscard]] static const StringTable& Of(ZqLocaleId locale);

    [[nodiscard]] const WideString* Find(const WideString& key) const;

    /// "FILE:LINE: reason" for each line that was skipped.
    [[nodiscard]] const std::vector<std::string>& Problems() const { return problems_; }

private:
    using Texts = std::unordered_map<WideString, WideString>;

    Texts LoadLanguage(const TyFile& folder, const std::string& language);
    void LoadFile(const std::filesystem::path& file, Texts& texts);

    Texts texts_;
    std::vector<std::string> problems_;
};
