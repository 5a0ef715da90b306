// The session's style packs: named packs that the style-pack panel makes, renames, lists and deletes. They last for
// the session.
#include "hostlib/document/IStylePackService.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "platform/fenlab/serialize/Json.h"

#include <map>
#include <sstream>

namespace {

using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;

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
        packs_[id] = {"Style Pack " + std::to_string(packs_.size() + 1), static_cast<std::size_t>(objects.Length())};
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

private:
    struct Pack {
        std::string name;
        /// How many of the document's objects it was made from.
        std::size_t styles = 0;
    };

    static JsonValue Object(const std::string& id, const Pack& pack)
    {
        JsonValue object;
        object["id"] = id;
        object["name"] = pack.name;
        object["styles"] = static_cast<std::int64_t>(pack.styles);
        return object;
    }

    std::map<std::string, Pack> packs_;
    int made_ = 0;
};

const AddIn kOnSession{kSessionBoss, {Implementation<StylePacks>()}};

} // namespace
