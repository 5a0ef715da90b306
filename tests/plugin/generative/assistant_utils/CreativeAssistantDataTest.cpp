/*
 * Sets a text on one boss, saves it to a memory stream and loads it into a second boss, to check
 * that accents and quotes survive the round trip.
 */
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/streams/MemoryStreams.h"
#include "plugin/generative/api/ICreativeAssistantData.h"

#include <gtest/gtest.h>

TEST(CreativeAssistantDataTest, HoldsOneTextAndSavesIt)
{
    const ExecutionContext context;
    const auto written = CreateBoss(kCreativeAssistantDataBoss);
    const InterfacePtr<ICreativeAssistantData> data(written);
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->HasValue());
    EXPECT_EQ(data->GetValue(), "");
    data->SetValue("Résumé \"draft\"");
    EXPECT_TRUE(data->HasValue());

    MemoryWriteStream out;
    ASSERT_TRUE(written->ReadWrite(ICreativeAssistantData::kIID, out));
    const std::string bytes = out.GetBytes();
    // A new boss, so its text can only come from the saved bytes.
    const auto read = CreateBoss(kCreativeAssistantDataBoss);
    MemoryReadStream in(bytes);
    // The same call saves or loads, depending on the stream it gets.
    ASSERT_TRUE(read->ReadWrite(ICreativeAssistantData::kIID, in));
    EXPECT_EQ(InterfacePtr<ICreativeAssistantData>(read)->GetValue(), "Résumé \"draft\"");
}
