/*
 * Checks that a panel pointer finds its panel through the database, so that what one object writes
 * another can read back. A panel without a UID is refused, since there would be nothing to write.
 */
#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/widgets/panels/IPanelPtr.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

const auto kPanelHolderBoss = IdFromName<ClassID>("PanelHolderBoss");
const BossClass kPanelHolder{kPanelHolderBoss, {kPanelPtrImpl}};

TEST_F(PanelMgrTest, APanelPointerNamesItsPanelFromOneSessionToTheNext)
{
    const auto panel = MakePanel(10);
    const InterfacePtr<IPanelPtr> held(dataBase_->Instantiate(dataBase_->NewUID(kPanelHolderBoss)).get());
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->IsValid());
    held->SetPanel(panel.get());
    EXPECT_EQ(held->QueryPanel().get(), panel.get());

    MemoryWriteStream written;
    ASSERT_TRUE(InterfacePtr<IControllingUnknown>(held)->ReadWrite(IPanelPtr::kIID, written));
    // A new object that was never given the panel, so its answer can come only from the bytes
    // read. It is in the same database as the panel, where the stored UID has its meaning.
    const InterfacePtr<IPanelPtr> restored(dataBase_->Instantiate(dataBase_->NewUID(kPanelHolderBoss)).get());
    MemoryReadStream read(written.GetBytes());
    ASSERT_TRUE(InterfacePtr<IControllingUnknown>(restored)->ReadWrite(IPanelPtr::kIID, read));
    EXPECT_EQ(restored->QueryPanel().get(), panel.get()) << "in the database of the boss that keeps it";

    // Null is a valid argument that empties the pointer.
    held->SetPanel(nullptr);
    EXPECT_FALSE(held->IsValid());
    EXPECT_FALSE(held->QueryPanel());
}

TEST_F(PanelMgrTest, APanelPointerRefusesAPanelThatLivesInNoDatabase)
{
    // Made outside the database, unlike the panels of MakePanel, so it has no UID to store.
    const auto loose = CreateObject<IControlView>(kTestPanelBoss);
    const InterfacePtr<IPanelPtr> held(dataBase_->Instantiate(dataBase_->NewUID(kPanelHolderBoss)).get());
    const ExpectedAssertions expected{"PanelPtr::SetPanel - invalid UID, must be persistent"};
    held->SetPanel(loose.get());
    EXPECT_FALSE(held->IsValid());
}

} // namespace
