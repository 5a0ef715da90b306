#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/URI.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

#include <memory>

/// A utility: what a page item is linked to.
class IItemLinkUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{35917};

    /// The item's link, or an empty reference when it has none.
    [[nodiscard]] virtual UIDRef GetLink(const UIDRef& item) const = 0;
    /// The resource that the item's link shows, or an empty reference.
    [[nodiscard]] virtual UIDRef GetLinkResource(const UIDRef& item) const = 0;
    /// The local file that the item's link names, whether or not it is there; false for a link that names no file.
    [[nodiscard]] virtual bool GetLinkedFile(const UIDRef& item, TyFile& file) const = 0;
    /// Whether the item's link names a file or asset that is no longer there, and the document keeps no copy of its
    /// own (the link is not embedded): what the item shows is then out of date, and cannot be read again from where it
    /// came. False for an item without a link.
    [[nodiscard]] virtual bool IsLinkSourceMissing(const UIDRef& item) const = 0;
    /// A stream on the content that the document keeps for the item (the bytes that it shows); null when it keeps
    /// none.
    [[nodiscard]] virtual std::unique_ptr<IZqStream> QueryStoredDataStream(const UIDRef& item) const = 0;
    /// Writes the content that the document keeps for the item into the file.
    virtual ErrorCode WriteEmbeddedData(const UIDRef& item, const TyFile& file) const = 0;
};

/// A utility: the link-creation option, which says how an import makes what it brings in.
class ILinkEmbedUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{35927};

    /// 1 links an imported file or asset to a resource of its URI, shared with the links that already show it; 0
    /// copies its content into the document without a link.
    enum LinkCreation : int32_t { kCopyIntoDocument = 0, kLinkToResource = 1 };

    virtual void GetLinkCreationOption(int32_t& option) const = 0;
    virtual void SetLinkCreationOption(int32_t option) = 0;
};

/// On a document: relinking and embedding its links.
class ILinkOperations : public IZqUnknown {
public:
    static constexpr ZqIID kIID{35907};

    /// False for a link that is embedded already, or that shows nothing that can be read.
    [[nodiscard]] virtual bool CanEmbedLink(UID link) const = 0;
    /// Keeps each link's content in the document, as one undoable step.
    virtual ErrorCode EmbedLinks(const UIDList& links) = 0;
    /// Points the link at a resource of `uri` and shows that content, as one undoable step.
    virtual ErrorCode RelinkLink(UID link, const URI& uri) = 0;
    /// Reads the content of each link's resource again, as `IDocumentLinks::UpdateResource` does.
    virtual ErrorCode UpdateLinks(const UIDList& links, uint32_t flags) = 0;
};
