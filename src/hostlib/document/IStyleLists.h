#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/document/TextStyle.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <vector>

/// A named style of a workspace: a look that text or frames take by name.
struct StyleEntry {
    enum class Kind : std::int32_t { kParagraph, kCharacter, kObject };

    Kind kind = Kind::kParagraph;
    ZqString name;
    TextStyle look;

    bool operator==(const StyleEntry&) const = default;
};

/// Under this protocol a workspace's subject tells its lazy observers which paragraph and character styles were
/// added, changed or deleted, as a `ListLazyNotificationData<UID>`; of its object styles, under
/// `IStyleEntryData::kIID`. After an undo or redo they hear without data.
inline constexpr ZqIID kStyleListProtocol{51724};

/// On a style's boss, in the database of its workspace: what the style is.
class IStyleEntryData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{51726};

    [[nodiscard]] virtual const StyleEntry& GetValue() const = 0;
    /// Call inside a command, so that it is undone with it; `StyleListCommands` does.
    virtual void SetValue(const StyleEntry& value) = 0;
};

/// On a workspace, the session's or a document's: its styles, each kind in the order in which they were made.
class IStyleLists : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IStyleLists");

    [[nodiscard]] virtual std::vector<UID> GetStyles(StyleEntry::Kind kind) const = 0;
    /// The style of that kind and name; `kInvalidUID` for none.
    [[nodiscard]] virtual UID FindStyle(StyleEntry::Kind kind, const ZqString& name) const = 0;

    // Inside a command, as `SetValue`.
    virtual void AddStyle(StyleEntry::Kind kind, UID style) = 0;
    virtual void RemoveStyle(StyleEntry::Kind kind, UID style) = 0;
};

/// On a document: the workspace in its database that keeps the document's styles. Null for a document that has
/// none, which the host gives it as it opens.
class IDocumentWorkspace : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IDocumentWorkspace");

    [[nodiscard]] virtual UIDRef GetWorkspaceRef() const = 0;
};

/// The protocol under which a workspace announces changes of styles of that kind.
[[nodiscard]] constexpr ZqIID StyleListProtocolOf(StyleEntry::Kind kind)
{
    return kind == StyleEntry::Kind::kObject ? IStyleEntryData::kIID : kStyleListProtocol;
}
