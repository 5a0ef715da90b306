/*
 * Numbers a document's pages across its spreads, keeps its master spreads and page direction, and
 * leads from a page back to its spread. The page order is not stored but gathered from the spreads
 * at each question, so it follows edits without being told. The way back uses the parent that
 * SetSpread records, which the registered utility reads through the page's hierarchy.
 */
#include "host/documents/DocumentPages.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"

#include <algorithm>

void PageHierarchy::SetSpread(UID spread)
{
    // PreDirty comes before the field changes, as in the other setters here; keep that order.
    PreDirty();
    spread_ = spread;
}

std::vector<UID> DocumentPages::Pages() const
{
    std::vector<UID> pages;
    IDataBase* dataBase = ::GetDataBase(this);
    const InterfacePtr<IDocumentSpreads> spreads(this);
    if (!dataBase || !spreads)
        return pages;
    for (int32_t i = 0; i < spreads->GetSpreadCount(); ++i) {
        const InterfacePtr<ISpreadContents> contents(UIDRef(dataBase, spreads->GetNthSpreadUID(i)));
        if (!contents)
            continue;
        // Pages without an object take no number, so those after them move down by one.
        for (const UID page : contents->GetPageUIDs())
            if (page != kInvalidUID)
                pages.push_back(page);
    }
    return pages;
}

UID DocumentPages::GetNthPageUID(int32_t index) const
{
    // Each call walks all the spreads, so a loop over page indices repeats that walk every time.
    const auto pages = Pages();
    return index >= 0 && index < static_cast<int32_t>(pages.size()) ? pages[static_cast<size_t>(index)] : kInvalidUID;
}

int32_t DocumentPages::GetPageIndex(UID page) const
{
    if (page == kInvalidUID)
        return -1;
    const auto pages = Pages();
    const auto found = std::find(pages.begin(), pages.end(), page);
    return found == pages.end() ? -1 : static_cast<int32_t>(found - pages.begin());
}

void DocumentPages::SetPageDirection(int32_t direction)
{
    PreDirty();
    direction_ = direction;
}

UID MasterSpreadList::GetNthMasterSpreadUID(int32_t index) const
{
    return index >= 0 && index < GetMasterSpreadCount() ? masters_[static_cast<size_t>(index)] : kInvalidUID;
}

int32_t MasterSpreadList::GetMasterSpreadIndex(UID spread) const
{
    const auto found = std::find(masters_.begin(), masters_.end(), spread);
    return found == masters_.end() ? -1 : static_cast<int32_t>(found - masters_.begin());
}

void MasterSpreadList::AppendMasterSpread(UID spread)
{
    PreDirty();
    // Duplicates are not looked for here, but IsWellFormed refuses a document that lists a spread
    // twice.
    masters_.push_back(spread);
}

namespace {

class DocumentPageUtils final : public CZqUnknown<IDocumentPageUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t GetPageDirection(const UIDRef& document) const override
    {
        const InterfacePtr<IPageList> pages(document);
        return pages ? pages->GetPageDirection() : 0;
    }
    [[nodiscard]] UID GetSpreadOfPage(const UIDRef& page) const override
    {
        // Frames and groups have a parent too, so without the class test a layer or group could be
        // answered as a spread.
        if (!page.GetDataBase() || page.GetDataBase()->GetClass(page.GetUID()) != kPageBoss)
            return kInvalidUID;
        const InterfacePtr<IPageItemHierarchy> hierarchy(page);
        return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    }
    [[nodiscard]] bool IsMasterPage(const UIDRef& page) const override
    {
        const UID spread = GetSpreadOfPage(page);
        // What counts is whether the spread's object carries IMasterSpreadMark, not whether
        // MasterSpreadList holds it.
        return spread != kInvalidUID && InterfacePtr<IMasterSpreadMark>(UIDRef(page.GetDataBase(), spread));
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<DocumentPageUtils>()}};

} // namespace
