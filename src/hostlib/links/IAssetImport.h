#pragma once

#include "hostlib/base/URI.h"
#include "hostlib/base/ZqPoint.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <string>

class IDataBase;
class IZqStream;

// Importing files and assets into a document, and the settings around it.

/// The class of the host's import provider for files and assets named by URI.
inline constexpr ClassID kURIImportProviderBoss{29453};

/// An import provider: brings what a URI names into a document.
class IURIImportProvider : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IURIImportProvider");

    enum Action : int32_t { kLoadAndPlace = 1 };
    /// 1 imports with the settings as they are; 2 shows the import options first.
    enum UILevel : int32_t { kSilent = 1, kShowOptions = 2 };

    /// Loads the content and places it: into the one selected frame that can take it, else as a new item on the
    /// target spread, which joins the document's loaded items. What became of it is the global error code: the reason
    /// when nothing was imported. False when the provider could not run at all, as without a document. `flags`,
    /// `intoFrame` and `onLayer` may be 0 for "as the selection says".
    virtual bool Import(const URI& uri, IDataBase* dataBase, Action action, UILevel uiLevel, uint32_t flags,
                        UID intoFrame, UID onLayer) = 0;
};

/// Errors of an import, as the global error code carries them.
inline constexpr ErrorCode kImportUnsupportedError{29441};
inline constexpr ErrorCode kImportMissingError{29446};
inline constexpr ErrorCode kImportAccessError{29450};

/// On the session: hands a stream that a panel sent to the import provider that takes it.
class IStreamImportService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91324};

    /// `uiFlags` is passed on to the provider; `target` may name no UID, and `position` and `options` may be 0.
    /// Answers the provider's error; a cancel keeps what was imported before it.
    virtual ErrorCode ImportStream(IDataBase* dataBase, IZqStream& stream, int32_t uiFlags, const UIDRef& target,
                                   int32_t position, int32_t options) = 0;
};

/// On a document: the items that imports loaded, the latest last. The host places each at the point where it was
/// asked for as it is loaded; the list tells which they were.
class ILoadedPlaceItems : public IZqUnknown {
public:
    static constexpr ZqIID kIID{29442};

    /// Items that have since left the document do not count.
    [[nodiscard]] virtual int32_t GetItemCount() const = 0;
    [[nodiscard]] virtual UIDRef GetNthItem(int32_t index) const = 0;
};

/// On the session: the asset server that the asset panel reported it works with.
class IAssetServerEndpoint : public IZqUnknown {
public:
    static constexpr ZqIID kIID{35975};

    virtual void SetEndpoint(const std::string& scheme, const std::string& host, int32_t port) = 0;
    [[nodiscard]] virtual std::string GetScheme() const = 0;
    [[nodiscard]] virtual std::string GetHost() const = 0;
    [[nodiscard]] virtual int32_t GetPort() const = 0;
};

/// On the session: three flags of the import options.
class IImportOptionsSetting : public IZqUnknown {
public:
    static constexpr ZqIID kIID{29449};

    virtual void SetFlags(bool showOptions, bool replaceSelected, bool applyGrid) = 0;
    [[nodiscard]] virtual bool GetShowOptions() const = 0;
    [[nodiscard]] virtual bool GetReplaceSelected() const = 0;
    [[nodiscard]] virtual bool GetApplyGrid() const = 0;
};

/// On the session: whether placed content is examined for structure.
class IPlacedStructurePreference : public IZqUnknown {
public:
    static constexpr ZqIID kIID{35972};

    [[nodiscard]] virtual bool GetExamineStructure() const = 0;
    virtual void SetExamineStructure(bool examine) = 0;
};

/// What an item's element of the structure is; the null reference for none.
struct XMLElementReference {
    UID element = kInvalidUID;
    friend bool operator==(const XMLElementReference&, const XMLElementReference&) = default;
};

/// A utility: the structure that page items carry, as elements of the document's structure tree.
class IXmlStructureUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{48925};

    using XMLReference = XMLElementReference;
    static constexpr XMLReference kNullReference{};

    [[nodiscard]] virtual bool CanCarryStructure(const UIDRef& item) const = 0;
    [[nodiscard]] virtual XMLReference GetXMLReference(const UIDRef& item) const = 0;
    /// Whether the item's content is structure already, which needs no element of its own.
    [[nodiscard]] virtual bool IsStructuredContent(const UIDRef& item) const = 0;
    /// Gives each item an element under `parent`, or under the document's root element for the null reference.
    virtual ErrorCode TagItems(const UIDList& items, const UIDRef& parent, int32_t position, int32_t options) = 0;
};

/// A utility: the spread under a point of a view.
class ISpreadAtPointUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{11323};

    /// `point` is in the view's pasteboard coordinates; an empty reference when the view shows no spread there.
    [[nodiscard]] virtual UIDRef QueryTargetSpread(const IZqUnknown* view, ZqPoint point) const = 0;
};

/// A utility: relinking page items to assets that the asset panel chose.
class IAssetRelinkUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{113423};

    /// Points the link, or every link of the resource when `link` is null, at the asset of `path`: an asset of the
    /// asset folder, or a cloud reference, whose copy here it takes.
    virtual ErrorCode RelinkToAsset(const std::string& path, const IZqUnknown* link, const IZqUnknown* resource) = 0;
    /// Goes on with the items still to relink: asks the asset panel for the first of them.
    virtual void ContinueRelink(const UIDList& targets, uint32_t flags) = 0;
    /// Goes on with the objects kept in the document that are still to relink, from where the user relinks: the
    /// cloud's picker, or a file of the computer once the user turned to it. `flags` as for ContinueRelink.
    virtual void RelinkEmbeddedTargets(const UIDList& targets, uint32_t flags, const std::string& request) = 0;
    /// As RelinkEmbeddedTargets, for linked items.
    virtual void RelinkLinkedTargets(const UIDList& targets, uint32_t flags, int32_t options,
                                     const std::string& request) = 0;
};
