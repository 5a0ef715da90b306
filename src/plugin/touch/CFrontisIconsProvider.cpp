#include "plugin/touch/CFrontisIconsProvider.h"

#include "platform/lumo/core/Unicode.h"
#include "plugin/touch/TouchResources.h"

CFrontisIconsProvider& CFrontisIconsProvider::Get()
{
    static CFrontisIconsProvider provider;
    return provider;
}

void CFrontisIconsProvider::GetBinary(const std::u16string& name, const std::u16string& type,
                                      std::vector<std::uint8_t>& bytes)
{
    std::u16string file = name;
    if (type == u"png")
        file += u".png";
    else if (type == u"svg")
        file += u".svg";
    const std::string fileName = lumocore::ToUTF8(file);
    // A double-size picture is asked for first, wherever there may be one: most icons have none, which is no fault.
    if (name.ends_with(u"@2x") && !HasTouchResource(fileName))
        return;
    ReadTouchResource(bytes, fileName);
}

bool CFrontisIconsProvider::HandlesResourceType(const std::u16string& type) const
{
    return type == u"png" || type == u"svg";
}
