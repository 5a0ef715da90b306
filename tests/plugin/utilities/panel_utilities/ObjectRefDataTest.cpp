/*
 * Writes an object reference to a stream, reads it into a second boss and checks the bytes, the
 * IDs and the object made from them. ReadBack() does the round trip and keeps the bytes for the
 * test to compare.
 */
#include "plugin/utilities/panel_utilities/api/IObjectRefData.h"

#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/plug_ins/IPlugInList.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/widgets/IControlView.h"
#include "plugin/feedback/document/api/MissingPlugInsIds.h"
#include "tests/plugin/panels/PanelMgrFixture.h"

namespace {

class ObjectRefDataTest : public PanelMgrTest {
protected:
    InterfacePtr<IControllingUnknown> NewReference()
    {
        return dataBase_->Instantiate(dataBase_->NewUID(kObjectRefBoss));
    }

    /// The reference written out and read into another boss.
    InterfacePtr<IObjectRefData> ReadBack(PluginID plugin, std::uint32_t type, ResourceID resource)
    {
        const auto written = NewReference();
        InterfacePtr<IObjectRefData>(written)->SetReference(plugin, type, resource);
        MemoryWriteStream out;
        EXPECT_TRUE(written->ReadWrite(IObjectRefData::kIID, out));
        bytes_ = out.GetBytes();
        // A fresh boss, so the IDs found in it can come from the stream alone.
        const auto read = NewReference();
        MemoryReadStream in(bytes_);
        EXPECT_TRUE(read->ReadWrite(IObjectRefData::kIID, in));
        return InterfacePtr<IObjectRefData>(read);
    }

    std::string bytes_;
};

TEST_F(ObjectRefDataTest, KeepsTheIdsInTheirOrderAndMakesTheObjectAgain)
{
    // The reference names its plug-in by ID, so the plug-in must be listed before GetObject() can
    // make the view.
    FromSession<IPlugInList>()->AddPlugIn({kFrontisPluginID, "Frontis.qmod", ""});
    const auto read = ReadBack(kFrontisPluginID, IObjectRefData::kViewResourceType, kMissingConversionsView);
    ASSERT_TRUE(read);

    const std::uint32_t plugin = 91137, type = 0x56494557, resource = 157;
    std::string expected;
    // The expected stream is plug-in, type and resource as three 4-byte values in memory order, 12
    // bytes with nothing before or between them. A change of order would break this comparison.
    for (const std::uint32_t value : {plugin, type, resource})
        expected.append(reinterpret_cast<const char*>(&value), sizeof value);
    EXPECT_EQ(bytes_, expected);
    EXPECT_EQ(read->GetPluginID(), kFrontisPluginID);
    EXPECT_EQ(read->GetResourceType(), IObjectRefData::kViewResourceType);
    EXPECT_EQ(read->GetResourceID(), kMissingConversionsView);
    EXPECT_TRUE(InterfacePtr<IControlView>(read->GetObject()));
}

TEST_F(ObjectRefDataTest, AReferenceToAPlugInThatIsNotLoadedMakesNoObject)
{
    // Reading does not depend on the plug-in: ID 4242 survives the round trip, and it is
    // GetObject() that comes back empty.
    const auto read = ReadBack(PluginID{4242}, IObjectRefData::kViewResourceType, kMissingConversionsView);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetPluginID(), PluginID{4242});
    EXPECT_FALSE(read->GetObject());
}

} // namespace
