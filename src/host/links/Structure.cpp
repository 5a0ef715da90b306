// The structure that placed items carry: each tagged item has an element of the document's structure, listed in the
// order the items were tagged.
#include "host/documents/DocumentBosses.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/links/IAssetImport.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/streams/IZqStream.h"

#include <vector>

namespace {

inline constexpr auto kXMLElementBoss = IdFromName<ClassID>("XMLElementBoss");

/// On a frame: its element of the structure, none until it is tagged.
class IItemElement : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IItemElement");

    [[nodiscard]] virtual UID GetElement() const = 0;
    virtual void SetElement(UID element) = 0;
};

class ItemElement final : public CZqUnknown<IItemElement> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] UID GetElement() const override { return element_; }
    void SetElement(UID element) override
    {
        PreDirty();
        element_ = element;
    }
    void ReadWrite(IZqStream& stream) { stream.Xfer(element_); }

private:
    UID element_ = kInvalidUID;
};

/// On an element: the item that it stands for and the element it belongs under, none for the root.
class IElementTarget : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IElementTarget");

    virtual void Set(UID item, UID parent) = 0;
};

class ElementTarget final : public CZqUnknown<IElementTarget> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(UID item, UID parent) override
    {
        PreDirty();
        item_ = item;
        parent_ = parent;
    }
    void ReadWrite(IZqStream& stream) { stream.Xfer(item_, parent_); }

private:
    UID item_ = kInvalidUID;
    UID parent_ = kInvalidUID;
};

/// Frames carry structure; what a frame shows, a picture or plain text, is never structure of its own here.
class XmlStructureUtils final : public CZqUnknown<IXmlStructureUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool CanCarryStructure(const UIDRef& item) const override
    {
        return InterfacePtr<IItemElement>(item) && InterfacePtr<IFrameContent>(item);
    }
    [[nodiscard]] XMLReference GetXMLReference(const UIDRef& item) const override
    {
        const InterfacePtr<IItemElement> element(item);
        return element ? XMLReference{element->GetElement()} : kNullReference;
    }
    [[nodiscard]] bool IsStructuredContent(const UIDRef& /*item*/) const override { return false; }

    ErrorCode TagItems(const UIDList& items, const UIDRef& parent, int32_t /*position*/, int32_t /*options*/) override
    {
        IDataBase* dataBase = items.GetDataBase();
        if (!dataBase)
            return kFailure;
        CmdUtils::AbortableSequence sequence(ZqString::Literal("Tag"));
        for (const UID item : items) {
            const InterfacePtr<IItemElement> element(UIDRef(dataBase, item));
            if (!element || element->GetElement() != kInvalidUID)
                return kFailure;
            const UID tag = dataBase->NewUID(kXMLElementBoss);
            if (const InterfacePtr<IElementTarget> target(UIDRef(dataBase, tag)); target)
                target->Set(item, parent.GetUID());
            element->SetElement(tag);
        }
        sequence.End();
        return kSuccess;
    }
};

const BossClass kXMLElement{kXMLElementBoss, {Implementation<ElementTarget>()}};
const AddIn kOnFrame{kFrameBoss, {Implementation<ItemElement>()}};
const AddIn kOnUtils{kUtilsBoss, {Implementation<XmlStructureUtils>()}};

} // namespace
