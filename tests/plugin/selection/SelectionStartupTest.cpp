#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/generative/api/IZekGenAIUtils.h"
#include "tests/support/StubZekGenAIUtils.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// How often each service was started and stopped.
std::map<ZqIID, std::pair<int, int>>& Runs()
{
    static std::map<ZqIID, std::pair<int, int>> runs;
    return runs;
}

template <ZqIID kService>
class TestService final : public CZqUnknown<ISelectionSessionService> {
public:
    using CZqUnknown::CZqUnknown;

    void Start() override { ++Runs()[kService].first; }
    void Stop() override { ++Runs()[kService].second; }
};

class GenAI final : public StubZekGenAIUtils {
public:
    using StubZekGenAIUtils::StubZekGenAIUtils;

    [[nodiscard]] bool IsGenAIRegionRestricted() const override { return restricted; }

    static inline bool restricted = false;
};

template <ZqIID kService>
InterfaceEntry ServiceRow()
{
    return Implementation<TestService<kService>>(kService);
}

const AddIn kServices{kSessionBoss,
                      {ServiceRow<kSessionSelectionServiceIID>(), ServiceRow<kUsageSelectionObserverIID>(),
                       ServiceRow<kContextBarSelectionObserverIID>(), ServiceRow<kGenAIPanelSelectionObserverIID>(),
                       ServiceRow<kPresenceSelectionObserverIID>(), ServiceRow<kMediaPanelSelectionObserverIID>(),
                       ServiceRow<kAuxiliarySelectionServiceIID>()}};
const AddIn kWorkspaceService{kSessionWorkspaceBoss, {ServiceRow<kWorkspaceSelectionServiceIID>()}};
const AddIn kGenAI{kUtilsBoss, {Implementation<GenAI>()}};

constexpr ActionID kShare{149003};
constexpr ActionID kGenerateImage{149006};
constexpr ActionID kAssistant{149104};
constexpr ActionID kHelpItems[] = {ActionID{38662}, ActionID{38663}, ActionID{38664}};
constexpr ActionID kWindowItem{148997};
constexpr ActionID kPreferences{39173};

class SelectionStartupTest : public testing::Test {
protected:
    SelectionStartupTest()
    {
        Runs().clear();
        GenAI::restricted = false;
        for (const auto& [action, path] :
             std::initializer_list<std::pair<ActionID, const char*>>{{kShare, "Main:&File"},
                                                                     {kAssistant, "Main:&File"},
                                                                     {kHelpItems[0], "Main:&Help"},
                                                                     {kHelpItems[1], "Main:&Help:-"},
                                                                     {kHelpItems[2], "Main:&Help"},
                                                                     {kWindowItem, "Main:&Window"},
                                                                     {kPreferences, "Main:&Edit:Preferences"}}) {
            application_.actions.AddAction({.id = action, .name = u"&Item", .perform = [] {}, .area = "Test"});
            application_.menus.AddMenuItem(action, path, 1);
        }
        // Offered, as the bar's menu component offers it, but in no menu yet.
        application_.actions.AddAction(
            {.id = kGenerateImage, .name = u"Generate Image", .perform = [] {}, .area = "Test"});
    }
    ~SelectionStartupTest() override
    {
        WLocaleSetting::SetLocale(locale_);
        context_.ReleaseObjects();
    }

    void Run(uint16_t featureSet)
    {
        WLocaleSetting::SetLocale({featureSet, UILanguage::kAny});
        service_->Startup();
        started_ = Runs();
        service_->Shutdown();
    }

    std::vector<ActionID> Items(const std::string& path)
    {
        std::vector<ActionID> actions;
        for (const auto& item : application_.menus.ShowMenu(path))
            if (item.kind == ShownMenuItem::Kind::kAction)
                actions.push_back(item.action);
        return actions;
    }

    int Started(ZqIID service) { return started_[service].first; }
    int Stopped(ZqIID service) { return Runs()[service].second; }

