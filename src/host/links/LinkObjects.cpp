// The stored objects of links: each document's resources and loaded items, each frame's link and each resource's
// address.
#include "host/links/LinkObjects.h"

#include "host/documents/DocumentBosses.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/IPlacedPicture.h"
#include "host/links/AssetFolder.h"
#include "host/links/LayeredPicture.h"
#include "host/links/LinkFiles.h"
#include "hostlib/base/FileTypeRegistry.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/links/IAssetImport.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/streams/IZqStream.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Image.h"

#include <algorithm>
#include <fstream>

namespace {

// One linked source: its address, and whether the document keeps the content itself. Format name
// and file type are not stored but worked out from the first bytes at each call, so they follow a
// file that changes on disk.
class LinkedResource final : public CZqUnknown<ILinkedResource> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const URI& GetURI() const override { return uri_; }
    [[nodiscard]] ZqString GetName() const override
    {
        const std::u16string& path = uri_.GetComponent(URI::kPath);
        // "/pictures/a.png" gives "a.png"; a path without a slash is the name as a whole.
        const auto slash = path.rfind(u'/');
        return ZqString::Literal(slash == std::u16string::npos ? path : path.substr(slash + 1));
    }
    [[nodiscard]] bool IsEmbedded() const override { return embedded_; }
    [[nodiscard]] ResourceState GetResourceState() const override
    {
        if (embedded_)
            return kReadable;
        const auto file = LinkFiles::Resolve(uri_);
        // With an error code the test answers false instead of throwing. A folder, or an address
        // that resolves to no file, is unreadable too.
        std::error_code error;
        return file && std::filesystem::is_regular_file(*file, error) ? kReadable : kUnreadable;
    }
    [[nodiscard]] ZqString GetFormatName() const override
    {
        const std::string head = Head();
        // The magic alone decides here, since the head is at most 64 bytes and need not hold a
        // complete layer.
        if (LayeredPicture::IsLayered(head))
            return ZqString::Literal(kLayeredFormatName);
        switch (LinkFiles::Examine(head).format) {
        case LinkFiles::PictureFacts::Format::kPNG:
            return ZqString::Literal("PNG");
        case LinkFiles::PictureFacts::Format::kJPEG:
            return ZqString::Literal("JPEG");
        default:
            return {};
        }
    }

    [[nodiscard]] int32_t GetFileType() const override
    {
        const std::string head = Head();
        // A WebP file is a RIFF container whose form is "WEBP".
        if (head.size() >= 12 && head.starts_with("RIFF") && head.substr(8, 4) == "WEBP")
            return FileTypeRegistry::kWebPFileType;
        // A layered document is none of the types, though the host shows it flattened.
        switch (LinkFiles::Examine(head).format) {
        case LinkFiles::PictureFacts::Format::kPNG:
            return FileTypeRegistry::kPNGFileType;
        case LinkFiles::PictureFacts::Format::kJPEG:
            return FileTypeRegistry::kJPEGFileType;
        default:
            return 0;
        }
    }

    void Set(const URI& uri)
    {
        // Every setter here calls PreDirty while the old value is still in place; keep that order
        // when adding one.
        PreDirty();
        uri_ = uri;
    }
    void SetEmbedded(bool embedded)
    {
        // Setting the same value again must not mark the object as changed.
        if (embedded == embedded_)
            return;
        PreDirty();
        embedded_ = embedded;
    }

    void ReadWrite(IZqStream& stream)
    {
        std::string text = uri_.GetURI();
        // Writing and reading share this one call, so the order of address and flag is the stored
        // layout. The address travels as text and is parsed again only when reading.
        stream.Xfer(text, embedded_);
        if (stream.IsReading())
            uri_ = URI::FromString(text);
    }

private:
    /// The head of the file tells what it holds, as the head of the document's own copy does once it is embedded.
    [[nodiscard]] std::string Head() const
    {
        std::string head;
        // Once embedded, the file may have moved or gone, so the copy held by a frame is asked
        // instead. With no such frame the head is empty, and format and type are unknown.
        if (embedded_) {
            if (const InterfacePtr<IPlacedPicture> picture(FirstItemShowing()); picture)
                head = picture->GetBytes().substr(0, 64);
        } else if (const auto file = LinkFiles::Resolve(uri_)) {
            std::ifstream input(*file, std::ios::binary);
            head.resize(64);
            input.read(head.data(), std::streamsize(head.size()));
            // Cut to what was really read: a file of 10 bytes gives a head of 10, and one that
            // cannot be opened gives an empty head.
            head.resize(std::size_t(input.gcount()));
        }
        return head;
    }

    /// The first frame of the document that shows this resource.
    [[nodiscard]] UIDRef FirstItemShowing() const
    {
        IDataBase* dataBase = ::GetDataBase(this);
        const InterfacePtr<IDocumentLinks> links(UIDRef(dataBase, dataBase ? dataBase->GetRootUID() : kInvalidUID));
        // Passing true leaves out excluded items, so that the head does not come from a frame that
        // no longer counts.
        const UIDList items = links ? links->GetLinksOfResource(::GetUIDRef(this).GetUID(), true) : UIDList();
        return items.IsEmpty() ? UIDRef() : items.GetRef(0);
    }

