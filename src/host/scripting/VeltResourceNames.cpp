/*
 * Publishes fixed lists of dialog words and sample pictures as a table of names, and turns a
 * location from that table back into a translated text or a file. A name's first id is its index
 * in its list, and its second id tells the texts from the pictures. Both lookups rely on this
 * pairing, so the table and the lookups must keep to the same lists.
 */
#include "host/scripting/VeltResourceNames.h"

#include "hostlib/base/Resources.h"
#include "hostlib/base/ZqString.h"

#include <array>
#include <string_view>

namespace {

struct Text {
    const char* name;
    const char* key;
};
constexpr std::array kTexts{
    Text{"OK", "$$$/Dialog/OK"},         Text{"Cancel", "$$$/Dialog/Cancel"}, Text{"Yes", "$$$/Dialog/Yes"},
    Text{"No", "$$$/Dialog/No"},         Text{"Open", "$$$/Dialog/Open"},     Text{"Save", "$$$/Dialog/Save"},
    Text{"Delete", "$$$/Dialog/Delete"},
};

struct Picture {
    const char* name;
    const char* owner;
    const char* file;
};
constexpr std::array kPictures{
    Picture{"harbour", "samples", "harbour.png"},
};

/// The table's arrays, each ended by a null name, built once from the lists above.
struct HostTable {
    // A name's place in its list is its id: "Cancel" becomes first id 1 with second id kText,
    // "harbour" first id 0 with kPicture.
    HostTable()
    {
        for (std::size_t i = 0; i < kTexts.size(); ++i) {
            names.push_back(kTexts[i].name);
            texts.push_back({kTexts[i].name, std::int32_t(i), VeltResourceNames::kText});
        }
        for (std::size_t i = 0; i < kPictures.size(); ++i) {
            names.push_back(kPictures[i].name);
            pictures.push_back({kPictures[i].name, std::int32_t(i), VeltResourceNames::kPicture});
        }
        names.push_back(nullptr);
        texts.push_back({nullptr, 0, 0});
        pictures.push_back({nullptr, 0, 0});
        // The pointers are taken last, because a further push_back could move a vector's storage
        // and leave them dangling. They point into this object's vectors, so the object must
        // outlive the use of the table.
        table = {VeltResourceNames::kHostHandle, names.data(), pictures.data(), texts.data()};
    }

    std::vector<const char*> names;
    std::vector<Velt::ResourceIdEntry> texts;
    std::vector<Velt::ResourceIdEntry> pictures;
    Velt::ResourceTable table{};
};

const HostTable& hostTable()
{
    // A function's static is built on first use and stays until the program ends, as the service
    // keeps using the table by pointer.
    static const HostTable table;
    return table;
}

} // namespace

VeltResourceNames::VeltResourceNames()
    : ResourceNameService(&hostTable().table)
{
}

bool VeltResourceNames::loadText(const Velt::ResourceLocation& location, JqCore::String& outText)
{
    // A location of another table, a picture's id or an index outside the list is refused, and
    // outText stays as it was. With seven texts, the valid first ids are 0 to 6.
    if (location.handle != kHostHandle || location.secondId != kText || location.firstId < 0
        || std::size_t(location.firstId) >= kTexts.size())
        return false;
    const ZqString text = ZqString::Key(std::string_view(kTexts[std::size_t(location.firstId)].key)).Translated();
    outText = JqCore::String(std::u16string(text.GetWideString().begin(), text.GetWideString().end()));
    return true;
}

std::optional<TyFile> VeltResourceNames::pictureFile(const Velt::ResourceLocation& location)
{
    // The same checks as for texts, against the list of pictures.
    if (location.handle != kHostHandle || location.secondId != kPicture || location.firstId < 0
        || std::size_t(location.firstId) >= kPictures.size())
        return std::nullopt;
    const Picture& picture = kPictures[std::size_t(location.firstId)];
    return Resources::Find(picture.owner, picture.file);
}
