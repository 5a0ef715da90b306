/*
 * Checks the preferences facade, whose setters run commands and whose getters read back what is in
 * force. The tests compare the facade with the workspace beneath it and with the announcements
 * heard, and cover the cases where the two differ: values that are snapped or clamped, a toolbox
 * command that is skipped, and an app bar whose reported state depends on the product. The host's
 * drag preferences go through the same facade but are undone and stored by commands of their own.
 */
#include "hostlib/document/IDragDrawingPreferences.h"
#include "plugin/workspaces/preferences/PreferenceIDs.h"
#include "tests/plugin/workspaces/preferences/PreferencesFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace {

using Facade::IUserInterfacePreferencesFacade;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(PreferencesTest, TheFacadeReadsWhatItsCommandsWrite)
{
    const auto facade = TheFacade();
    ASSERT_TRUE(facade);
    // Pairs each setter with its getter as member pointers, so a setter wired to another setting
    // fails its own row.
    const struct {
        ErrorCode (IUserInterfacePreferencesFacade::*set)(bool);
        bool (IUserInterfacePreferencesFacade::*get)();
    } flags[] = {
        {&IUserInterfacePreferencesFacade::SetAutoShow, &IUserInterfacePreferencesFacade::GetAutoShow},
        {&IUserInterfacePreferencesFacade::SetThumbnails, &IUserInterfacePreferencesFacade::GetThumbnails},
        {&IUserInterfacePreferencesFacade::SetShowLiveCorners, &IUserInterfacePreferencesFacade::GetShowLiveCorners},
        {&IUserInterfacePreferencesFacade::SetScrollAllWindows, &IUserInterfacePreferencesFacade::GetScrollAllWindows},
        {&IUserInterfacePreferencesFacade::SetNBXStart, &IUserInterfacePreferencesFacade::GetNBXStart},
        {&IUserInterfacePreferencesFacade::SetPanelTabHeight, &IUserInterfacePreferencesFacade::GetPanelTabHeight},
    };
    for (const auto& [set, get] : flags) {
        // Flips the current value instead of writing a fixed one, so the check holds whatever the
        // default is.
        const bool flipped = !(facade.get()->*get)();
        EXPECT_EQ((facade.get()->*set)(flipped), kSuccess);
        EXPECT_EQ((facade.get()->*get)(), flipped);
    }

    EXPECT_EQ(facade->SetCustomMonitorResolution(110.0), kSuccess);
    EXPECT_DOUBLE_EQ(facade->GetCustomMonitorResolution(), 110.0);
    EXPECT_EQ(facade->SetPasteboardColor(0), kSuccess);
    EXPECT_EQ(facade->GetPasteboardColor(), 0);
    EXPECT_EQ(facade->SetUIBrightness(0.7), kSuccess);
    EXPECT_DOUBLE_EQ(facade->GetUIBrightness(), 0.51);
    // An out-of-range brightness still returns kSuccess. The command's data refuses 1.5 and keeps
    // its default, so the level goes from 0.51 to 0.5 and is not left as it was.
    EXPECT_EQ(facade->SetUIBrightness(1.5), kSuccess);
    EXPECT_DOUBLE_EQ(facade->GetUIBrightness(), 0.5);
    {
        const ExpectedAssertions expected{"numOfOpenRecentFilesToDisplay"};
        EXPECT_EQ(facade->SetOpenRecent(100), kSuccess);
    }
    EXPECT_EQ(facade->GetOpenRecent(), 30);
}

// Two setters make two undo steps, taken back one at a time: the first Undo restores the greeking
// and leaves the host choice at 0. The facade is held in an inner block so that it is released
// before the session restarts.
TEST_F(PreferencesTest, TheHostsDragPreferencesChangeThroughTheirOwnUndoableCommands)
{
    {
        const auto facade = TheFacade();
        EXPECT_EQ(facade->SetHostChoicePreference(0), kSuccess);
        EXPECT_EQ(facade->SetGreekingPreference(IGreekingPreference::kGreekImagesAndText), kSuccess);
        EXPECT_EQ(facade->GetHostChoicePreference(), 0);
        EXPECT_EQ(facade->GetGreekingPreference(), IGreekingPreference::kGreekImagesAndText);

        Undo();
        EXPECT_EQ(facade->GetGreekingPreference(), IGreekingPreference::kGreekImages);
        EXPECT_EQ(facade->GetHostChoicePreference(), 0);
        Undo();
        EXPECT_EQ(facade->GetHostChoicePreference(), IDragDelayPreference::kDelayed);
        EXPECT_EQ(facade->SetGreekingPreference(IGreekingPreference::kNoGreeking), kSuccess);
    }
    Restart();
    EXPECT_EQ(TheFacade()->GetGreekingPreference(), IGreekingPreference::kNoGreeking);
}

// The toolbox is already 1, so setting 1 runs no command and nothing is heard. Setting the drawers
// to true also repeats the default, yet its command runs and is announced. Callers can therefore
// not rely on an announcement after SetToolbox.
TEST_F(PreferencesTest, TheToolboxCommandRunsOnlyForANewToolboxButDrawersAlways)
{
    Listen();
    const auto facade = TheFacade();
    EXPECT_EQ(facade->SetToolbox(1), kSuccess);
    EXPECT_THAT(changes_.heard, IsEmpty());
    EXPECT_EQ(facade->SetDrawers(true), kSuccess);
    EXPECT_EQ(facade->SetToolbox(0), kSuccess);
    EXPECT_THAT(changes_.Changes(), ElementsAre(PrefsCmd::kDrawers, PrefsCmd::kToolbox));
    EXPECT_EQ(Workspace()->GetToolbox(), 0);
}

TEST_F(PreferencesTest, TheAppBarCanBeHiddenOnlyInTheProductsThatOfferIt)
{
    // The locale is global, so it is saved here and put back at the end for the tests that follow.
    const ZqLocaleId saved = WLocaleSetting::GetLocale();
    const struct {
        ProductFeatureSet product;
        bool readsStored;
    } cases[] = {
        {ProductFeatureSet::kTessary, false},
        {ProductFeatureSet::kQuirel, true},
        {ProductFeatureSet::kAllProducts, true},
    };
    const auto facade = TheFacade();
    // Only a stored workspace can hold a hidden bar; the setter keeps it as read.
    for (const auto& [product, readsStored] : cases) {
        // The record has to be read as this product, because reading it as either of the other two
        // would turn the hidden bar back on. The product under test is set only afterwards, when
        // the facade is asked.
        WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kQuirel, UILanguage::kEnglishUS));
        MemoryWriteStream written;
        InterfacePtr<IControllingUnknown>(Workspace())->ReadWrite(IUserInterfacePreferences::kIID, written);
        std::string bytes = written.GetBytes();
        bytes[24] = 0; // field 10, after three int32 and six bool16
        MemoryReadStream stream(bytes);
        InterfacePtr<IControllingUnknown>(Workspace())->ReadWrite(IUserInterfacePreferences::kIID, stream);
        ASSERT_FALSE(Workspace()->GetShowAppBar());

        WLocaleSetting::SetLocale(ZqLocaleId::Of(product, UILanguage::kEnglishUS));
        // With false stored, a product that reads the stored value reports false; the remaining
        // one reports true whatever is stored.
        EXPECT_EQ(facade->GetShowAppBar(), !readsStored) << static_cast<int>(product);
    }
    WLocaleSetting::SetLocale(saved);
}

} // namespace
