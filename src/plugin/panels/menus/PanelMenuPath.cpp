/*
 * Splits menu paths at ":" after dropping one trailing colon, so "A:B" and "A:B:" give the same
 * count, parent and last component.
 */
#include "plugin/panels/menus/PanelMenuPath.h"

namespace PanelMenuPath {

namespace {

// Removes a single colon at most: "A::" becomes "A:", which still counts as two components, the
// second one empty.
ZqString WithoutTrailingColon(ZqString path)
{
    if (path.EndsWith(ZqString::Literal(":")))
        path.Remove(path.WCharLength() - 1);
    return path;
}

} // namespace

std::int32_t CountComponents(const ZqString& path)
{
    const ZqString trimmed = WithoutTrailingColon(path);
    if (trimmed.IsEmpty())
        return 0;
    // One more than the colons left: "Main:&Window:TypeSubmenu:" has two after trimming, hence
    // three components.
    std::int32_t count = 1;
    for (std::int32_t at = trimmed.IndexOfWChar(u':'); at != ZqString::kNotFound;
         at = trimmed.IndexOfWChar(u':', at + 1))
        ++count;
    return count;
}

ZqString Parent(const ZqString& path)
{
    const ZqString trimmed = WithoutTrailingColon(path);
    const std::int32_t colon = trimmed.LastIndexOfWChar(u':');
    if (colon == ZqString::kNotFound)
        return {};
    return trimmed.Substring(0, colon);
}

ZqString LastComponent(const ZqString& path)
{
    const ZqString trimmed = WithoutTrailingColon(path);
    const std::int32_t colon = trimmed.LastIndexOfWChar(u':');
    return colon == ZqString::kNotFound ? trimmed : trimmed.Substring(colon + 1);
}

} // namespace PanelMenuPath