    URI uri_;
    bool embedded_ = false;
};

/// Whether what the resource names is there: an embedded one always is, in the document.
class LinkSourceState final : public CZqUnknown<ILinkSourceState> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] State GetState() const override
    {
        const InterfacePtr<ILinkedResource> resource(this);
        if (!resource)
            return kMissing;
        // Asked before the file is looked for, as a missing file does not matter to an embedded
        // resource.
        if (resource->IsEmbedded())
            return kEmbedded;
        const auto file = LinkFiles::Resolve(resource->GetURI());
        std::error_code error;
        return file && std::filesystem::is_regular_file(*file, error) ? kAvailable : kMissing;
    }
};

// The link of a frame to its resource. It sits on the frame itself, so the link and its page item
// have the same UID, which is why lists of links elsewhere here are lists of page items.
class ItemLink final : public CZqUnknown<IItemLink> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] UID GetResourceUID() const override { return resource_; }
    [[nodiscard]] UID GetPageItemUID() const override
    {
        const UIDRef self = ::GetUIDRef(this);
        return self.GetUID();
    }
    void SetResource(UID resource)
    {
        if (resource == resource_)
            return;
        PreDirty();
        resource_ = resource;
    }

    void ReadWrite(IZqStream& stream) { stream.Xfer(resource_); }

private:
    // Invalid while the frame is not linked.
    UID resource_ = kInvalidUID;
};

// The document's list of link resources. It keeps no list of links: those are found by walking the
// page items, so the link on each frame remains the only record of what it shows.
class DocumentLinks final : public CZqUnknown<IDocumentLinks> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] std::vector<UID> QueryResources(const LinkResourceQuery& query, uint32_t flags) const override
    {
        std::vector<UID> found;
        IDataBase* dataBase = ::GetDataBase(this);
        for (const UID uid : resources_) {
            const InterfacePtr<ILinkedResource> resource(UIDRef(dataBase, uid));
            if (!resource || resource->GetURI() != query.GetURI())
                continue;
            // Without kEmbeddedToo only resources that still refer to their file are found;
            // ResourceFor relies on this.
            if (resource->IsEmbedded() && (flags & kEmbeddedToo) == 0)
                continue;
            found.push_back(uid);
        }
        return found;
    }

    [[nodiscard]] UIDList GetLinksOfResource(UID resource, bool validOnly) const override
    {
        IDataBase* dataBase = ::GetDataBase(this);
        UIDList links(dataBase);
        // Frames that are not linked hold the invalid UID, so searching for it would match them
        // all.
        if (!dataBase || resource == kInvalidUID)
            return links;
        const InterfacePtr<IDocumentSpreads> spreads(UIDRef(dataBase, dataBase->GetRootUID()));
        const Utils<IPageItemKindTests> tests;
        for (int32_t i = 0; spreads && i < spreads->GetSpreadCount(); ++i)
            DocumentModel::ForEachPageItem(UIDRef(dataBase, spreads->GetNthSpreadUID(i)), [&](const UIDRef& item) {
                const InterfacePtr<IItemLink> link(item);
                if (!link || link->GetResourceUID() != resource)
                    return;
                // When the kind tests are not available, nothing is left out.
                if (validOnly && tests && tests->IsExcluded(item))
                    return;
                links.Append(item.GetUID());
            });
        return links;
    }

    [[nodiscard]] std::vector<UID> GetResources() const override { return resources_; }

    ErrorCode UpdateResource(UID resource, uint32_t /*flags*/) override
    {
        IDataBase* dataBase = ::GetDataBase(this);
        const InterfacePtr<ILinkedResource> linked(UIDRef(dataBase, resource));
        if (!linked)
            return kFailure;
        // An embedded resource is its own content: there is nothing to read again.
        if (linked->IsEmbedded())
            return kSuccess;
        std::string bytes;
        // Read before anything is changed: on failure the frames keep their old pictures and no
        // sequence is opened.
        if (const ErrorCode error = Links::ReadPicture(linked->GetURI(), bytes); error != kSuccess)
            return error;
        CmdUtils::SequenceContext sequence(ZqString::Literal("Update Link"));
        // Each frame has its own copy of the picture, so all that show the resource get the new
        // bytes.
        for (const UID link : GetLinksOfResource(resource, true))
            if (const InterfacePtr<IPlacedPicture> picture(UIDRef(dataBase, link)); picture)
                picture->SetBytes(bytes);
        // Announced once, after the last frame has its bytes, so that whoever answers finds no
        // frame half way through the update.
        FrameCommands::AnnounceContentChanged(UIDRef(dataBase, dataBase->GetRootUID()));
        return kSuccess;
    }

    void Add(UID resource)
    {
        PreDirty();
        // Does not look for duplicates; ResourceFor searches for a usable resource before it adds
        // one.
        resources_.push_back(resource);
    }

    void ReadWrite(IZqStream& stream) { stream.Xfer(resources_); }