    ZqLocaleId locale_ = WLocaleSetting::GetLocale();
    ExecutionContext context_;
    ApplicationMenus application_;
    InterfacePtr<IStartupShutdownService> service_ =
        CreateObject<IStartupShutdownService>(IdFromName<ClassID>("SelectionStartupShutdownBoss"));
    std::map<ZqIID, std::pair<int, int>> started_;
};

TEST_F(SelectionStartupTest, FeatureSetAPutsBackItsItemsAndRunsItsServices)
{
    Run(0x0100);
    EXPECT_THAT(Items("Main:&File"), ElementsAre(kShare));
    EXPECT_THAT(Items("Main:&Help"), testing::IsSupersetOf({kHelpItems[0], kHelpItems[2]}));
    EXPECT_THAT(Items("RtMouseLayout"), ElementsAre(kGenerateImage));
    EXPECT_THAT(Items("Main:&Window"), ElementsAre(kWindowItem));
    EXPECT_THAT(Items("Main:&Edit:Preferences"), ElementsAre(kPreferences));
    for (const ZqIID service :
         {kWorkspaceSelectionServiceIID, kSessionSelectionServiceIID, kContextBarSelectionObserverIID,
          kGenAIPanelSelectionObserverIID, kMediaPanelSelectionObserverIID, kPresenceSelectionObserverIID,
          kAuxiliarySelectionServiceIID, kUsageSelectionObserverIID}) {
        EXPECT_EQ(Started(service), 1) << ToNumber(service);
        EXPECT_EQ(Stopped(service), 1) << ToNumber(service);
    }
}

TEST_F(SelectionStartupTest, FeatureSetBPutsNothingBackAndTakesOutPreferences)
{
    Run(0x0200);
    EXPECT_THAT(Items("Main:&File"), IsEmpty());
    EXPECT_THAT(Items("RtMouseLayout"), IsEmpty());
    EXPECT_THAT(Items("Main:&Window"), IsEmpty());
    EXPECT_THAT(Items("Main:&Edit:Preferences"), IsEmpty());
    for (const ZqIID service :
         {kContextBarSelectionObserverIID, kGenAIPanelSelectionObserverIID, kMediaPanelSelectionObserverIID}) {
        EXPECT_EQ(Started(service), 0) << ToNumber(service);
        EXPECT_EQ(Stopped(service), 0) << ToNumber(service);
    }
    EXPECT_EQ(Started(kPresenceSelectionObserverIID), 1);
}

TEST_F(SelectionStartupTest, BothFeatureSetsApplyToTheCodeForAll)
{
    Run(0xFF00);
    EXPECT_THAT(Items("Main:&File"), ElementsAre(kShare));
    EXPECT_THAT(Items("Main:&Edit:Preferences"), IsEmpty());
}

TEST_F(SelectionStartupTest, RestrictedGenerativeFeaturesKeepTheirItemsOutAndTheContextBarObserverRunning)
{
    GenAI::restricted = true;
    Run(0x0100);
    EXPECT_THAT(Items("Main:&File"), IsEmpty());
    EXPECT_THAT(Items("RtMouseLayout"), IsEmpty());
    EXPECT_EQ(Started(kGenAIPanelSelectionObserverIID), 0);
    // Started, and since shutdown asks the same question for both, left running.
    EXPECT_EQ(Started(kContextBarSelectionObserverIID), 1);
    EXPECT_EQ(Stopped(kContextBarSelectionObserverIID), 0);
}

TEST_F(SelectionStartupTest, GenerateImageStandsOnceInTheFramesContextMenuAfterEveryStartup)
{
    application_.menus.AddMenuItem(kShare, "RtMouseLayout", 100);
    Run(0x0100);
    Run(0x0100);
    // A separator sets it apart from the frames' own items, however often the module starts.
    const auto shown = application_.menus.ShowMenu("RtMouseLayout");
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0].action, kShare);
    EXPECT_EQ(shown[1].kind, ShownMenuItem::Kind::kSeparator);
    EXPECT_EQ(shown[2].action, kGenerateImage);
    // Withheld at a later start, it goes with its separator.
    GenAI::restricted = true;
    Run(0x0100);
    EXPECT_THAT(Items("RtMouseLayout"), ElementsAre(kShare));
}

} // namespace
