/*
 * Keeps numbered versions of files in one folder beside a JSON index that is read once, on first
 * use. References, ids and version urns are all resolved by `FindIn` over that index, with
 * `mutex_` held. A change is made to a copy of the index, written to disk and only then moved into
 * `index_`, so a failed index write leaves the index in memory as it was. Background saves take
 * the same path on threads of their own, counted under a second mutex, `uploadsMutex_`. Downloads
 * are copies whose paths are derived from the asset, which is how a path leads back to its asset.
 */
#include "host/services/CloudStore.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/streams/FileWriteStream.h"
#include "hostlib/streams/StreamUtil.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>

namespace {

using json = nlohmann::json;

constexpr std::string_view kIdPrefix = "urn:aaid:sc:local:";
constexpr std::string_view kVersionSeparator = ";version=";
constexpr const char* kIndexName = "Assets.json";
constexpr const char* kVersionsFolder = "Assets";
constexpr const char* kDownloadsFolder = "Downloads";
// Counted in bytes, not characters: a name in UTF-8 with many accented letters reaches the limit
// sooner.
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::size_t kDownloadChunk = 64 * 1024;

// Takes the text only when all of it is one positive number that fits 64 bits. "12" gives 12,
// while "", "12a", "0" and "-3" give none, so callers may use 0 for "no number".
std::optional<std::int64_t> ParseNumber(std::string_view text)
{
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number <= 0)
        return std::nullopt;
    return number;
}

/// The number in an asset's id; none for an id that the store did not give.
std::optional<std::int64_t> NumberOfId(std::string_view id)
{
    if (!id.starts_with(kIdPrefix))
        return std::nullopt;
    return ParseNumber(id.substr(kIdPrefix.size()));
}

// For the id "urn:aaid:sc:local:7" and the number 3 this is "urn:aaid:sc:local:7;version=3", the
// form that `FindIn` takes apart again.
std::string VersionUrn(const CloudStore::Asset& asset, std::int32_t number)
{
    return asset.id + std::string(kVersionSeparator) + std::to_string(number);
}

// A missing member and one of another type both read as empty, so callers need no case of their
// own for either.
std::string Text(const json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Reads the value as 64 bits first and then checks it against the range of `Number`. 3000000000
// read as a 32-bit number therefore gives the fallback instead of wrapping to a negative one. A
// fraction such as 2.0 is not an integer to the parser and gives the fallback too.
template <typename Number>
Number Integer(const json& object, const char* key, Number fallback)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer())
        return fallback;
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<Number>::min() || value > std::numeric_limits<Number>::max())
        return fallback;
    return static_cast<Number>(value);
}

bool Boolean(const json& object, const char* key, bool fallback)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

// The urn of a version is not written, because `FromJson` builds it again from the id and the
// number. A member added here must also be read there, or it is lost at the next start.
json ToJson(const CloudStore::Asset& asset)
{
    json versions = json::array();
    for (const CloudStore::Version& version : asset.versions)
        versions.push_back({{"number", version.number}, {"savedAt", version.savedAt}});
    return {{"id", asset.id},
            {"name", asset.name},
            {"folder", asset.folder},
            {"project", asset.project},
            {"mediaType", asset.mediaType},
            {"syncState", asset.syncState},
            {"openInApplication", asset.openInApplication},
            {"versionLevel", asset.versionLevel},
            {"offersShareForReview", asset.offersShareForReview},
            {"teamId", asset.teamId},
            {"teamName", asset.teamName},
            {"usersPresent", asset.usersPresent},
            {"versions", versions}};
}

