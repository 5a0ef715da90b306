#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"

class IMenuCustomizationData;

/// Where menu sets are kept, and how two sets compare.
namespace UICustomizationUtils {

/// The extension of a menu-set file; a file of the folder is a set when its extension is this, in any case.
inline constexpr std::string_view kMenuSetExtension = "tyms";

/// The user's sets, in the profile; the presets come with the application, for the interface locale.
[[nodiscard]] TyFile GetMenuSetFolder(bool preset);
/// The file of the set with that name, which need not exist; empty for a name that is not a single file name, which
/// would reach outside the folder.
[[nodiscard]] TyFile GetMenuSetFile(const ZqString& setName, bool preset);
/// The set's name for a file of a set folder, or empty when the file is no menu set.
[[nodiscard]] ZqString GetMenuSetName(const TyFile& file);

/// Why a name typed for Save As cannot be taken as it stands, by the key of the alert that says so.
enum class MenuSetNameCheck {
    kUsable,
    /// "InvalidFilenameErrStr": empty, or not a single file name (a "/" or "\\" would leave the folder).
    kInvalidFileName,
    /// "WarnUsingDefaultMenuSetNameAlert": the default set's name, in any case.
    kDefaultName,
    /// "WarnFileExistsAlert": usable, but the user's set of that name is replaced when confirmed.
    kFileExists,
};

/// Strips the blanks at both ends of the name, which is then the name to save under, and checks it.
[[nodiscard]] MenuSetNameCheck CheckMenuSetName(ZqString& name, const ZqString& defaultName);

/// Asks for the name to save the set under, proposing `name`, and saves it under the name chosen, which `name` then
/// holds. False when the user cancels, and when the file cannot be written, which the user is told.
bool SaveMenuSetAs(ZqString& name, IMenuCustomizationData& set);
/// The same for the session workspace's set.
bool SaveWorkspaceMenuSetAs(ZqString& name);

/// Whether the two differ in name, preset flag, or what they hide and colour; the order of the lists and the
/// modified flags do not count.
[[nodiscard]] bool IsMenuSetDifferent(const IMenuCustomizationData& a, const IMenuCustomizationData& b);

} // namespace UICustomizationUtils
