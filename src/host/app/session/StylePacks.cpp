// The session's style packs: named packs that the style-pack panel makes, renames, lists and deletes. They last for
// the session. A pack remembers the styles of the document that it was made from, and the panel hears when one of them
// is added or redefined.
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IStylePackService.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "platform/fenlab/serialize/Json.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;

constexpr std::string_view kStylePacksPanel = "com.corvane.tessary.stylepackspanel";

using StyleName = std::pair<StyleEntry::Kind, ZqString>;

/// The styles of the workspace of the document whose database holds `objects`.
std::vector<StyleName> StylesOfDocument(const UIDList& objects)
{
    IDataBase* dataBase = objects.GetDataBase();
    const InterfacePtr<IDocumentWorkspace> document(dataBase ? UIDRef(dataBase, dataBase->GetRootUID()) : UIDRef());
    const InterfacePtr<IStyleLists> lists(document ? document->GetWorkspaceRef() : UIDRef());
    std::vector<StyleName> names;
    if (!lists)
        return names;
    for (const auto kind : {StyleEntry::Kind::kParagraph, StyleEntry::Kind::kCharacter, StyleEntry::Kind::kObject}) {
        for (const UID style : lists->GetStyles(kind)) {
            if (const InterfacePtr<IStyleEntryData> entry(UIDRef(dataBase, style)); entry)
                names.emplace_back(kind, entry->GetValue().name);
        }
    }
    return names;
}

class StylePacks final : public CZqUnknown<IStylePackService> {
public:
    using CZqUnknown::CZqUnknown;

    // The packs are the session's own; nothing is out of date to bring in.
    void PrepareStylePacks() override { }

    void GetStylePackText(const std::string& query, std::string& answer) const override
    {
        answer.clear();
        if (query == "list") {
            JsonValue list;
            auto& items = list.MakeArray();
            for (const auto& [id, pack] : packs_)
                items.push_back(Object(id, pack));
            answer = fenlab::serialize::JsonEncode(list);
            return;
        }
        if (const auto found = packs_.find(query); found != packs_.end())
            answer = fenlab::serialize::JsonEncode(Object(found->first, found->second));
    }

    bool QueryStylePack(const std::string& id, std::string& answer) const override
    {
        const auto found = packs_.find(id);
        answer = found != packs_.end() ? found->second.name : std::string();
        return found != packs_.end();
    }

    void NewStylePack(const UIDList& objects) override
    {
        const std::string id = "pack-" + std::to_string(++made_);
        packs_[id] = {"Style Pack " + std::to_string(packs_.size() + 1), StylesOfDocument(objects)};
    }

    void EditStylePack(const std::string& edit) override
    {
        JsonValue value;
        std::istringstream stream(edit);
        std::string error;
        if (!fenlab::serialize::JsonDecode(value, stream, error, 500, 0, false) || value.GetType() != JsonType::kMap)
            return;
        const auto& members = value.GetMap();
        const auto id = members.find("id");
        const auto name = members.find("name");
        if (id == members.end() || name == members.end() || id->second.GetType() != JsonType::kString
            || name->second.GetType() != JsonType::kString || name->second.GetString().empty())
            return;
        if (const auto found = packs_.find(id->second.GetString()); found != packs_.end())
            found->second.name = name->second.GetString();
    }

    void DeleteStylePack(const std::string& id) override { packs_.erase(id); }

    bool CheckStyleChange(const StyleEntry& style) override
    {
        JsonValue changed;
        auto& holders = changed.MakeArray();
        const StyleName name{style.kind, style.name};
        for (const auto& [id, pack] : packs_) {
            if (std::ranges::find(pack.styles, name) == pack.styles.end())
                continue;
            JsonValue holder;
            holder["id"] = id;
            holder["name"] = pack.name;
            holders.push_back(std::move(holder));
        }
        if (holders.empty())
            return false;
        // The panel is told whom it concerns, so that it need not ask back.
        if (const auto controller = FromApplication<IZekController>()) {
            JsonValue payload;
            payload["packs"] = std::move(changed);
            payload["style"] = style.name.GetUTF8String();
            controller->DispatchExtensionEvent(kStylePacksPanel, "stylePackChanged",
                                               fenlab::serialize::JsonEncode(payload));
        }
        return true;
    }

private:
    struct Pack {
        std::string name;
        std::vector<StyleName> styles;
    };

    static JsonValue Object(const std::string& id, const Pack& pack)
    {
        JsonValue object;
        object["id"] = id;
        object["name"] = pack.name;
        object["styles"] = static_cast<std::int64_t>(pack.styles.size());
        return object;
    }

    std::map<std::string, Pack> packs_;
    int made_ = 0;
};

const AddIn kOnSession{kSessionBoss, {Implementation<StylePacks>()}};

} // namespace