/// The asset that the index describes; none when what it holds of it cannot be trusted.
std::optional<CloudStore::Asset> FromJson(const json& item)
{
    if (!item.is_object())
        return std::nullopt;
    CloudStore::Asset asset;
    asset.id = Text(item, "id");
    asset.name = Text(item, "name");
    // Both are needed later without a further check: the id's number names the folders of the
    // versions and downloads, and the name becomes a file name in "Downloads".
    if (!NumberOfId(asset.id) || !CloudStore::IsValidName(asset.name))
        return std::nullopt;
    asset.folder = Text(item, "folder");
    asset.project = Integer<std::int32_t>(item, "project", 0);
    asset.mediaType = Text(item, "mediaType");
    if (asset.mediaType.empty())
        asset.mediaType = std::string(CloudStore::kDocumentMediaType);
    asset.syncState = Integer<std::int32_t>(item, "syncState", 0);
    asset.openInApplication = Boolean(item, "openInApplication", true);
    asset.versionLevel = Integer<std::int32_t>(item, "versionLevel", 0);
    asset.offersShareForReview = Boolean(item, "offersShareForReview", true);
    asset.teamId = Text(item, "teamId");
    asset.teamName = Text(item, "teamName");
    // Empty names are passed over, since a single entry in this list is enough to make
    // `ResolveConflict` refuse.
    if (const auto users = item.find("usersPresent"); users != item.end() && users->is_array())
        for (const json& user : *users)
            if (user.is_string() && !user.get<std::string>().empty())
                asset.usersPresent.push_back(user.get<std::string>());
    if (const auto versions = item.find("versions"); versions != item.end() && versions->is_array())
        for (const json& entry : *versions) {
            if (!entry.is_object())
                continue;
            const auto number = Integer<std::int32_t>(entry, "number", 0);
            // Versions only grow: one out of order or repeated is not the store's.
            if (number <= 0 || (!asset.versions.empty() && number <= asset.versions.back().number))
                continue;
            asset.versions.push_back({.number = number,
                                      .urn = VersionUrn(asset, number),
                                      .savedAt = Integer<std::int64_t>(entry, "savedAt", 0)});
        }
    // `DownloadLocked` takes `versions.back()` without asking whether there is one, so an asset
    // without versions must not enter the index.
    if (asset.versions.empty())
        return std::nullopt;
    return asset;
}

std::int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// "NAME copy.EXT", or "NAME copy 2.EXT" and on, the first that `taken` does not hold.
std::string CopyName(const std::string& name, const std::function<bool(const std::string&)>& taken)
{
    const std::size_t dot = name.rfind('.');
    // A dot in first place starts a name and not an extension, so ".notes" becomes ".notes copy".
    // Only the last dot counts: "plan.v2.tysd" becomes "plan.v2 copy.tysd".
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string base = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    std::string candidate = base + " copy" + extension;
    for (int number = 2; taken(candidate); ++number)
        candidate = base + " copy " + std::to_string(number) + extension;
    return candidate;
}

// Reports 0 at the start, a share after each chunk but the last, and 100 only once the stream has
// closed without an error. For 160 KiB in chunks of 64 KiB that is 0, 40, 80, 100; for an empty
// file, 0 and 100.
CloudStore::Error WriteWithProgress(const std::string& bytes, const TyFile& to, const CloudStore::Progress& progress)
{
    if (!FileUtils::CreateFolderIfNeeded(FileUtils::GetParentDirectory(to)))
        return CloudStore::Error::kUnwritable;
    FileWriteStream stream(to);
    if (progress)
        progress(0);
    for (std::size_t written = 0; written < bytes.size();) {
        const std::size_t count = std::min(kDownloadChunk, bytes.size() - written);
        stream.WriteBytes(std::string_view(bytes).substr(written, count));
        written += count;
        // The last chunk is left out here, so that 100 is not told before the close has succeeded.
        if (progress && written < bytes.size())
            progress(static_cast<std::int32_t>(written * 100 / bytes.size()));
    }
    if (stream.Close() != kSuccess)
        return CloudStore::Error::kUnwritable;
    if (progress)
        progress(100);
    return CloudStore::Error::kNone;
}

} // namespace

CloudStore::CloudStore(TyFile folder)
    : folder_(std::move(folder))
{
}

CloudStore::~CloudStore()
{
    // The upload threads work on this object through `this`, so they must have ended before its
    // members go.
    WaitForUploads();
    const std::lock_guard lock(uploadsMutex_);
    for (std::thread& upload : uploads_)
        if (upload.joinable())
            upload.join();
}

std::string CloudStore::Problem()
{
    const std::lock_guard lock(mutex_);
    // `problem_` is set by `Load` alone, so the index has to be read before the answer means
    // anything.
    Loaded();
    return problem_;
}

