#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqLocaleId.h"

#include <vector>

/// Paths, folders and the places where the application keeps things. Contents are read and written with streams.
namespace FileUtils {

[[nodiscard]] ZqString TyFileToZqString(const TyFile& file);
[[nodiscard]] TyFile ZqStringToTyFile(const ZqString& path);
[[nodiscard]] inline ZqString GetDirectorySeperator()
{
    return ZqString::Literal("/");
}

/// Adds one or more components. Check a name that comes from outside with `IsValidFileName` first.
void AppendPath(TyFile* folder, const ZqString& relativePath);
[[nodiscard]] TyFile Join(TyFile folder, const ZqString& relativePath);
/// Whether the name is a single component, and so cannot lead out of its folder.
[[nodiscard]] bool IsValidFileName(const ZqString& name);

[[nodiscard]] inline ZqString GetFileName(const TyFile& file)
{
    return file.GetFileName();
}
/// The name without its extension.
[[nodiscard]] ZqString GetBaseFileName(const TyFile& file);
/// The extension without its dot.
[[nodiscard]] ZqString GetExtension(const TyFile& file);
[[nodiscard]] TyFile GetParentDirectory(const TyFile& file);
[[nodiscard]] ZqString GetPathOnly(const TyFile& file);

[[nodiscard]] inline bool DoesFileExist(const TyFile& file)
{
    return file.Exists();
}
/// Whether something has the name: a file, a folder, or a link even when what it leads to has gone.
[[nodiscard]] bool FileExists(const TyFile& file);
/// Replaces a link by what it finally leads to, through links to links. False, leaving the name as it is, when that
/// is not there. A name that is no link is left as it is.
bool ResolveAliasFile(TyFile& file);
[[nodiscard]] bool IsDirectory(const TyFile& file);
/// Whether the two names lead to the same place.
[[nodiscard]] bool IsEqual(const TyFile& a, const TyFile& b);

/// What a folder holds, sorted by name; with a prefix, only what has a name that starts with it.
[[nodiscard]] std::vector<TyFile> ListFolder(const TyFile& folder, std::string_view namePrefix = {});
/// The files at any depth below a folder whose names end with `suffix`, sorted by path.
[[nodiscard]] std::vector<TyFile> FindFiles(const TyFile& folder, std::string_view suffix);

/// A new empty file of its own in the system's temporary folder, named with the prefix and the extension; empty when
/// none could be made.
[[nodiscard]] TyFile CreateUniqueTemporaryFile(std::string_view prefix, std::string_view extension);

// Each answers whether it succeeded.
bool CreateFolderIfNeeded(const TyFile& folder);
bool DeleteFile(const TyFile& file);
bool DeleteFolderAndContents(const TyFile& folder);
bool RenameFile(const TyFile& from, const TyFile& to);
/// Lets the file's owner write it again, as clearing a file's read-only flag does; false when it was not read-only
/// (nothing to clear) or cannot be changed.
bool ClearReadOnly(const TyFile& file);
/// Moves a damaged file out of the way, to "NAME.damaged" or the next free such name, and answers where it went.
std::optional<TyFile> SetAside(const TyFile& file);

/// Shows a file in the desktop's file manager: the folder that holds it, or the user's documents folder when the file
/// is empty. `viewMode` is the view the caller asks for (0 the browser's own, 1 and 2 the other two); the desktop's
/// file manager keeps its own view, so it is not handed on. Answers 0 when the folder was handed to the manager, 1 when
/// there is no such folder, 2 when the manager refused it.
[[nodiscard]] int32_t BrowseToFile(const TyFile& file, int32_t viewMode);

/// Names the user's data folder. The host does so before anything asks for it.
void SetProfileFolder(const TyFile& folder);
/// Whether the host has named it yet.
[[nodiscard]] bool HasProfileFolder();

// Each answers its folder, or the item of that name in it. Nothing is created.
[[nodiscard]] TyFile GetAppRoamingDataFolder(const ZqString& item = {});
[[nodiscard]] TyFile GetAppLocalCachedDataFolder(const ZqString& item = {});
[[nodiscard]] TyFile GetAppInstallationFolder(const ZqString& item = {});
/// The user's documents folder as the desktop names it, else "~/Documents" where it is there, else the home folder.
[[nodiscard]] TyFile GetAppDocumentFolder(const ZqString& item = {});
/// `resources/presets/<subFolder>`, or the folder in it for the locale's language ("deDE") or else for "enUS".
[[nodiscard]] TyFile GetPresetsFolder(const ZqString& subFolder, ZqLocaleId locale = {});
/// Reads the presets from another folder in place of `resources/presets`, as a deployment's own would be; an empty
/// folder goes back to the installed ones.
void SetPresetsFolder(const TyFile& folder);

} // namespace FileUtils
