/*
 * Runs the settling of context kinds through the bar's registered services, with test
 * implementations of the page item, link, selection and generative interfaces that answer from one
 * shared Items record. A test makes items in the fixture's database, marks them in that record and
 * calls Select(), which stores the context, resets the widget state and has the manager settle the
 * kind. The outcome is read from the returned kind, the kind written to the active context and the
 * manager's widget state. The record is reached through a global pointer, so the implementations
 * can answer only while a fixture is alive.
 */
#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/generative/IGeneratedImageData.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/support/StubCSBSelection.h"
#include "tests/support/StubSelectionManager.h"
#include "tests/support/StubZekGenAIUtils.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace ContextKinds;

/// The page items of one document: which is a picture frame, which holds which, which is left out of the layout,
/// whose record marks a stored prompt, which shows a generated image, and whose link's source is gone.
struct Items {
    std::shared_ptr<IDataBase> dataBase = DBUtils::CreateDataBase({"TEST"});
    std::map<UID, UID> parents;
    std::set<UID> pictureFrames, excluded, storedPrompt, generated, sourceMissing;
    // One answer for both questions about growing, room to expand and eligibility, and the same
    // for whichever item is asked about.
    bool expandable = false;
    /// What the front view's layout selection holds.
    std::vector<UID> selected;
};

// The classes below are created by the object model and get no reference to the test, so this
// pointer is their way to its data. The fixture sets and clears it.
Items* gItems = nullptr;

Items& TheItems()
{
    // Dereferenced without a check: calling this outside the fixture's lifetime would go through a
    // null pointer.
    return *gItems;
}

// The hierarchy and image data sit on the item's own object and are not told which item they
// serve, so they find its UID from themselves. The utility classes are handed a UIDRef instead.
UID UIDOf(const IZqUnknown* object)
{
    return GetUIDRef(object).GetUID();
}

// Models the way up only: an item with no entry in the parents map answers kInvalidUID, and no
// item reports children, not even one that is named there as a parent.
class TestHierarchy final : public CZqUnknown<IPageItemHierarchy> {
public:
    using CZqUnknown::CZqUnknown;
    UID GetParentUID() const override
    {
        const auto found = TheItems().parents.find(UIDOf(this));
        return found != TheItems().parents.end() ? found->second : kInvalidUID;
    }
    int32_t GetChildCount() const override { return 0; }
    UID GetChildUID(int32_t) const override { return kInvalidUID; }
    int32_t GetChildIndex(UID) const override { return -1; }
    void AddChild(UID, int32_t) override { }
    void RemoveChild(UID) override { }
};

class TestImageData final : public CZqUnknown<IGeneratedImageData> {
public:
    using CZqUnknown::CZqUnknown;
    // A record that keeps a prompt is one of generated pictures too.
    bool IsGenerated() const override
    {
        return TheItems().generated.contains(UIDOf(this)) || TheItems().storedPrompt.contains(UIDOf(this));
    }
    bool HasStoredPrompt() const override { return TheItems().storedPrompt.contains(UIDOf(this)); }
};

// No item counts as a text frame or an empty graphic frame here, so in the text frame rows below
// the kind comes from what Select() writes and not from these tests.
class TestKindTests final : public CZqUnknown<IPageItemKindTests> {
public:
    using CZqUnknown::CZqUnknown;
    bool IsExcluded(const UIDRef& item) const override { return TheItems().excluded.contains(item.GetUID()); }
    bool IsPictureFrame(const UIDRef& item) const override { return TheItems().pictureFrames.contains(item.GetUID()); }
    bool IsEmptyGraphicFrame(const UIDRef&) const override { return false; }
    bool IsTextFrame(const UIDRef&) const override { return false; }
};

