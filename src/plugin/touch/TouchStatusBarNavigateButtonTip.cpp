/*
 * Builds the tool tip of a navigation button from two facts: whether the front layout view shows a
 * master spread, and whether the document's pages run right to left. The widget's own ID tells
 * which of the two buttons is asking, so one implementation serves both.
 */
#include "plugin/touch/TouchStatusBarNavigateButtonTip.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageList.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/WidgetIds.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/touch/TouchStatusBarObserver.h"

REGISTER_IMPLEMENTATION(TouchStatusBarNavigateButtonTip, kTouchStatusBarNavigateButtonTipImpl);
const BossClass kTouchNavigateButtonBossClass{
    kTouchNavigateButtonBoss, kTriStateButtonWidgetBoss, {kTouchStatusBarNavigateButtonTipImpl}};

ZqString TouchStatusBarNavigateButtonTip::GetTipText(ZqPoint) const
{
    const Utils<FrontDocumentUtils> layout;
    const IZqUnknown* view = layout ? layout->GetFrontView() : nullptr;
    const InterfacePtr<ILayoutViewData> data(view);
    IDataBase* dataBase = data ? data->GetDataBase() : nullptr;
    // A database is found only through a view that layout returned, so layout can be used below
    // without another test. With no database the tip is empty.
    if (!dataBase)
        return {};
    const UIDRef document(dataBase, dataBase->GetRootUID());
    const InterfacePtr<IMasterSpreadList> masters(document);
    const bool master = layout->GetCurrentMasterSpread(view, masters.get()) != kInvalidUID;
    // The host's layout views show pages one view mode only: a tip speaks of spreads only on master spreads.
    const char* what = master ? "Master Spread" : "Page";
    const Utils<IDocumentPageUtils> pages;
    // Any non-zero direction runs the pages right to left, as the buttons take it.
    const bool reversed = pages && pages->GetPageDirection(document) != 0;

    const InterfacePtr<IControlView> widget(this);
    const WidgetID id = widget ? widget->GetWidgetID() : WidgetID{0};
    bool next = false;
    // The words follow the reading direction, not the button: in a reversed document the previous
    // button reads "Next Page" and the next button "Previous Page".
    if (id == TouchStatusBarObserver::kPreviousButton) {
        next = reversed;
    } else if (id == TouchStatusBarObserver::kNextButton) {
        next = !reversed;
    } else {
        ASSERT_FAIL("TouchStatusBarNavigateButtonTip::GetTipText, Unknown widget id.");
        return {};
    }
    return ZqString::Literal(std::string(next ? "Next " : "Previous ") + what);
}
