#include "host/selection/LayoutSelection.h"

#include "host/documents/DocumentModel.h"
#include "host/selection/LayoutSelectionIds.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"

#include <algorithm>

REGISTER_IMPLEMENTATION(LayoutSelection, kLayoutSelectionImpl);

namespace {

/// The selection before and after one command.
class LayoutSelectionCookie final : public IInvalCookie {
public:
    LayoutSelectionCookie(LayoutSelection& selection, std::vector<UID> before, std::vector<UID> after)
        : selection_(selection)
        , before_(std::move(before))
        , after_(std::move(after))
    {
    }

    void AfterUndo() override { selection_.Restore(before_); }
    void AfterRedo() override { selection_.Restore(after_); }

private:
    LayoutSelection& selection_;
    std::vector<UID> before_;
    std::vector<UID> after_;
};

} // namespace

LayoutSelection::~LayoutSelection()
{
    DetachFromDataBase();
}

void LayoutSelection::DetachFromDataBase()
{
    // The database may have closed first, and taken the recorded steps with it.
    if (DBUtils::IsOpen(dataBase_))
        DBUtils::DetachInvalHandler(dataBase_, this);
    dataBase_ = nullptr;
    before_.reset();
}

void LayoutSelection::SetDataBase(IDataBase* dataBase)
{
    DetachFromDataBase();
    items_.clear();
    dataBase_ = dataBase;
    if (dataBase_ && dataBase_->GetUndoSupport() != IDataBase::kNoUndoSupport)
        DBUtils::AttachInvalHandler(dataBase_, this);
}

void LayoutSelection::Select(const UIDList& items, Mode mode)
{
    std::vector<UID> selected = mode == Mode::kAdd ? items_ : std::vector<UID>();
    for (int32_t i = 0; i < items.Length(); ++i) {
        if (std::ranges::find(selected, items.At(i)) == selected.end())
            selected.push_back(items.At(i));
    }
    Change(std::move(selected));
}

IDataBase* LayoutSelection::OpenDataBase() const
{
    return DBUtils::IsOpen(dataBase_) ? dataBase_ : nullptr;
}

void LayoutSelection::SelectAllItems()
{
    if (!OpenDataBase())
        return;
    std::vector<UID> all;
    const UIDRef spread = DocumentModel::FirstSpread(*dataBase_);
    const InterfacePtr<IPageItemHierarchy> layers(spread);
    for (int32_t l = 0; layers && l < layers->GetChildCount(); ++l) {
        const InterfacePtr<IPageItemHierarchy> layer(UIDRef(dataBase_, layers->GetChildUID(l)));
        for (int32_t i = 0; layer && i < layer->GetChildCount(); ++i)
            all.push_back(layer->GetChildUID(i));
    }
    Change(std::move(all));
}

void LayoutSelection::Clear()
{
    Change({});
}

UIDList LayoutSelection::GetItems() const
{
    IDataBase* dataBase = OpenDataBase();
    UIDList items(dataBase);
    for (const UID item : items_) {
        if (dataBase && dataBase->IsValidUID(item))
            items.Append(item);
    }
    return items;
}

bool LayoutSelection::IsSelected(UID item) const
{
    IDataBase* dataBase = OpenDataBase();
    return std::ranges::find(items_, item) != items_.end() && dataBase && dataBase->IsValidUID(item);
}

void LayoutSelection::Change(std::vector<UID> items)
{
    if (items == items_)
        return;
    if (!before_ && DBUtils::StartCollectingInvals(dataBase_, this))
        before_ = items_;
    items_ = std::move(items);
    Announce();
}

void LayoutSelection::Restore(const std::vector<UID>& items)
{
    if (items == items_)
        return;
    items_ = items;
    Announce();
}

std::unique_ptr<IInvalCookie> LayoutSelection::EndCollectingInvals()
{
    if (!before_)
        return nullptr;
    auto cookie = std::make_unique<LayoutSelectionCookie>(*this, std::move(*before_), items_);
    before_.reset();
    return cookie;
}

void LayoutSelection::Announce()
{
    SelectionMessage changed(SelectionMessage::Type::kSelectionChanged);
    InternalSelectionMessage message(InternalSelectionMessage::Type::kSelectionChanged, kInvalidIID, &changed,
                                     kLayoutCSBBoss);
    BroadcastChange(this, kLayoutCSBBoss, kInternalSelectionProtocol, &message);
}
