/*
 * Checks how scripts reach panels: a query by name, index or type gives a script proxy, and the
 * proxy is turned back into its panel or found to be invalid. The context passed along carries the
 * script's version, which decides how strictly names are compared.
 */
#include "plugin/utilities/panel_utilities/api/IPalettePanelScriptUtils.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

// The two versions lie on either side of the change in name matching: {3, 9} compares spaces
// exactly, {4, 1} also accepts a plain space for a non-breaking one.
constexpr ScriptRequestContext kOlderScript{{3, 9}};
constexpr ScriptRequestContext kNewerScript{{4, 1}};

class PalettePanelScriptUtilsTest : public PanelMgrTest {
protected:
    /// Panels 10 "&Swatches", 20 "Text Wrap" (its space non-breaking) and 30 "Layers...".
    void SetUp() override
    {
        // The order of adoption gives the script indices 0, 1 and 2. The scripting names lack the
        // menu marks, so "&Swatches" is found as "Swatches" and "Layers..." reads "Layers".
        Adopt(10, PaletteRefType::kTabPanelContainer, "&Swatches");
        Adopt(20, PaletteRefType::kTabPanelContainer, "Text\u00A0Wrap");
        Adopt(30, PaletteRefType::kTabPanelContainer, "Layers...");
    }

    [[nodiscard]] static ZqString NameOf(IScript* script)
    {
        // The name lies on the proxy's own boss, behind another interface; a null script or one
        // without a name gives an empty string.
        const InterfacePtr<IStringValue> name(script);
        return name ? name->Get() : ZqString{};
    }

    ApplicationMenus menus_;
    Utils<IPalettePanelScriptUtils> utils_;
};

TEST_F(PalettePanelScriptUtilsTest, FindsPanelsByTheirScriptingNamesIndicesAndType)
{
    ASSERT_TRUE(utils_);
    const auto swatches = utils_->QueryPanelScriptByName(kNewerScript, ZqString::Literal("Swatches"));
    ASSERT_TRUE(swatches);
    EXPECT_TRUE(swatches->IsObjectType(c_Panel, kNewerScript));
    EXPECT_EQ(utils_->QueryPanelForScript(kNewerScript, swatches.get()).get(),
              Manager().GetPanelFromWidgetID(WidgetID{10}));

    const auto third = utils_->QueryPanelScriptByIndex(kNewerScript, 2);
    EXPECT_EQ(NameOf(third.get()), ZqString::Literal("Layers"));
    // A query by type answers with the first panel, index 0.
    EXPECT_EQ(NameOf(utils_->QueryPanelScriptByType(kNewerScript, c_Panel).get()), ZqString::Literal("Swatches"));

    EXPECT_FALSE(utils_->QueryPanelScriptByName(kNewerScript, ZqString::Literal("Pages")));
    // Three panels end at index 2, so 3 is the first index past the end.
    EXPECT_FALSE(utils_->QueryPanelScriptByIndex(kNewerScript, 3));
    EXPECT_FALSE(utils_->QueryPanelScriptByIndex(kNewerScript, -1));
    EXPECT_FALSE(utils_->QueryPanelScriptByType(kNewerScript, ScriptID{0x54455354}));
}

TEST_F(PalettePanelScriptUtilsTest, OnlyNewerScriptsFindANonBreakingSpaceWrittenPlain)
{
    const ZqString plain = ZqString::Literal("Text Wrap");
    EXPECT_FALSE(utils_->QueryPanelScriptByName(kOlderScript, plain));
    const auto found = utils_->QueryPanelScriptByName(kNewerScript, plain);
    ASSERT_TRUE(found);
    // The proxy keeps the name as it was asked for.
    EXPECT_EQ(utils_->GetPanelNameFromScript(kNewerScript, found.get()), plain);
    // Although the proxy holds the name with a plain space, it must still lead to panel 20, whose
    // title has the non-breaking one.
    EXPECT_EQ(utils_->QueryPanelForScript(kNewerScript, found.get()).get(),
              Manager().GetPanelFromWidgetID(WidgetID{20}));
    EXPECT_TRUE(utils_->QueryPanelScriptByName(kOlderScript, ZqString::Literal(u"Text\u00A0Wrap")));
}

TEST_F(PalettePanelScriptUtilsTest, AProxyOfAPanelThatWentNamesNothing)
{
    const auto swatches = utils_->QueryPanelScriptByName(kNewerScript, ZqString::Literal("Swatches"));
    // Valid before the panel goes, so the failure below is due to its destruction.
    ASSERT_TRUE(utils_->IsValidPanelScript(kNewerScript, swatches.get()));
    Manager().DestroyPanel(GetUIDRef(Manager().GetPanelFromWidgetID(WidgetID{10})).GetUID());
    EXPECT_FALSE(utils_->IsValidPanelScript(kNewerScript, swatches.get()));
    EXPECT_FALSE(utils_->QueryPanelForScript(kNewerScript, swatches.get()));
}

TEST_F(PalettePanelScriptUtilsTest, AScriptObjectOfAnotherTypeIsReported)
{
    const auto other = CreateObject<IScript>(kPanelScriptBoss);
    other->Initialize(ScriptID{0x54455354}, nullptr);
    // The same text stands twice because both calls below report it, once for each.
    const ExpectedAssertions expected{"IsObjectType( ScriptID( c_Panel ), context )",
                                      "IsObjectType( ScriptID( c_Panel ), context )"};
    EXPECT_FALSE(utils_->QueryPanelForScript(kNewerScript, other.get()));
    EXPECT_FALSE(utils_->IsValidPanelScript(kNewerScript, other.get()));
}

} // namespace