// Items have no link, linked file or stored data; the one answer that varies is whether the source
// is gone.
class TestLinks final : public CZqUnknown<IItemLinkUtils> {
public:
    using CZqUnknown::CZqUnknown;
    UIDRef GetLink(const UIDRef&) const override { return {}; }
    UIDRef GetLinkResource(const UIDRef&) const override { return {}; }
    bool GetLinkedFile(const UIDRef&, TyFile&) const override { return false; }
    bool IsLinkSourceMissing(const UIDRef& item) const override
    {
        return TheItems().sourceMissing.contains(item.GetUID());
    }
    std::unique_ptr<IZqStream> QueryStoredDataStream(const UIDRef&) const override { return nullptr; }
    ErrorCode WriteEmbeddedData(const UIDRef&, const TyFile&) const override { return kFailure; }
};

/// Generative features offered; what an item is, the items above say.
class TestGenAI final : public StubZekGenAIUtils {
public:
    using StubZekGenAIUtils::StubZekGenAIUtils;
    bool IsGenAIRegionRestricted() const override { return false; }
    // Narrower than TestImageData::IsGenerated(): an item marked only in storedPrompt counts as
    // generated by its record, but not for this service.
    bool IsGenAIPageItem(const UIDRef& item) const override { return TheItems().generated.contains(item.GetUID()); }
    bool FrameHasAreaToExpand(const UIDRef&, bool) const override { return TheItems().expandable; }
    bool IsImageEligibleForGenAI(const UIDRef&) const override { return TheItems().expandable; }
};

/// The front view's layout selection: the items above that are selected.
class TestLayoutItems final : public CZqUnknown<ISelectionDataSuitePrivate> {
public:
    using CZqUnknown::CZqUnknown;
    ZqRect GetBounds(ZqRect& bounds, const IZqUnknown*) const override { return bounds = kEmptyRect; }
    // Built anew from the record at each call, so a change to the selected items shows at the next
    // question without any notification.
    void GetItems(UIDList& items) const override { items = UIDList(TheItems().dataBase.get(), TheItems().selected); }
};

constexpr auto kSelectionBoss = IdFromName<ClassID>("ContextBarKindFactsSelectionBoss");

class TestSelection final : public StubSelectionManager {
public:
    using StubSelectionManager::StubSelectionManager;
    InterfacePtr<ICSBSelection> QueryCSB(ClassID csb) const override
    {
        // The layout is the one concrete selection on offer; any other class asked for gets null.
        return csb == kLayoutCSBBoss ? CreateObject<ICSBSelection>(kLayoutCSBBoss) : nullptr;
    }
};

class TestContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;
    IZqUnknown* GetContextView() const override { return nullptr; }
    InterfacePtr<ISelectionManager> GetContextSelection() const override
    {
        // The selection manager is created on request and keeps nothing for the test; what is
        // selected lives in the Items record.
        return CreateObject<ISelectionManager>(kSelectionBoss);
    }
    ZqRect GetContextViewBounds() const override { return kEmptyRect; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};

// Both implementations sit on one class, so code that holds the concrete selection can reach the
// selected items from the same object. Nothing below refers to these constants by name:
// constructing them registers the classes.
const BossClass kLayoutCSBClass{kLayoutCSBBoss,
                                {Implementation<StubCSBSelection>(), Implementation<TestLayoutItems>()}};
const BossClass kSelectionClass{kSelectionBoss, {Implementation<TestSelection>()}};
const AddIn kSessionContext{kSessionBoss, {Implementation<TestContext>()}};

constexpr auto kItemBoss = IdFromName<ClassID>("ContextBarKindFactsItemBoss");
// Items carry just a hierarchy and an image record; what else is asked about them goes through the
// utilities added below.
const BossClass kItemClass{kItemBoss, {Implementation<TestHierarchy>(), Implementation<TestImageData>()}};
const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<TestKindTests>(), Implementation<TestLinks>(), Implementation<TestGenAI>()}};