private:
    std::vector<UID> resources_;
};

// The items loaded for placing. The stored list keeps each UID that was added, and excluded ones
// are filtered out at every question, so count and index can change without a change to the list.
class LoadedPlaceItems final : public CZqUnknown<ILoadedPlaceItems> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t GetItemCount() const override { return static_cast<int32_t>(Present().size()); }
    [[nodiscard]] UIDRef GetNthItem(int32_t index) const override
    {
        // The index counts present items only: with three stored and the middle one excluded,
        // index 1 is the third. Count and item should therefore be asked for together.
        const std::vector<UID> present = Present();
        if (index < 0 || index >= static_cast<int32_t>(present.size()))
            return {};
        return {::GetDataBase(this), present[static_cast<std::size_t>(index)]};
    }

    void Add(UID item)
    {
        PreDirty();
        items_.push_back(item);
    }

    void ReadWrite(IZqStream& stream) { stream.Xfer(items_); }

private:
    /// The items that are still page items of the document.
    [[nodiscard]] std::vector<UID> Present() const
    {
        IDataBase* dataBase = ::GetDataBase(this);
        const Utils<IPageItemKindTests> tests;
        std::vector<UID> present;
        // Without the kind tests no item counts as present, unlike in GetLinksOfResource.
        for (const UID uid : items_)
            if (tests && !tests->IsExcluded(UIDRef(dataBase, uid)))
                present.push_back(uid);
        return present;
    }

    std::vector<UID> items_;
};

// Both belong on one boss, as LinkSourceState asks its own object for ILinkedResource.
const BossClass kLinkResource{kLinkResourceBoss, {Implementation<LinkedResource>(), Implementation<LinkSourceState>()}};
const AddIn kOnFrame{kFrameBoss, {Implementation<ItemLink>()}};
// These are reached through the database's root UID, both by the functions below and by a resource
// looking for its frames.
const AddIn kOnDocument{kDocumentBoss, {Implementation<DocumentLinks>(), Implementation<LoadedPlaceItems>()}};

/// Calls `change` with the object behind the interface, when the boss has it; false when it has not.
template <class Object, class Interface, class Edit>
bool Change(const UIDRef& ref, Edit&& change)
{
    const InterfacePtr<Interface> found(ref);
    if (!found)
        return false;
    // The cast is unchecked: Object must be the very class registered for Interface on that boss.
    change(*static_cast<Object*>(found.get()));
    return true;
}

} // namespace

namespace Links {

ErrorCode ReadPicture(const URI& uri, std::string& bytes)
{
    std::string content;
    if (const ErrorCode error = LinkFiles::Read(uri, content); error != kSuccess)
        return error;
    // Flattened first, so that the decoding test judges the bytes a frame will hold. A damaged
    // document flattens to nothing.
    if (LayeredPicture::IsLayered(content))
        content = LayeredPicture::Flatten(content);
    if (!lumoui::scrivet::DecodeImage(content))
        return kImportUnsupportedError;
    // The caller's bytes are touched only on success.
    bytes = std::move(content);
    return kSuccess;
}

UIDRef ResourceFor(IDataBase& dataBase, const URI& uri)
{
    const UIDRef root(&dataBase, dataBase.GetRootUID());
    const InterfacePtr<IDocumentLinks> links(root);
    if (!links)
        return {};
    LinkResourceQuery query;
    query.SetURI(uri);
    // An embedded resource keeps the content it had; a new link to the file gets a resource of its own.
    for (const UID uid : links->QueryResources(query, 0))
        return {&dataBase, uid};
    // The address is set before the resource joins the document's list, since lookups there go by
    // address.
    const UID uid = dataBase.NewUID(kLinkResourceBoss);
    Change<LinkedResource, ILinkedResource>(UIDRef(&dataBase, uid),
                                            [&](LinkedResource& resource) { resource.Set(uri); });
    Change<DocumentLinks, IDocumentLinks>(root, [&](DocumentLinks& all) { all.Add(uid); });
    return {&dataBase, uid};
}

void SetItemResource(const UIDRef& item, UID resource)
{
    // Does nothing for an item without a link interface. The resource is not checked, and the
    // invalid UID unlinks the frame.
    Change<ItemLink, IItemLink>(item, [&](ItemLink& link) { link.SetResource(resource); });
}

void SetEmbedded(const UIDRef& resource, bool embedded)
{
    // Only the flag changes; no content is copied. An embedded resource is afterwards examined
    // through a frame's picture, so that frame must already hold its bytes.
    Change<LinkedResource, ILinkedResource>(resource, [&](LinkedResource& object) { object.SetEmbedded(embedded); });
}

void NoteLoaded(const UIDRef& item)
{
    IDataBase* dataBase = item.GetDataBase();
    if (!dataBase)
        return;
    // The item is noted in its own document, found through its database.
    Change<LoadedPlaceItems, ILoadedPlaceItems>(UIDRef(dataBase, dataBase->GetRootUID()),
                                                [&](LoadedPlaceItems& loaded) { loaded.Add(item.GetUID()); });
}

} // namespace Links