// "." and ".." and both kinds of slash are refused because the name becomes the last part of a
// path, which must stay inside its own folder.
bool CloudStore::IsValidName(std::string_view name)
{
    if (name.empty() || name.size() > kMaxNameBytes || name == "." || name == "..")
        return false;
    return std::ranges::none_of(name, [](char c) {
        // Where `char` is signed, a byte of a UTF-8 letter such as 0xC3 would be negative and
        // count as below 0x20. The cast lets such letters through.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || c == '/' || c == '\\';
    });
}

std::string CloudStore::NameOf(std::string_view reference)
{
    if (!reference.starts_with(kReferencePrefix))
        return {};
    const std::string_view name = reference.substr(kReferencePrefix.size());
    return IsValidName(name) ? std::string(name) : std::string();
}

// The caller must hold `mutex_`. The reference stays good only under that lock, as saves and
// updates replace what it refers to.
CloudStore::Index& CloudStore::Loaded()
{
    if (!loaded_) {
        // Set before reading, so the index is read once whatever comes of it; a failed read is not
        // tried again by this object.
        loaded_ = true;
        Load();
    }
    return index_;
}

void CloudStore::Load()
{
    const TyFile file = FileUtils::Join(folder_, ZqString::Literal(kIndexName));
    // No index is the ordinary state of a new store: the list stays empty, the first number is 1
    // and no problem is reported.
    if (!FileUtils::DoesFileExist(file))
        return;
    std::string bytes;
    json root;
    // With exceptions turned off, text that is not JSON gives a discarded value, and a failed read
    // leaves `root` null. Neither is an object, so both end in the branch below.
    if (StreamUtil::ReadFile(file, bytes) == kSuccess)
        root = json::parse(bytes, nullptr, false);
    if (!root.is_object() || !root.contains("assets") || !root["assets"].is_array()) {
        const auto aside = FileUtils::SetAside(file);
        problem_ = aside ? "The cloud store's index was damaged; it was set aside as " + aside->GetPath().string()
                         : "The cloud store's index is damaged and could not be set aside";
        // Nothing is saved over an index that could not be set aside.
        if (!aside)
            index_.next = -1;
        return;
    }
    index_.next = std::max<std::int64_t>(1, Integer<std::int64_t>(root, "next", 1));
    std::size_t dropped = 0;
    for (const json& item : root["assets"]) {
        auto asset = FromJson(item);
        // The first entry of a name or an id wins. `FindIn` stops at its first match, so a second
        // one could not be reached reliably.
        const bool repeated = asset && std::ranges::any_of(index_.assets, [&](const Asset& held) {
                                  return held.name == asset->name || held.id == asset->id;
                              });
        if (!asset || repeated) {
            ++dropped;
            continue;
        }
        // Keeps the next number above every id taken in, even if the file's own count lags. With
        // "next" at 3 and an asset numbered 7, the next new asset gets 8.
        index_.next = std::max(index_.next, *NumberOfId(asset->id) + 1);
        index_.assets.push_back(std::move(*asset));
    }
    // `SaveLocked` finds the place of a new asset by binary search, which needs this order. It
    // lasts because `Update` does not let a name change.
    std::ranges::sort(index_.assets, {}, &Asset::name);
    if (dropped != 0)
        problem_ =
            "The cloud store's index held " + std::to_string(dropped) + " damaged entries; they were passed over";
}

// Writes the index it is given and leaves `index_` alone; the caller moves its copy in after
// success.
CloudStore::Error CloudStore::WriteIndex(const Index& index)
{
    if (index.next < 0)
        return Error::kUnreadable;
    json assets = json::array();
    for (const Asset& asset : index.assets)
        assets.push_back(ToJson(asset));
    const json root{{"next", index.next}, {"assets", assets}};
    if (!FileUtils::CreateFolderIfNeeded(folder_))
        return Error::kUnwritable;
    return StreamUtil::WriteFile(FileUtils::Join(folder_, ZqString::Literal(kIndexName)), root.dump(1)) == kSuccess
               ? Error::kNone
               : Error::kUnwritable;
}

// Version 3 of the asset numbered 7 lies at "Assets/7/3" in the store's folder. The asset's name
// plays no part, so no character of it can affect the path. The id must be one that `NumberOfId`
// accepts.
TyFile CloudStore::VersionFile(const Asset& asset, std::int32_t version) const
{
    return TyFile(folder_.GetPath() / kVersionsFolder / std::to_string(*NumberOfId(asset.id))
                  / std::to_string(version));
}

