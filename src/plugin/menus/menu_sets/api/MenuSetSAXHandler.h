#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/xml/SAXContentHandler.h"

#include <cstdint>

class IMenuCustomizationData;

/// Reads a `menu-set` element into a set, from a menu-set file or from inside a workspace file:
///
///     <menu-set platform="win" file-version="1" application-version="21.4" build-number="44" name="Mine"
///               is-preset="false">
///         <hidden-submenu-list><hidden-submenu><path value="Main:&amp;Edit"/></hidden-submenu></hidden-submenu-list>
///         <hidden-menuitem-list><hidden-menuitem><action-id value="0x101"/></hidden-menuitem></hidden-menuitem-list>
///         <colored-submenu-list>
///             <colored-submenu><path value="Main:&amp;File"/><color-index value="2"/></colored-submenu>
///         </colored-submenu-list>
///         <colored-menuitem-list>...</colored-menuitem-list>
///     </menu-set>
///
/// A `file-version` other than "1" rejects the parse with the global error `kMenuSetVersionError`, and a name that
/// is not a single file name reads as none, so that the set keeps its own.
class MenuSetSAXHandler final : public SAXContentHandler {
public:
    explicit MenuSetSAXHandler(IMenuCustomizationData& receiver)
        : receiver_(receiver)
    {
    }

    void StartElement(std::string_view name, const SAXAttributes& attributes) override;
    void EndElement(std::string_view name) override;

    /// Whether the document had a `menu-set` element.
    [[nodiscard]] bool SawMenuSet() const { return sawMenuSet_; }
    [[nodiscard]] bool IsWrongVersion() const { return wrongVersion_; }
    /// Whether the element named the set, and the receiver took that name.
    [[nodiscard]] bool TookName() const { return tookName_; }

private:
    void StartMenuSet(const SAXAttributes& attributes);

    IMenuCustomizationData& receiver_;
    ActionID action_{};
    ZqString path_;
    std::int32_t color_ = -1;
    bool sawMenuSet_ = false;
    bool wrongVersion_ = false;
    bool tookName_ = false;
};
