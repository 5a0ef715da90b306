#pragma once

#include "hostlib/base/URI.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <string>
#include <vector>

// A document's links: each linked page item points at a link resource, the file or asset that it shows, by its URI.
// Several items may share one resource. An embedded resource is kept whole in the document and no longer read from
// its file.

/// On a link resource: where it is and what became of it.
class ILinkedResource : public IZqUnknown {
public:
    static constexpr ZqIID kIID{35901};

    [[nodiscard]] virtual const URI& GetURI() const = 0;
    /// Its file name, the last segment of its path.
    [[nodiscard]] virtual ZqString GetName() const = 0;
    [[nodiscard]] virtual bool IsEmbedded() const = 0;

    /// Where the content is kept: 2 in the document (embedded), 0 in the file or asset that the URI names.
    enum StoreState : int32_t { kStoredOutside = 0, kStoredInDocument = 2 };
    [[nodiscard]] StoreState GetStoreState() const { return IsEmbedded() ? kStoredInDocument : kStoredOutside; }
    /// 1 while what the URI names cannot be read, so that nothing can be made of it; 0 otherwise.
    enum ResourceState : int32_t { kReadable = 0, kUnreadable = 1 };
    [[nodiscard]] virtual ResourceState GetResourceState() const = 0;
    /// The kind of content, as the host names formats: "PNG", "JPEG", "Corvane Raster Document"; empty when unknown.
    [[nodiscard]] virtual ZqString GetFormatName() const = 0;
    /// The file type of the content, as `FileTypeRegistry` numbers the types that the host reads: JPEG, PNG or WebP;
    /// 0 for any other content, and while the content cannot be read.
    [[nodiscard]] virtual int32_t GetFileType() const = 0;
};

/// On a link resource: whether what it names is there, as it was last found.
class ILinkSourceState : public IZqUnknown {
public:
    static constexpr ZqIID kIID{35962};

    enum State : int32_t { kMissing = 0, kAvailable = 1, kEmbedded = 2 };
    [[nodiscard]] virtual State GetState() const = 0;
};

/// One link, on the page item that it belongs to: the item and the resource that it shows.
class IItemLink : public IZqUnknown {
public:
    static constexpr ZqIID kIID{35900};

    /// kInvalidUID while the item is not linked.
    [[nodiscard]] virtual UID GetResourceUID() const = 0;
    [[nodiscard]] virtual UID GetPageItemUID() const = 0;
};

/// Which link resources a query asks for.
class LinkResourceQuery {
public:
    void SetURI(const URI& uri) { uri_ = uri; }
    [[nodiscard]] const URI& GetURI() const { return uri_; }

private:
    URI uri_;
};

/// On a document: its link manager.
class IDocumentLinks : public IZqUnknown {
public:
    static constexpr ZqIID kIID{35905};

    /// Flags of a query.
    static constexpr uint32_t kExactURI = 0x001;
    static constexpr uint32_t kEmbeddedToo = 0x100;

    /// The resources that answer the query, oldest first; embedded ones only with `kEmbeddedToo`.
    [[nodiscard]] virtual std::vector<UID> QueryResources(const LinkResourceQuery& query, uint32_t flags) const = 0;
    /// The links that show the resource; with `validOnly`, only those whose page items are still in the document.
    [[nodiscard]] virtual UIDList GetLinksOfResource(UID resource, bool validOnly) const = 0;
    [[nodiscard]] virtual std::vector<UID> GetResources() const = 0;
    /// Reads the resource's content again, as it now is, into every item that shows it. `flags` 1 does it even
    /// when the content seems unchanged.
    virtual ErrorCode UpdateResource(UID resource, uint32_t flags) = 0;
};
