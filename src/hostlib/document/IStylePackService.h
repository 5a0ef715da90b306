#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/document/IStyleLists.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// On the session: the style packs, named sets of a document's styles that the style-pack panel lists and applies.
/// Each pack has an id, given when it is made, a name, and the names of the styles that it was made of; the panel
/// speaks of packs by their ids.
class IStylePackService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{51838};

    /// Brings the list of packs up to date with the front document, before the panel reads it.
    virtual void PrepareStylePacks() = 0;
    /// `query` "list" answers every pack as a JSON array of {"id", "name", "styles"}; a pack's id answers that pack's
    /// object; anything else answers the empty text.
    virtual void GetStylePackText(const std::string& query, std::string& answer) const = 0;
    /// Whether the pack of that id exists; `answer` receives its name, or is emptied.
    virtual bool QueryStylePack(const std::string& id, std::string& answer) const = 0;
    /// A new pack of the styles of the given objects' document, named "Style Pack N" after the packs there are.
    virtual void NewStylePack(const UIDList& objects) = 0;
    /// `edit` is {"id": ID, "name": NAME}: renames that pack. Anything else changes nothing.
    virtual void EditStylePack(const std::string& edit) = 0;
    virtual void DeleteStylePack(const std::string& id) = 0;
    /// Told of a style that was added or changed: when packs hold a style of that kind and name, the style-packs panel
    /// hears that they changed, and the answer is true.
    virtual bool CheckStyleChange(const StyleEntry& style) = 0;
};
