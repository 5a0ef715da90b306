/*
 * Checks that toggling the Learn panel shows it, then hides it, sets the closed flag and writes a
 * usage group for either step. Test doubles for the extension list, the closed flag and the usage
 * log are added to the session boss, where the code under test finds them. Tests steer and read
 * those doubles through static members, as they hold no pointer to them. The fixture's constructor
 * and destructor bring these statics back to a known state, since they outlive a single test.
 */
#include "plugin/utilities/panel_utilities/api/ILearnPanelUtils.h"

#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "tests/plugin/panels/PanelMgrFixture.h"

#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kLearnWidget = 70;
constexpr std::int32_t kLearnUsage = 4711;

/// The Learn extension's panel: the fixture's panel 70.
class TestLearnPanel final : public CZqUnknown<IExtensionPanel> {
public:
    using CZqUnknown::CZqUnknown;
    // Gives action ID 70 + 1000 = 1070. Shown() asks for the panel through ActionOf(kLearnWidget),
    // so both must yield the same ID or the toggle would act on a panel that the tests don't
    // watch.
    [[nodiscard]] Ids GetPanelIds() const override { return {ActionID{kLearnWidget + 1000}, kLearnUsage}; }
};

const auto kTestLearnPanelBoss = IdFromName<ClassID>("TestLearnPanelBoss");
const BossClass kTestLearnPanel{kTestLearnPanelBoss, {Implementation<TestLearnPanel>()}};

/// The extensions of the session, with the Learn extension while it is installed.
class TestExtensions final : public CZqUnknown<ILegacyExtensionServices> {
public:
    using CZqUnknown::CZqUnknown;

    void DispatchEvent(const ZekEvent&, std::int32_t) override { }
    InterfacePtr<IExtensionPanel> QueryExtensionPanel(const ZqString& extension) override
    {
        // An empty pointer stands for an extension that is not installed; a query for another
        // extension gets the same answer.
        if (!learnInstalled || extension != ZqString::Literal(kLearnPanelExtensionID))
            return {};
        return CreateObject<IExtensionPanel>(kTestLearnPanelBoss);
    }
    static inline bool learnInstalled = true;
};

class TestClosedFlag final : public CZqUnknown<ILearnPanelClosedFlag> {
public:
    using CZqUnknown::CZqUnknown;
    void SetClosed(bool closed) override { closed_ = closed; }
    [[nodiscard]] bool WasClosed() const override { return closed_; }

private:
    bool closed_ = false;
};

/// Notes each group as "category/subcategory/subtype" and each entry as "group: key = value".
class TestUsage final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    void LogEvent(std::string_view, std::string_view, std::string_view) override { }
    bool NewDataGroup(std::string_view category, std::string_view subcategory, std::string_view subtype,
                      std::int32_t& group, QK_GroupEvent&) override
    {
        noted.push_back(std::string(category) + "/" + std::string(subcategory) + "/" + std::string(subtype));
        // The group number is taken as the caller passed it and is not replaced, so entries must
        // carry the caller's own number, here 4711.
        open_ = group;
        return true;
    }
    bool AddToGroup(std::int32_t group, std::string_view key, std::string_view value, QK_GroupEvent&) override
    {
        noted.push_back(std::to_string(group) + ": " + std::string(key) + " = " + std::string(value));
        // Succeeds for the group opened last. The entry is noted before this check, so one with a
        // wrong number still shows up in the log.
        return group == open_;
    }

    static inline bool enabled = true;
    static inline std::vector<std::string> noted;

private:
    std::int32_t open_ = 0;
};

const AddIn kLearnOnSession{
    kSessionBoss, {Implementation<TestExtensions>(), Implementation<TestClosedFlag>(), Implementation<TestUsage>()}};

class LearnPanelUtilsTest : public PanelMgrTest {
protected:
    LearnPanelUtilsTest()
    {
        // Empties what an earlier test noted, then hides the adopted panel so that the first
        // toggle has to show it.
        TestUsage::noted.clear();
        Adopt(kLearnWidget);
        Manager().HidePanelByActionID(ActionOf(kLearnWidget));
    }
    ~LearnPanelUtilsTest() override
    {
        TestExtensions::learnInstalled = true;
        TestUsage::enabled = true;
    }

    [[nodiscard]] bool Shown() { return Manager().IsPanelShown(ActionOf(kLearnWidget)); }
    [[nodiscard]] static bool WasClosed() { return FromSession<ILearnPanelClosedFlag>()->WasClosed(); }

    Utils<ILearnPanelUtils> utils_;
};

TEST_F(LearnPanelUtilsTest, TogglingShowsThenHidesThePanelAndLogsEach)
{
    ASSERT_TRUE(utils_);
    ASSERT_FALSE(Shown());
    utils_->ToggleLearnPanel();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(WasClosed());
    utils_->ToggleLearnPanel();
    EXPECT_FALSE(Shown());
    // The flag follows the last toggle: false after showing, true after hiding.
    EXPECT_TRUE(WasClosed());

    const std::string group = "Experimentation_Results/Experimentation Results/Experimentation_Results";
    // A toggle opens a group of its own and adds one entry to it, hence four notes for two
    // toggles.
    const std::vector<std::string> expected{group, "4711: Learn Panel shown = App bar icon", group,
                                            "4711: Learn Panel closed = App bar icon"};
    EXPECT_EQ(TestUsage::noted, expected);
}

TEST_F(LearnPanelUtilsTest, WithoutTheExtensionNothingChangesAndWithoutTheLogNothingIsLogged)
{
    TestExtensions::learnInstalled = false;
    utils_->ToggleLearnPanel();
    EXPECT_FALSE(Shown());

    TestExtensions::learnInstalled = true;
    TestUsage::enabled = false;
    utils_->ToggleLearnPanel();
    EXPECT_TRUE(Shown());
    // Covers both toggles, as nothing clears the notes in between: the first changed no panel, the
    // second showed it with the log disabled.
    EXPECT_TRUE(TestUsage::noted.empty());
}

} // namespace
