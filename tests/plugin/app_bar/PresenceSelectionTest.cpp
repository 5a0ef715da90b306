#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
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

    void PublishSelection(const IDocument* document, const UIDList&) override { Published().push_back(document); }
};

class SharedDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString GetName() const override { return "Shared"; }
    void SetName(const ZqString&) override { }
    bool IsModified() const override { return false; }
};

constexpr auto kSharedDocumentBoss = IdFromName<ClassID>("AppBarTestSharedDocumentBoss");
const BossClass kSharedDocument{kSharedDocumentBoss, {Implementation<SharedDocument>()}};
const AddIn kSink{kSessionBoss, {Implementation<RecordingSink>()}};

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

} // namespace
