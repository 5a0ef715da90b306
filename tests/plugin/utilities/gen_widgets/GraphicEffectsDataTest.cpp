/*
 * Checks the two lists of sample prompts, graphic and text, that one boss serves. The first test
 * pins chosen rows and reads them through both the single-row and the whole-list getters, so the
 * two ways cannot drift apart; the second walks both lists for a translation and a picture.
 */
#include "hostlib/base/Resources.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/utilities/gen_widgets/api/GenWidgetIds.h"
#include "plugin/utilities/gen_widgets/api/IGraphicEffectsData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GraphicEffectsDataTest : public testing::Test {
protected:
    ExecutionContext context;
    // Declared after the context, so it is created while the context stands and released before it
    // goes.
    InterfacePtr<IGraphicEffectsData> samples = CreateObject<IGraphicEffectsData>(kSampleEffectsWidgetBoss);
};

TEST_F(GraphicEffectsDataTest, BothListsHoldEighteenTranslatedPromptsWithTheirIdentifiers)
{
    ASSERT_TRUE(samples);
    struct Row {
        bool text;
        int32_t index;
        const char16_t* prompt;
        int32_t identifier;
    };
    // Index 17 is the last of 18, so both ends of both lists are pinned.
    for (const Row& row :
         {Row{false, 0, u"Granite", 7057}, Row{false, 1, u"Glass", 7056}, Row{false, 9, u"Cactus", 7052},
          Row{false, 17, u"Light", 7059}, Row{true, 0, u"Balloon", 7104}, Row{true, 9, u"Leather", 7005},
          Row{true, 17, u"Steel", 7103}}) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(samples->GetSampleCount(row.text), 18);
        EXPECT_EQ(samples->GetSamplePrompt(row.index, row.text).GetWideString(), row.prompt);
        EXPECT_EQ(samples->GetSampleIdentifier(row.index, row.text), row.identifier);
        EXPECT_EQ(samples->GetSamplePrompts(row.text).at(std::size_t(row.index)).GetWideString(), row.prompt);
        EXPECT_EQ(samples->GetSampleIdentifiers(row.text).at(std::size_t(row.index)), row.identifier);
    }
}

TEST_F(GraphicEffectsDataTest, EveryPromptHasATranslationAndAPicture)
{
    ASSERT_TRUE(samples);
    for (const bool text : {false, true}) {
        for (int32_t index = 0; index < samples->GetSampleCount(text); ++index) {
            const auto& prompt = samples->GetSamplePrompt(index, text).GetWideString();
            EXPECT_FALSE(prompt.starts_with(u"kSample")) << "untranslated at " << index;
            // The identifier names the picture: 7057 is looked up as icons/7057.svg.
            const auto picture = std::to_string(samples->GetSampleIdentifier(index, text)) + ".svg";
            EXPECT_TRUE(Resources::Find("gen_widgets", "icons/" + picture)) << picture;
        }
    }
}

} // namespace
