// Fills a drop-down of a document's pages: each page by its number, then each master spread by its name.
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageList.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IDropDownStrings.h"

#include <string>

namespace {

// Fills two lists that match by position: the row at an index shows the object at the same index
// of the UID list. Each AddString therefore needs its Append, in the same order.
class PageListFiller final : public CZqUnknown<IPageListFiller> {
public:
    using CZqUnknown::CZqUnknown;

    void Fill(const UIDRef& document) override
    {
        const InterfacePtr<IDropDownStrings> strings(this);
        const InterfacePtr<IObjectListValue> objects(this);
        if (!strings || !objects)
            return;
        // Filling again starts over instead of adding to the old rows.
        strings->Clear();
        UIDList listed(document.GetDataBase());
        const InterfacePtr<IPageList> pages(document);
        // A document without a page list simply adds no rows. Index 0 shows as "1".
        for (int32_t i = 0; pages && i < pages->GetPageCount(); ++i) {
            strings->AddString(ZqString::Literal(std::to_string(i + 1)), -1, false);
            listed.Append(pages->GetNthPageUID(i));
        }
        const InterfacePtr<IMasterSpreadList> masters(document);
        // Masters follow the pages: after three pages, at rows 0 to 2, the first master is at row
        // 3.
        for (int32_t i = 0; masters && i < masters->GetMasterSpreadCount(); ++i) {
            const UID master = masters->GetNthMasterSpreadUID(i);
            const InterfacePtr<IStringValue> name(UIDRef(document.GetDataBase(), master));
            // A master without a name interface still gets a row, an empty one, to keep the two
            // lists aligned.
            strings->AddString(name ? name->Get() : ZqString(), -1, false);
            listed.Append(master);
        }
        objects->Set(std::move(listed));
    }
};

const AddIn kOnPageListDropDown{kPageListDropDownWidgetBoss, {Implementation<PageListFiller>()}};

} // namespace