class ContextBarKindFactsTest : public testing::Test {
protected:
    ContextBarKindFactsTest()
    {
        // Set before the session opens, so that an object made during opening already finds the
        // record.
        gItems = &items_;
        session_.Open(folder_ / "Session.tydb");
    }
    ~ContextBarKindFactsTest() override
    {
        // The items go before the session that made them.
        FromSession<IContextBarActiveContext>()->SetContext(0, 0, UIDList());
        // The context was emptied first because its list was built on this database. The global
        // pointer goes last, when the session is closed and can ask nothing more.
        items_.dataBase.reset();
        session_.Close();
        gItems = nullptr;
    }

    UID NewItem() { return items_.dataBase->NewUID(kItemBoss); }

    /// What the selection side does on a change, with the one item selected; answers the kind settled.
    ContextKind Select(ContextKind kind, UID item)
    {
        // The same list goes to the context and to the refresh, so both speak of the one item.
        const UIDList selected(items_.dataBase.get(), {item});
        FromSession<IContextBarActiveContext>()->SetContext(std::int32_t(kind), 0, selected);
        const Utils<IContextBarHUDPanelMgr> manager;
        // Back to the default before settling, so that a state read afterwards comes from this
        // refresh. Without it the 3 left by one Select() would still show after the next one that
        // sets no state.
        manager->SetWidgetState(kDefaultWidgetState);
        return manager->RefreshContextKind(selected);
    }

    static WidgetState State() { return Utils<IContextBarHUDPanelMgr>()->GetWidgetState(); }
    static ContextKind Written() { return ContextKind(FromSession<IContextBarActiveContext>()->GetContextKind()); }

    Items items_;
    // Declared before the session and so destroyed after it: the folder outlasts the file that the
    // session has open in it.
    TempFolder folder_;
    SessionOnFile session_;
};

TEST_F(ContextBarKindFactsTest, AGeneratedImageWithAStoredPromptIsOfferedItsExpansionsVariations)
{
    const UID frame = NewItem();
    items_.pictureFrames.insert(frame);
    items_.generated.insert(frame);
    items_.storedPrompt.insert(frame);
    // The items cannot grow here, as expandable is false, so kGenExpand comes from the stored
    // prompt and not from room around the image.
    EXPECT_EQ(Select(kGeneratedImage, frame), kGenExpand);
    EXPECT_EQ(Written(), kGenExpand);
    EXPECT_EQ(State(), 3u);

    // A generated image whose record keeps no prompt (a plain text-to-image one), that cannot grow and takes no
    // effect, keeps its kind.
    items_.storedPrompt.clear();
    EXPECT_EQ(Select(kGeneratedImage, frame), kGeneratedImage);
    EXPECT_EQ(State(), 3u);
}

TEST_F(ContextBarKindFactsTest, APicturePlacedInAFrameIsNeitherExpandedNorAskedForItsPrompt)
{
    const UID frame = NewItem();
    const UID picture = NewItem();
    items_.pictureFrames.insert(frame);
    // The picture has a stored prompt and may grow, the two facts that lead to kGenExpand
    // elsewhere in this file. It keeps its kind because it lies in a picture frame and is none
    // itself.
    items_.parents[picture] = frame;
    items_.storedPrompt.insert(picture);
    items_.expandable = true;
    EXPECT_EQ(Select(kGeneratedImage, picture), kGeneratedImage);
    EXPECT_EQ(State(), 3u);
    // The frame itself can grow.
    EXPECT_EQ(Select(kGeneratedImage, frame), kGenExpand);
    // Expansion offered for room leaves the default state, while the same kind reached through a
    // stored prompt, as in the test above, comes with state 3.
    EXPECT_EQ(State(), kDefaultWidgetState);
}

