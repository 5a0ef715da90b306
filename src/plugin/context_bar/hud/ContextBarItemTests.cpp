/*
 * Sorts page items into picture frames, pictures nested in such frames and excluded items, and
 * reads the prompt stored with a generated image. A placed picture is known by its parent alone,
 * which must pass the frame test. An item with an invalid UID answers false in the yes-or-no
 * tests.
 */
#include "plugin/context_bar/hud/ContextBarItemTests.h"

#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/generative/IGeneratedImageData.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/object_model/Utils.h"

namespace ContextBarItemTests {

namespace {

bool IsItem(const UIDRef& item)
{
    return item.GetUID() != kInvalidUID;
}

// Without a database, a hierarchy or a parent this gives kInvalidUIDRef, which IsPictureFrame
// turns into false, so IsPlacedPicture needs no check of its own.
UIDRef ParentOf(const UIDRef& item)
{
    const InterfacePtr<IPageItemHierarchy> hierarchy(item);
    const UID parent = item.GetDataBase() && hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    return parent != kInvalidUID ? UIDRef(item.GetDataBase(), parent) : kInvalidUIDRef;
}

} // namespace

bool IsPictureFrame(const UIDRef& item)
{
    const Utils<IPageItemKindTests> kinds;
    return IsItem(item) && kinds && kinds->IsPictureFrame(item);
}

bool IsPlacedPicture(const UIDRef& item)
{
    // A document that keeps each picture in its frame's own content has no such child; one that places pictures as
    // page items of their own nests them in the frame.
    return IsItem(item) && IsPictureFrame(ParentOf(item));
}

bool IsExcluded(const UIDRef& item)
{
    const Utils<IPageItemKindTests> kinds;
    return IsItem(item) && kinds && kinds->IsExcluded(item);
}

UIDRef FrameOf(const UIDRef& item)
{
    return IsPlacedPicture(item) ? ParentOf(item) : item;
}

bool HasStoredGenerationPrompt(const UIDRef& item)
{
    // A placed picture answers false even if it carries a record; FrameOf gives the frame to ask
    // about instead.
    if (!IsItem(item) || IsPlacedPicture(item))
        return false;
    const InterfacePtr<IGeneratedImageData> data(item);
    return data && data->HasStoredPrompt();
}

std::optional<std::string> StoredGenerationPrompt(const UIDRef& item, std::string_view uri)
{
    const InterfacePtr<IGeneratedImageData> data(item);
    // No record or no stored prompt gives nullopt, not an empty string.
    return data && data->HasStoredPrompt() ? std::optional(data->GetStoredPrompt(uri)) : std::nullopt;
}

} // namespace ContextBarItemTests
