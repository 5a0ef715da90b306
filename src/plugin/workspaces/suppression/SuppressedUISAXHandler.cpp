/*
 * Turns the start tags of a suppressed-UI file into entries, one call to entries_ for each element
 * it recognizes. Elements are told apart by name alone, at whatever depth they stand, and unknown
 * names are passed over. A drag-drop, action, menu or dialog control without a usable key raises
 * an assertion and is left out, while the elements after it are still read.
 */
#include "plugin/workspaces/suppression/SuppressedUISAXHandler.h"

#include "hostlib/commands/ErrorUtils.h"
#include "platform/lumo/core/Assertions.h"

#include <charconv>
#include <cstdint>

namespace {

/// A missing or unreadable number reads as 0, as it does for every reader of these files.
std::uint32_t GetAttributeInt(const SAXAttributes& attributes, std::string_view name)
{
    const auto text = attributes.Get(name);
    if (!text)
        return 0;
    std::int64_t number = 0;
    const auto* end = text->data() + text->size();
    // The whole text must be a number: "12px" and " 12" read as 0. A value too large for 64 bits
    // leaves number untouched, so it is 0 as well.
    if (std::from_chars(text->data(), end, number).ptr != end)
        return 0;
    // Keeps the low 32 bits, so "-1" becomes 4294967295.
    return static_cast<std::uint32_t>(number);
}

std::string GetAttributeString(const SAXAttributes& attributes, std::string_view name, std::string_view fallback = {})
{
    return attributes.Get(name).value_or(std::string(fallback));
}

// Only the exact text "hide" means hiding. A missing attribute, "Hide" or any other word means
// disabling, and so do both fallbacks in use here, the empty one and "disable".
bool IsDisable(const SAXAttributes& attributes, std::string_view fallback = {})
{
    return GetAttributeString(attributes, "restrictionType", fallback) != "hide";
}

} // namespace

void SuppressedUISAXHandler::CheckRoot(std::string_view name)
{
    if (rootSeen_)
        return;
    // Set before the name is compared, so only the first element of the file is judged as its
    // root.
    rootSeen_ = true;
    // A wrong root only sets the global error code. Reading does not stop here, so entries below
    // such a root are still collected, and the error code is what tells the caller.
    if (name != "SuppressedUI")
        ErrorUtils::ZqSetGlobalErrorCode(kFailure);
}

void SuppressedUISAXHandler::StartElement(std::string_view name, const SAXAttributes& attributes)
{
    CheckRoot(name);

    if (name == "SuppressedWidget") {
        entries_.AddSuppressedWidget(WidgetID{GetAttributeInt(attributes, "widgetID")},
                                     WidgetID{GetAttributeInt(attributes, "ancestorWidgetID")},
                                     IsDisable(attributes, "disable"));
    } else if (name == "SuppressedDragDrop") {
        const WidgetID widget{GetAttributeInt(attributes, "widgetID")};
        if (widget == kInvalidWidgetID) {
            ASSERT_FAIL("SuppressedUI: SuppressedDragDrop Element has no or invalid widgteID attribute");
            return;
        }
        entries_.AddSuppressedDragDrop(widget, WidgetID{GetAttributeInt(attributes, "ancestorWidgetID")});
    } else if (name == "SuppressedAction") {
        const ActionID action{GetAttributeInt(attributes, "actionID")};
        if (action == kInvalidActionID) {
            ASSERT_FAIL("SuppressedUI: SuppressedAction Element has no or invalid actionID attribute");
            return;
        }
        entries_.AddSuppressedAction(action, IsDisable(attributes));
    } else if (name == "SuppressedMenu") {
        const auto menu = GetAttributeString(attributes, "menuName");
        if (menu.empty()) {
            ASSERT_FAIL("SuppressedUI: Suppressed Menu Element has no or invalid menuName attribute");
            return;
        }
        entries_.AddSuppressedMenu(ZqString::Literal(menu), IsDisable(attributes));
    } else if (name == "SuppressedPlatformDialogControl") {
        const auto identifier = GetAttributeString(attributes, "PlatformDialogControlIdentifier");
        if (identifier.empty()) {
            ASSERT_FAIL("SuppressedUI: Suppressed Platform Dialog Control Element has no or invalid "
                        "PlatformDialogControlIdentifier attribute");
            return;
        }
        entries_.AddSuppressedPlatformDialogControl(ZqString::Literal(identifier));
    }
}
