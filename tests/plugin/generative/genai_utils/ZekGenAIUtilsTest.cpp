#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

namespace {

using testing::ElementsAre;

struct Sent {
    std::string extension;
    std::string command;
    std::optional<std::string> payload;

    friend bool operator==(const Sent&, const Sent&) = default;
    friend void PrintTo(const Sent& sent, std::ostream* out)
    {
        *out << sent.extension << " " << sent.command << " " << sent.payload.value_or("(none)");
    }
};

std::vector<Sent>& SentCommands()
{
    static std::vector<Sent> sent;
    return sent;
}

class RecordingController final : public CZqUnknown<IZekController> {
public:
    using CZqUnknown::CZqUnknown;

    void ExecuteCommand(std::string_view extension, std::string_view command,
                        const std::optional<std::string>& payload) override
    {
        SentCommands().push_back({std::string(extension), std::string(command), payload});
    }
};

const AddIn kController{kApplicationBoss, {Implementation<RecordingController>()}};

constexpr TessarySessionDataStoreKeyType kGenAIBlockedKey{56};
constexpr TessarySessionDataStoreKeyType kCountryCodeKey{48};

class ZekGenAIUtilsTest : public testing::Test {
protected:
    ZekGenAIUtilsTest() { SentCommands().clear(); }
    ~ZekGenAIUtilsTest() override
    {
        TessarySessionDataManager::GetInstance().Clear();
        TyFeatureManager::ClearFeatures();
    }

    ExecutionContext context;
    Utils<IZekGenAIUtils> generative;
};

Sent ToPanel(std::string command, std::string payload)
{
    return {kGenAIPanelExtension, std::move(command), std::move(payload)};
}

TEST_F(ZekGenAIUtilsTest, EachRequestBecomesOneCommandToThePanel)
{
    ASSERT_TRUE(generative);
    const struct {
        const char* what;
        std::function<GenAIError(IZekGenAIUtils&)> request;
        Sent sent;
    } cases[] = {
        {"shorten", [](IZekGenAIUtils& g) { return g.ShortenText("Long copy"); },
         ToPanel("shortenText", R"({"prompt":"Long copy"})")},
        {"lengthen", [](IZekGenAIUtils& g) { return g.LengthenText("Short"); },
         ToPanel("lengthenText", R"({"prompt":"Short"})")},
        {"rephrase without a tone sends no tone", [](IZekGenAIUtils& g) { return g.RephraseText("Hello", ""); },
         ToPanel("rephraseText", R"({"prompt":"Hello"})")},
        {"an empty prompt is sent all the same", [](IZekGenAIUtils& g) { return g.RephraseText("", "casual"); },
         ToPanel("rephraseText", R"({"prompt":"","tone":"casual"})")},
        {"quotes are escaped", [](IZekGenAIUtils& g) { return g.ShortenText("say \"hi\"\n"); },
         ToPanel("shortenText", R"({"prompt":"say \"hi\"\n"})")},
    };
    for (const auto& [what, request, sent] : cases) {
        SCOPED_TRACE(what);
        SentCommands().clear();
        EXPECT_EQ(request(*generative), GenAIError{});
        EXPECT_THAT(SentCommands(), ElementsAre(sent));
    }
}

TEST_F(ZekGenAIUtilsTest, AbortingAsksThePanelToStopItsRequest)
{
    ASSERT_TRUE(generative);
    generative->AbortGenAIOperation();
    generative->AbortGenAIOperation();
    EXPECT_THAT(SentCommands(), ElementsAre(ToPanel("abortOperation", R"({"imageIdentifier":1})"),
                                            ToPanel("abortOperation", R"({"imageIdentifier":1})")));
}

TEST_F(ZekGenAIUtilsTest, TheFeaturesAreWithheldForABlockedSessionOrARestrictedCountry)
{
    ASSERT_TRUE(generative);
    auto& session = TessarySessionDataManager::GetInstance();
    const struct {
        const char* country;
        bool restricted;
    } countries[] = {{"CN", true},   {"BY", true}, {"RU", true}, {"cn", false},
                     {"CNA", false}, {"", false},  {"DE", false}};
    for (const auto& [country, restricted] : countries) {
        SCOPED_TRACE(country);
        session.Insert(kCountryCodeKey, std::string(country));
        EXPECT_EQ(generative->IsGenAIRegionRestricted(), restricted);
        EXPECT_EQ(generative->IsGenerativeTextAvailable(), !restricted);
    }

    session.Insert(kCountryCodeKey, std::string("DE"));
    session.Insert(kGenAIBlockedKey, true);
    EXPECT_TRUE(generative->IsGenAIRegionRestricted());

    // A restricted session offers no effect target and leaves the caller's category alone.
    std::string category = "untouched";
    EXPECT_FALSE(generative->GetGenerativeEffectTarget(&category));
    EXPECT_EQ(category, "untouched");
}

TEST_F(ZekGenAIUtilsTest, GenerativeTextCanBeSwitchedOffByItsFlag)
{
    ASSERT_TRUE(generative);
    EXPECT_TRUE(generative->IsGenerativeTextAvailable());
    TyFeatureManager::SetFeature("DISABLE_GENERATIVE_TEXT", {});
    EXPECT_FALSE(generative->IsGenerativeTextAvailable());
}

TEST_F(ZekGenAIUtilsTest, WithoutASelectionNothingIsATextTarget)
{
    ASSERT_TRUE(generative);
    std::string category;
    EXPECT_FALSE(generative->GetTextEffectTarget(&category));
    EXPECT_EQ(category, "");
}

} // namespace
