/*
 * Processes the change-locale command as the host would and checks what is announced, in what
 * order, and which locale is then in force. The fixture attaches a listener to the workspace; it
 * notes each announcement together with the locale at that moment, so a test can compare the whole
 * sequence as one list. The locale is shared by the process, so the fixture saves it, starts from
 * English and puts the old one back.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/localization/IChangeLocaleCmdData.h"
#include "hostlib/localization/ILocaleChangeProtocol.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kLocaleListenerBoss = IdFromName<ClassID>("LocaleListenerBoss");
constexpr std::string_view kUnsupported = "Q7 doesn't support runtime feature set switching";

/// What a listener heard, with the locale in force at that moment.
struct Heard {
    ClassID change;
    ZqLocaleId localeThen;
    ZqLocaleId oldLocale;
    ZqLocaleId newLocale;

    friend bool operator==(const Heard&, const Heard&) = default;
};

class LocaleListener final : public CObserver {
public:
    using CObserver::CObserver;

    void Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy) override
    {
        if (protocol != ILocaleChangeProtocol::kIID)
            return;
        // The announcement hands over the command as a bare pointer, so it is taken as an ICommand
        // first and only then asked for its locale data.
        const InterfacePtr<IChangeLocaleCmdData> data(static_cast<ICommand*>(changedBy));
        heard.push_back({change, WLocaleSetting::GetLocale(), data->GetOldLocale(), data->GetNewLocale()});
    }

    std::vector<Heard> heard;
};

const BossClass kLocaleListener{kLocaleListenerBoss, {Implementation<LocaleListener>()}};

constexpr ZqLocaleId kEnglish = ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS);
constexpr ZqLocaleId kGerman = ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kGerman);
// Differs from kEnglish in language and in feature set at once, so a switch to it tests which of
// the two decides about announcements.
constexpr ZqLocaleId kServerGerman = ZqLocaleId::Of(ProductFeatureSet::kTessaryServer, UILanguage::kGerman);

class ChangeLocaleCmdTest : public testing::Test {
protected:
    ChangeLocaleCmdTest()
    {
        WLocaleSetting::SetLocale(kEnglish);
        InterfacePtr<ISubject>(workspace_)->AttachObserver(listener_, ILocaleChangeProtocol::kIID);
    }

    ~ChangeLocaleCmdTest() override
    {
        // Detached while the workspace and the listener still live; members are destroyed only
        // after this body.
        InterfacePtr<ISubject>(workspace_)->DetachObserver(listener_, ILocaleChangeProtocol::kIID);
        WLocaleSetting::SetLocale(original_);
    }

    ErrorCode Change(ZqLocaleId locale)
    {
        auto command = CmdUtils::CreateCommand(kChangeLocaleCmdBoss);
        InterfacePtr<IChangeLocaleCmdData>(command)->SetNewLocale(locale);
        return CmdUtils::ProcessCommand(command);
    }

    // Initialized before the constructor's body sets kEnglish, so it holds the locale from before
    // the test.
    ZqLocaleId original_ = WLocaleSetting::GetLocale();
    ExecutionContext context_;
    InterfacePtr<IPreferenceWorkspace> workspace_ = GetExecutionContextSession()->QueryWorkspace();
    InterfacePtr<LocaleListener> listener_ = CreateObject<LocaleListener>(kLocaleListenerBoss);
};

TEST_F(ChangeLocaleCmdTest, AnnouncesALanguageChangeBeforeAndAfterTheSwitch)
{
    EXPECT_EQ(Change(kGerman), kSuccess);
    EXPECT_EQ(WLocaleSetting::GetLocale(), kGerman);
    // Both entries name the same old and new locale; only the second field differs, English before
    // the switch and German after it.
    EXPECT_THAT(listener_->heard,
                ElementsAre(Heard{ILocaleChangeProtocol::kLanguageWillChange, kEnglish, kEnglish, kGerman},
                            Heard{ILocaleChangeProtocol::kLanguageChanged, kGerman, kEnglish, kGerman}));
}

TEST_F(ChangeLocaleCmdTest, DoesNothingForTheLocaleInForce)
{
    EXPECT_EQ(Change(kEnglish), kSuccess);
    EXPECT_EQ(WLocaleSetting::GetLocale(), kEnglish);
    EXPECT_THAT(listener_->heard, IsEmpty());
}

TEST_F(ChangeLocaleCmdTest, SwitchesAFeatureSetSilentlyButReportsItTwice)
{
    {
        // The same text twice, for two reports from one command; the scope ends right after it, so
        // no later call can supply one of them.
        const ExpectedAssertions reports{std::string(kUnsupported), std::string(kUnsupported)};
        EXPECT_EQ(Change(kServerGerman), kSuccess);
    }
    EXPECT_EQ(WLocaleSetting::GetLocale(), kServerGerman);
    // The language changes here too, from English to German, yet the changed feature set keeps
    // both announcements from being made.
    EXPECT_THAT(listener_->heard, IsEmpty());
}

TEST_F(ChangeLocaleCmdTest, StartsWithBothLocalesUnsetAndIsNotUndoable)
{
    // Created but never processed, so the values read below are those that the command starts
    // with.
    auto command = CmdUtils::CreateCommand(kChangeLocaleCmdBoss);
    const InterfacePtr<IChangeLocaleCmdData> data(command);
    constexpr ZqLocaleId kUnset{0xFFFF, UILanguage{0xFFFF}};
    EXPECT_EQ(data->GetOldLocale(), kUnset);
    EXPECT_EQ(data->GetNewLocale(), kUnset);
    EXPECT_EQ(command->GetUndoability(), ICommand::kAutoUndo);
    EXPECT_EQ(command->GetTargetDataBase(), nullptr);
}

} // namespace