// For a document "Plan" numbered 7, version 0 gives "Downloads/7/Plan.tysd" and version 3 gives
// "Downloads/7/versions/3/Plan.tysd". The number in the path keeps "Plan" and "Plan.tysd", two
// different assets, from sharing one file. `FindByPath` compares against these same paths, so a
// change of layout here changes what it recognises.
TyFile CloudStore::DownloadFile(const Asset& asset, std::int32_t version) const
{
    auto path = folder_.GetPath() / kDownloadsFolder / std::to_string(*NumberOfId(asset.id));
    if (version != 0)
        path /= "versions/" + std::to_string(version);
    // A document's copy is named as the application opens documents.
    const bool document = asset.mediaType == kDocumentMediaType || asset.mediaType == kLiveDocumentMediaType;
    return TyFile(path / (document && !asset.name.ends_with(".tysd") ? asset.name + ".tysd" : asset.name));
}

// Takes "cloud:NAME" or an id, either one with ";version=N" behind it. `version` gets 0 when none
// was named, which cannot be mistaken for a real one as numbers start at 1. The pointer leads into
// `index.assets` and is good only until that list changes.
CloudStore::Asset* CloudStore::FindIn(Index& index, std::string_view reference, std::int32_t* version)
{
    std::int32_t number = 0;
    std::string_view id = reference;
    if (const std::size_t separator = reference.find(kVersionSeparator); separator != std::string_view::npos) {
        id = reference.substr(0, separator);
        const auto parsed = VersionNumberOf(reference);
        if (!parsed)
            return nullptr;
        number = *parsed;
    }
    // Empty for anything that is not a valid "cloud:" reference; the text is then compared with
    // the ids.
    const std::string name = NameOf(id);
    const auto found = std::ranges::find_if(
        index.assets, [&](const Asset& asset) { return name.empty() ? asset.id == id : asset.name == name; });
    if (found == index.assets.end())
        return nullptr;
    // A version that the asset does not hold makes the whole lookup fail, rather than falling back
    // to the newest.
    if (number != 0
        && std::ranges::none_of(found->versions, [&](const Version& held) { return held.number == number; }))
        return nullptr;
    if (version)
        *version = number;
    return &*found;
}

std::vector<CloudStore::Asset> CloudStore::Assets()
{
    const std::lock_guard lock(mutex_);
    return Loaded().assets;
}

std::optional<CloudStore::Asset> CloudStore::Find(std::string_view reference)
{
    const std::lock_guard lock(mutex_);
    const Asset* asset = FindIn(Loaded(), reference);
    return asset ? std::optional(*asset) : std::nullopt;
}

std::optional<CloudStore::Asset> CloudStore::FindByPath(const TyFile& path, std::int32_t* version)
{
    const std::lock_guard lock(mutex_);
    // Compared as text after removing parts such as "a/..", without looking at the disk. The path
    // must therefore start as the store's folder was given: a relative spelling of an absolute
    // folder is not matched.
    const auto wanted = path.GetPath().lexically_normal();
    const auto found = [version](const Asset& asset, std::int32_t number) {
        if (version)
            *version = number;
        return std::optional(asset);
    };
    for (const Asset& asset : Loaded().assets) {
        if (DownloadFile(asset, 0).GetPath().lexically_normal() == wanted)
            return found(asset, 0);
        for (const Version& held : asset.versions)
            if (DownloadFile(asset, held.number).GetPath().lexically_normal() == wanted)
                return found(asset, held.number);
    }
    return std::nullopt;
}

// Looks only at what follows the separator; whether the asset or the version exists is for
// `FindIn` to say.
std::optional<std::int32_t> CloudStore::VersionNumberOf(std::string_view urn)
{
    const std::size_t separator = urn.find(kVersionSeparator);
    if (separator == std::string_view::npos)
        return std::nullopt;
    const auto parsed = ParseNumber(urn.substr(separator + kVersionSeparator.size()));
    if (!parsed || *parsed > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*parsed);
}

CloudStore::Result CloudStore::MakeVersionNewest(std::string_view urn)
{
    const std::lock_guard lock(mutex_);
    std::int32_t number = 0;
    const Asset* asset = FindIn(Loaded(), urn, &number);
    // A reference that names no version is refused here, as the newest version is already the
    // newest.
    if (!asset || number == 0)
        return {.error = Error::kNotFound};
    // Read from the store's own version, never from a download that may have been saved over here.
    return SaveLocked({.name = asset->name, .from = VersionFile(*asset, number)});
}

