#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/presence/IPresenceRoster.h"
#include "hostlib/presence/IPresenceSelectionSink.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "plugin/app_bar/PresenceUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

/// The documents that selections were published for.
std::vector<const IDocument*>& Published()
{
    static std::vector<const IDocument*> published;
    return published;
}

class RecordingSink final : public CZqUnknown<IPresenceSelectionSink> {
public:
    using CZqUnknown::CZqUnknown;

    void SendSelection(const IDocument* document, const UIDList&) override { Published().push_back(document); }
};

class SharedDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString GetName() const override { return "Shared"; }
    void SetName(const ZqString&) override { }
    bool IsModified() const override { return false; }
};

/// A page item's place in its document: a group is one with children.
class ItemHierarchy final : public CZqUnknown<IPageItemHierarchy> {
public:
    using CZqUnknown::CZqUnknown;

    UID GetParentUID() const override { return kInvalidUID; }
    int32_t GetChildCount() const override { return static_cast<int32_t>(children_.size()); }
    UID GetChildUID(int32_t index) const override
    {
        return index >= 0 && index < GetChildCount() ? children_[static_cast<std::size_t>(index)] : kInvalidUID;
    }
    int32_t GetChildIndex(UID) const override { return -1; }
    void AddChild(UID child, int32_t) override { children_.push_back(child); }
    void RemoveChild(UID) override { }

private:
    std::vector<UID> children_;
};

constexpr auto kPageItemBoss = IdFromName<ClassID>("AppBarTestPageItemBoss");
const BossClass kPageItem{kPageItemBoss, {Implementation<ItemHierarchy>()}};

constexpr auto kSharedDocumentBoss = IdFromName<ClassID>("AppBarTestSharedDocumentBoss");
const BossClass kSharedDocument{kSharedDocumentBoss, {Implementation<SharedDocument>()}};

/// Shares every document, unless told that it shares none.
class TestRoster final : public CZqUnknown<IPresenceRoster> {
public:
    using CZqUnknown::CZqUnknown;

    static inline bool sharesAny = true;

    bool IsAvailable() const override { return true; }
    bool IsShared(const IDocument*) const override { return sharesAny; }
    ZqString GetCloudID(const IDocument*) const override { return {}; }
    void SendSelectionDelta(const ZqString&, const ZqString&, DeltaDone) override { }
    void SendEmptySelection(const IDocument*, DeltaDone) override { }
    void ResetSelection(const IDocument*) override { }
};

const AddIn kSink{kSessionBoss, {Implementation<RecordingSink>(), Implementation<TestRoster>()}};

TEST(PresenceSelection, ADocumentIsNeededToPublishTheSelection)
{
    Published().clear();
    ExecutionContext context;
    const auto dataBase = DBUtils::CreateDataBase({"TEST"});
    const InterfacePtr<IDocument> document{UIDRef(dataBase.get(), dataBase->NewUID(kSharedDocumentBoss))};
    ASSERT_TRUE(document);

    // A getter that names no document, while none is in front, sends nothing: there is no database to list in.
    EXPECT_FALSE(SendAppBarPresenceSelection([] { return static_cast<IDocument*>(nullptr); }));
    EXPECT_TRUE(Published().empty());

    // The document that the getter names has its selection, empty here, published.
    EXPECT_TRUE(SendAppBarPresenceSelection([&document] { return document.get(); }));
    ASSERT_EQ(Published().size(), 1u);
    EXPECT_EQ(Published().front(), document.get());

    EXPECT_THROW((void)SendAppBarPresenceSelection({}), std::bad_function_call);
    Published().clear();
}

TEST(PresenceSelection, TheSelectionOfADocumentSharedWithNobodyIsNotPublished)
{
    Published().clear();
    ExecutionContext context;
    TestRoster::sharesAny = false;
    const auto dataBase = DBUtils::CreateDataBase({"TEST"});
    const InterfacePtr<IDocument> document{UIDRef(dataBase.get(), dataBase->NewUID(kSharedDocumentBoss))};
    ASSERT_TRUE(document);

    EXPECT_FALSE(SendAppBarPresenceSelection([&document] { return document.get(); }));
    EXPECT_TRUE(Published().empty());
    TestRoster::sharesAny = true;
}

TEST(PresenceSelection, AGroupIsPublishedAsItsChildrenInTheirOrder)
{
    ExecutionContext context;
    const auto dataBase = DBUtils::CreateDataBase({"TEST"});
    const UID frame = dataBase->NewUID(kPageItemBoss);
    const UID group = dataBase->NewUID(kPageItemBoss);
    const UID back = dataBase->NewUID(kPageItemBoss);
    const UID front = dataBase->NewUID(kPageItemBoss);
    const UID other = dataBase->NewUID(kSharedDocumentBoss);
    {
        const InterfacePtr<IPageItemHierarchy> hierarchy{UIDRef(dataBase.get(), group)};
        ASSERT_TRUE(hierarchy);
        hierarchy->AddChild(back);
        hierarchy->AddChild(front);
    }
    const UIDList published = PresenceSelectionOf(UIDList(dataBase.get(), {frame, group, other}));
    EXPECT_EQ(published, UIDList(dataBase.get(), {frame, back, front, other}));
}

} // namespace
