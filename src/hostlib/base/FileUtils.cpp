/*
 * Builds paths and works on files and folders through std::filesystem, where failures in deleting,
 * renaming or listing come back as false or a shorter list through error codes. Two process-wide
 * folders steer the look-ups: the profile folder, which has to be set before the data or cache
 * folder is asked for, and the presets folder, which replaces the installed one while it is not
 * empty. The application folders are put together with Join, and BrowseToFile falls back on the
 * documents folder.
 */
#include "hostlib/base/FileUtils.h"

#include <stdlib.h>
#include <unistd.h>

#include "hostlib/base/Resources.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/windows/system/Shell.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

TyFile& ProfileFolder()
{
    static TyFile folder;
    return folder;
}

TyFile& PresetsFolder()
{
    static TyFile folder;
    return folder;
}

/// The entries that `wanted` takes, sorted: only those are sorted, as a large folder's names cost most there.
template <class Iterator, class Wanted>
std::vector<TyFile> SortedEntries(const TyFile& folder, Wanted wanted)
{
    std::vector<TyFile> files;
    // A folder that cannot be opened gives an empty list, and an error on the way ends the walk
    // with what was found so far.
    std::error_code error;
    Iterator entry(folder.GetPath(), fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != Iterator(); entry.increment(error)) {
        if (wanted(entry->path()))
            files.emplace_back(entry->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Resolves links in the part of the path that exists and keeps the rest, so a missing file can be
// compared too. The added empty component gives "/a/b" and "/a/b/" the same form, "/a/b/".
fs::path Resolve(const TyFile& file)
{
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(file.GetPath(), error);
    return (error ? file.GetPath().lexically_normal() : resolved) / "";
}

} // namespace

namespace FileUtils {

ZqString TyFileToZqString(const TyFile& file)
{
    return ZqString::Literal(file.GetPath().native());
}

TyFile ZqStringToTyFile(const ZqString& path)
{
    return TyFile(path.GetUTF8String());
}

void AppendPath(TyFile* folder, const ZqString& relativePath)
{
    *folder = Join(*folder, relativePath);
}

TyFile Join(TyFile folder, const ZqString& relativePath)
{
    if (relativePath.IsEmpty())
        return folder;
    // Appending an absolute path with "/" would replace the folder, so the root is taken off
    // first: "/a" with "/b/c" gives "/a/b/c".
    return TyFile(folder.GetPath() / fs::path(relativePath.GetUTF8String()).relative_path());
}

bool IsValidFileName(const ZqString& name)
{
    // The length is given because the third forbidden character is the null itself, at which a
    // plain literal would end.
    constexpr std::u16string_view kForbidden(u"/\\\0", 3);
    return !name.IsEmpty() && name != "." && name != ".."
           && name.GetWideString().find_first_of(kForbidden) == WideString::npos;
}

ZqString GetBaseFileName(const TyFile& file)
{
    return ZqString::Literal(file.GetPath().stem().native());
}

ZqString GetExtension(const TyFile& file)
{
    return ZqString::Literal(file.GetPath().extension().native()).Substring(1);
}

TyFile GetParentDirectory(const TyFile& file)
{
    return TyFile(file.GetPath().parent_path());
}

ZqString GetPathOnly(const TyFile& file)
{
    return TyFileToZqString(GetParentDirectory(file));
}

bool FileExists(const TyFile& file)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(file.GetPath(), error));
}

bool ResolveAliasFile(TyFile& file)
{
    std::error_code error;
    // A name with nothing behind it is no link either, so it answers true unchanged.
    if (!fs::is_symlink(file.GetPath(), error))
        return true;
    // Canonical needs the target to exist, so a dangling link fails here, before the caller's name
    // is touched.
    fs::path resolved = fs::canonical(file.GetPath(), error);
    if (error)
        return false;
    file = TyFile(std::move(resolved));
    return true;
}

bool IsDirectory(const TyFile& file)
{
    std::error_code error;
    return fs::is_directory(file.GetPath(), error);
}

bool IsEqual(const TyFile& a, const TyFile& b)
{
    // Equal names are settled without asking the file system; only different ones are resolved.
    return a == b || Resolve(a) == Resolve(b);
}

std::vector<TyFile> ListFolder(const TyFile& folder, std::string_view namePrefix)
{
    return SortedEntries<fs::directory_iterator>(
        folder, [namePrefix](const fs::path& path) { return path.filename().native().starts_with(namePrefix); });
}

std::vector<TyFile> FindFiles(const TyFile& folder, std::string_view suffix)
{
    // The suffix is matched against the whole path, so it may include folder names, and an empty
    // one takes everything. Folders match too and are dropped afterwards, as are links to folders,
    // which the walk does not enter.
    auto files = SortedEntries<fs::recursive_directory_iterator>(
        folder, [suffix](const fs::path& path) { return path.native().ends_with(suffix); });
    std::erase_if(files, IsDirectory);
    return files;
}

bool CreateFolderIfNeeded(const TyFile& folder)
{
    std::error_code error;
    fs::create_directories(folder.GetPath(), error);
    // The folder is checked rather than the call's result, so one that was already there counts as
    // success.
    return IsDirectory(folder);
}

bool DeleteFile(const TyFile& file)
{
    std::error_code error;
    // A missing file answers false here, whereas DeleteFolderAndContents answers true for a
    // missing folder.
    return fs::remove(file.GetPath(), error);
}

bool ClearReadOnly(const TyFile& file)
{
    std::error_code error;
    const fs::perms current = fs::status(file.GetPath(), error).permissions();
    if (error || (current & fs::perms::owner_write) != fs::perms::none)
        return false;
    // Only the owner's write bit is added and the others stay: mode 0444 becomes 0644.
    fs::permissions(file.GetPath(), fs::perms::owner_write, fs::perm_options::add, error);
    return !error;
}

bool DeleteFolderAndContents(const TyFile& folder)
{
    std::error_code error;
    fs::remove_all(folder.GetPath(), error);
    return !error;
}

bool RenameFile(const TyFile& from, const TyFile& to)
{
    std::error_code error;
    // An existing file at the target is replaced without a question, which is why SetAside looks
    // for a free name first.
    fs::rename(from.GetPath(), to.GetPath(), error);
    return !error;
}

std::optional<TyFile> SetAside(const TyFile& file)
{
    const std::string base = file.GetPath().native() + ".damaged";
    TyFile aside(base);
    // Numbering starts at 2: "a.txt.damaged", then "a.txt.damaged-2", then "a.txt.damaged-3".
    for (int number = 2; aside.Exists(); ++number)
        aside = TyFile(base + '-' + std::to_string(number));
    return RenameFile(file, aside) ? std::optional(aside) : std::nullopt;
}

void SetProfileFolder(const TyFile& folder)
{
    ProfileFolder() = folder;
}

TyFile CreateUniqueTemporaryFile(std::string_view prefix, std::string_view extension)
{
    std::error_code error;
    const auto folder = std::filesystem::temp_directory_path(error);
    if (error)
        return {};
    std::string pattern = (folder / (std::string(prefix) + "XXXXXX" + std::string(extension))).string();
    // Replaces the six X's in the pattern itself and creates the file, which reserves the name.
    // The length tells it how much follows the X's, 4 for ".png".
    const int descriptor = mkstemps(pattern.data(), static_cast<int>(extension.size()));
    if (descriptor < 0)
        return {};
    // Only the name is handed on, so the descriptor is closed; the file stays until the caller
    // deletes it.
    close(descriptor);
    return TyFile(pattern);
}

bool HasProfileFolder()
{
    return !ProfileFolder().IsEmpty();
}

TyFile GetAppRoamingDataFolder(const ZqString& item)
{
    if (ProfileFolder().IsEmpty()) {
        ASSERT_FAIL("No profile folder has been set");
        return {};
    }
    return Join(ProfileFolder(), item);
}

TyFile GetAppLocalCachedDataFolder(const ZqString& item)
{
    const TyFile caches = GetAppRoamingDataFolder("Caches");
    // An empty folder is passed on as it is, since joining the item to it would give a path
    // relative to the working directory.
    return caches.IsEmpty() ? caches : Join(caches, item);
}

TyFile GetAppInstallationFolder(const ZqString& item)
{
    std::error_code error;
    // Two steps up from the executable: "/opt/app/bin/program" gives "/opt/app".
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return Join(TyFile(program.parent_path().parent_path()), item);
}

namespace {

/// The documents folder that the desktop names: `XDG_DOCUMENTS_DIR` from the environment, else from the line of
/// `user-dirs.dirs` in the user's configuration folder that sets it ("$HOME/..." or an absolute path). Empty when
/// neither names a folder that is there, or when it names the home folder itself, as the desktop does when it has none.
fs::path DesktopDocumentsFolder(const fs::path& home)
{
    const auto usable = [&home](fs::path folder) {
        std::error_code error;
        // Both sides get a trailing slash before they are compared, so "/home/me" and "/home/me/"
        // count as the same folder.
        return folder.is_absolute() && fs::is_directory(folder, error)
                       && (folder / "").lexically_normal() != (home / "").lexically_normal()
                   ? folder
                   : fs::path();
    };
    // A variable that is set decides alone: if its folder is unusable, the configuration file is
    // not consulted.
    if (const char* variable = std::getenv("XDG_DOCUMENTS_DIR"); variable && *variable)
        return usable(variable);
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::ifstream dirs((config && *config ? fs::path(config) : home / ".config") / "user-dirs.dirs");
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
    for (std::string line; std::getline(dirs, line);) {
        if (!line.starts_with(kKey) || !line.ends_with('"'))
            continue;
        // Cuts the 19 characters of the key and the closing quote: XDG_DOCUMENTS_DIR="$HOME/Docs"
        // leaves $HOME/Docs, in which the five characters of $HOME then give way to the home path.
        std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
        if (value.starts_with("$HOME"))
            value = home.string() + value.substr(5);
        return usable(value);
    }
    return {};
}

} // namespace

TyFile GetAppDocumentFolder(const ZqString& item)
{
    const char* variable = std::getenv("HOME");
    const fs::path home = fs::path(variable && *variable ? variable : "/").lexically_normal();
    if (fs::path desktop = DesktopDocumentsFolder(home); !desktop.empty())
        return Join(TyFile(desktop), item);
    const TyFile documents = Join(TyFile(home), "Documents");
    return Join(IsDirectory(documents) ? documents : TyFile(home), item);
}

TyFile GetPresetsFolder(const ZqString& subFolder, ZqLocaleId locale)
{
    TyFile folder = Join(PresetsFolder().IsEmpty() ? Resources::GetFolder("presets") : PresetsFolder(), subFolder);
    // The requested locale is tried first, then the default one; with neither folder there, the
    // unlocalized folder is the answer.
    for (const ZqLocaleId candidate : {locale, ZqLocaleId{}}) {
        TyFile localized(folder.GetPath() / LocaleIDConversionUtils::GetFullEnumString(candidate));
        if (IsDirectory(localized))
            return localized;
    }
    return folder;
}

void SetPresetsFolder(const TyFile& folder)
{
    PresetsFolder() = folder;
}

/// A local path as a "file://" address: every byte but the unreserved ones and "/" is percent-encoded, so that no
/// name can change what the address says.
static std::string FileAddress(const fs::path& path)
{
    std::string address = "file://";
    for (const unsigned char c : path.generic_string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            address += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            address += escaped;
        }
    }
    return address;
}

int32_t BrowseToFile(const TyFile& file, int32_t /*viewMode*/)
{
    const TyFile folder =
        file.IsEmpty() ? GetAppDocumentFolder() : (IsDirectory(file) ? file : GetParentDirectory(file));
    if (folder.IsEmpty() || !IsDirectory(folder))
        return 1;
    constexpr int kShowNormal = 1;
    const std::u16string address = lumocore::ToUTF16(FileAddress(fs::absolute(folder.GetPath()).lexically_normal()));
    const auto answer =
        reinterpret_cast<intptr_t>(ShellExecuteW(nullptr, u"open", address.c_str(), nullptr, nullptr, kShowNormal));
    // ShellExecuteW reports success with a value above 32; lower ones are error codes.
    return answer > 32 ? 0 : 2;
}

} // namespace FileUtils