CloudStore::Result CloudStore::Save(const SaveRequest& request)
{
    const std::lock_guard lock(mutex_);
    return SaveLocked(request);
}

// The caller holds `mutex_`, which cannot be locked twice by one thread; that is why
// `MakeVersionNewest` and `ResolveConflict` call this and not `Save`.
CloudStore::Result CloudStore::SaveLocked(const SaveRequest& request)
{
    if (!IsValidName(request.name))
        return {.error = Error::kBadName};
    std::string bytes;
    if (StreamUtil::ReadFile(request.from, bytes) != kSuccess)
        return {.error = Error::kUnreadable};

    // A copy, so that each return with an error below leaves `index_` as it was. `asset` points
    // into this copy.
    Index changed = Loaded();
    Asset* asset = FindIn(changed, std::string(kReferencePrefix) + request.name);
    if (!asset) {
        Asset made;
        made.id = std::string(kIdPrefix) + std::to_string(changed.next++);
        made.name = request.name;
        made.folder = request.folder;
        made.project = request.project;
        if (!request.mediaType.empty())
            made.mediaType = request.mediaType;
        const auto at = std::ranges::upper_bound(changed.assets, made.name, {}, &Asset::name);
        // Inserting may move the whole list in memory, so the pointer is taken from what `insert`
        // returns.
        asset = &*changed.assets.insert(at, std::move(made));
    } else if (!request.mediaType.empty()) {
        asset->mediaType = request.mediaType;
    }
    // Counts on from the last version and not from how many there are: after versions 1 and 3
    // comes 4.
    const std::int32_t number = asset->versions.empty() ? 1 : asset->versions.back().number + 1;
    asset->versions.push_back({.number = number, .urn = VersionUrn(*asset, number), .savedAt = Now()});

    // The file goes first and the index after it, so the index on disk does not name a version
    // whose file was never written.
    const TyFile version = VersionFile(*asset, number);
    if (!FileUtils::CreateFolderIfNeeded(FileUtils::GetParentDirectory(version))
        || StreamUtil::WriteFile(version, bytes) != kSuccess)
        return {.error = Error::kUnwritable};
    if (const Error error = WriteIndex(changed); error != Error::kNone) {
        // The index does not name the version: it goes, so that nothing unknown is left in the store.
        FileUtils::DeleteFile(version);
        return {.error = error};
    }
    // Copied out before `changed`, which `asset` points into, is moved away.
    Result result{.asset = *asset};
    index_ = std::move(changed);
    return result;
}

void CloudStore::SaveInBackground(SaveRequest request, std::function<void(Result)> done)
{
    // Held until the thread is in `uploads_`. The new thread needs this lock to count itself out,
    // so `WaitForUploads` cannot see a count of 0 while the list still lacks it.
    const std::lock_guard lock(uploadsMutex_);
    ++uploadsUnderway_;
    uploads_.emplace_back([this, request = std::move(request), done = std::move(done)] {
        Result result = Save(request);
        if (done)
            done(std::move(result));
        // Counted out only after `done` has returned, so `WaitForUploads` also waits for the
        // callbacks. `done` must not call it, as its own upload would still be counted.
        const std::lock_guard ended(uploadsMutex_);
        --uploadsUnderway_;
        uploadsDone_.notify_all();
    });
}

bool CloudStore::UploadUnderway()
{
    const std::lock_guard lock(uploadsMutex_);
    return uploadsUnderway_ != 0;
}

void CloudStore::WaitForUploads()
{
    std::vector<std::thread> ended;
    {
        std::unique_lock lock(uploadsMutex_);
        uploadsDone_.wait(lock, [this] { return uploadsUnderway_ == 0; });
        // Taken out of the list under the lock, so two callers waiting at once do not join the
        // same thread. The joins then run without the lock, and other threads can go on starting
        // uploads.
        ended.swap(uploads_);
    }
    for (std::thread& upload : ended)
        upload.join();
}