TEST_F(ContextBarKindFactsTest, ItemsLeftOutOfTheLayoutAndStaleGeneratedImagesSettleAsTheirTestsSay)
{
    // One item serves all rows; what changes from row to row is the sets it belongs to.
    const UID item = NewItem();
    struct Case {
        const char* what;
        ContextKind written;
        bool excluded;
        bool generated;
        bool sourceMissing;
        ContextKind settled;
    };
    // The last two rows differ only in the source: a graphic that is generated becomes
    // kGeneratedImage, and with its source gone the same item settles as a plain kGraphic.
    const Case cases[] = {
        {"a graphic left out", kGraphic, true, false, false, kNothing},
        {"an unsettled graphic left out", kGraphicUnsettled, true, false, false, kNothing},
        {"a text frame left out", kTextFrame, true, false, false, kNothing},
        {"a text frame", kTextFrame, false, false, false, kTextFrame},
        {"a generated image", kGraphic, false, true, false, kGeneratedImage},
        {"a generated image whose source is gone", kGraphic, false, true, true, kGraphic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each row, or the marks of an earlier row would still hold for the shared
        // item.
        items_.excluded.clear();
        items_.generated.clear();
        items_.sourceMissing.clear();
        if (c.excluded)
            items_.excluded.insert(item);
        if (c.generated)
            items_.generated.insert(item);
        if (c.sourceMissing)
            items_.sourceMissing.insert(item);
        EXPECT_EQ(Select(c.written, item), c.settled);
        // The returned kind alone is not enough: the settled kind must also stand in the active
        // context, where Select() had put the unsettled one.
        EXPECT_EQ(Written(), c.settled);
    }
}

TEST_F(ContextBarKindFactsTest, TheOptionsMenuRatesAGeneratedImageOnlyWhileItsVariationsAreShown)
{
    namespace Actions = ContextBarActions;
    ApplicationMenus application;
    // The actions do nothing when performed; they have to exist because the test reads back which
    // of them the menu shows.
    for (const ActionID action : {Actions::kOpenGenAIPanel, Actions::kGuidelines, Actions::kLikeVariation,
                                  Actions::kDislikeVariation, Actions::kReportVariation, Actions::kHide, Actions::kPin})
        application.actions.AddAction({.id = action, .name = u"Item", .perform = [] {}});
    const UID frame = NewItem();
    items_.pictureFrames.insert(frame);
    items_.generated.insert(frame);
    // Select() is not used in this test and the menu update takes no list, so the item is found
    // through the front view's layout selection.
    items_.selected = {frame};
    const Utils<IContextBarHUDPanelMgr> manager;
    // Sets kind and state afresh for each call, so the calls do not depend on their order, and
    // returns the actions in the order shown, which the comparisons below check too.
    const auto menuFor = [&](WidgetState state, bool full) {
        FromSession<IContextBarActiveContext>()->SetContextKind(std::int32_t(kGeneratedImage));
        manager->SetWidgetState(state);
        manager->UpdateOptionsMenu(full);
        std::vector<ActionID> shown;
        for (const auto& item : application.menus.ShowMenu(kContextBarOptionsMenu))
            shown.push_back(item.action);
        return shown;
    };
    const std::vector<ActionID> rated{Actions::kOpenGenAIPanel,
                                      Actions::kGuidelines,
                                      Actions::kLikeVariation,
                                      Actions::kDislikeVariation,
                                      Actions::kReportVariation,
                                      Actions::kHide,
                                      Actions::kPin};
    const std::vector<ActionID> unrated{Actions::kOpenGenAIPanel, Actions::kGuidelines, Actions::kHide, Actions::kPin};
    const std::vector<ActionID> brief{Actions::kOpenGenAIPanel, Actions::kHide, Actions::kPin};
    // The full menu has seven entries in state 3 and loses the three ratings in state 1. The short
    // menu has three entries even in state 3, as it drops the guidelines as well.
    EXPECT_EQ(menuFor(3, true), rated);
    EXPECT_EQ(menuFor(1, true), unrated);
    EXPECT_EQ(menuFor(3, false), brief);
    // An image that the generative service did not make is not rated.
    items_.generated.clear();
    EXPECT_EQ(menuFor(3, true), unrated);
    items_.selected.clear();
}

} // namespace