CloudStore::Result CloudStore::Download(std::string_view reference, const Progress& progress)
{
    std::optional<Asset> asset;
    std::int32_t version = 0;
    {
        // The asset is copied under the lock, since a pointer into the index would not outlive it.
        // The file is then written, and `progress` called, with `mutex_` free.
        const std::lock_guard lock(mutex_);
        if (const Asset* found = FindIn(Loaded(), reference, &version))
            asset = *found;
    }
    if (!asset)
        return {.error = Error::kNotFound};
    // Versions are never rewritten once saved, so they are copied without the lock.
    return DownloadLocked(*asset, version, DownloadFile(*asset, version), progress);
}

// Touches neither the index nor `mutex_`, so it serves `Download` without the lock and
// `ResolveConflict` with it. Version 0 means the last in the list, which is the newest.
CloudStore::Result CloudStore::DownloadLocked(const Asset& asset, std::int32_t version, const TyFile& to,
                                              const Progress& progress)
{
    std::string bytes;
    if (StreamUtil::ReadFile(VersionFile(asset, version != 0 ? version : asset.versions.back().number), bytes)
        != kSuccess)
        return {.error = Error::kUnreadable, .asset = asset};
    if (const Error error = WriteWithProgress(bytes, to, progress); error != Error::kNone)
        return {.error = error, .asset = asset};
    return {.asset = asset, .path = to};
}

CloudStore::Result CloudStore::ResolveConflict(const TyFile& path, std::int32_t resolution, const std::string& copyName)
{
    // Comes before the lock below because `FindByPath` takes `mutex_` itself.
    const std::optional<Asset> asset = FindByPath(path);
    if (!asset)
        return {.error = Error::kNotFound};
    if (!asset->usersPresent.empty())
        return {.error = Error::kUserPresent, .asset = asset};
    if (resolution != 0 && resolution != 2)
        return {.error = Error::kBadName, .asset = asset};

    const std::lock_guard lock(mutex_);
    Result kept;
    if (resolution == 2) {
        const std::string name =
            !copyName.empty() ? copyName : CopyName(asset->name, [&](const std::string& candidate) {
                return FindIn(Loaded(), std::string(kReferencePrefix) + candidate) != nullptr;
            });
        // Saving under the asset's own name would add the local copy as its newest version instead
        // of making a separate asset.
        if (name == asset->name)
            return {.error = Error::kBadName, .asset = asset};
        // Must come before the download further down, which may overwrite the file at `path`, the
        // only place where the local changes are.
        kept = SaveLocked({.name = name,
                           .from = path,
                           .folder = asset->folder,
                           .project = asset->project,
                           .mediaType = asset->mediaType});
        if (!kept.Succeeded())
            return kept;
        if (Result copied = DownloadLocked(*kept.asset, 0, DownloadFile(*kept.asset, 0), {}); !copied.Succeeded())
            return copied;
        kept.path = DownloadFile(*kept.asset, 0);
    }

    // Copied only now, because `SaveLocked` may just have replaced `index_`. Writing a copy made
    // earlier would drop the new asset from the index.
    Index changed = Loaded();
    Asset* resolved = FindIn(changed, asset->Reference());
    if (!resolved)
        return {.error = Error::kNotFound};
    resolved->syncState = 0;
    if (const Error error = WriteIndex(changed); error != Error::kNone)
        return {.error = error, .asset = asset};
    // The copy here becomes the cloud's version; one kept as a new asset was saved from it first.
    Result taken = DownloadLocked(*resolved, 0, DownloadFile(*resolved, 0), {});
    // Follows the download, which reads the asset through a pointer into `changed`. The index on
    // disk already holds this state, so the one in memory takes it too.
    index_ = std::move(changed);
    if (resolution == 2)
        return kept;
    return taken;
}

CloudStore::Error CloudStore::Update(std::string_view reference, const std::function<void(Asset&)>& change)
{
    const std::lock_guard lock(mutex_);
    Index changed = Loaded();
    Asset* asset = FindIn(changed, reference);
    if (!asset)
        return Error::kNotFound;
    const Asset before = *asset;
    // Runs with `mutex_` held, so `change` must not call members of this store that lock it.
    change(*asset);
    // What names and places the versions is the store's own.
    asset->id = before.id;
    asset->name = before.name;
    asset->versions = before.versions;
    if (const Error error = WriteIndex(changed); error != Error::kNone)
        return error;
    index_ = std::move(changed);
    return Error::kNone;
}
