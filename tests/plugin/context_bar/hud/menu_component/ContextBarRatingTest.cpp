/*
 * Checks that the bar's rating actions reach the generative service with the URI of the selected
 * image, and that nothing is sent while there is none. The fixture opens a session and starts the
 * menu component, the tests perform actions through the application, and RatingGenAI notes what
 * arrives. The selected URI and the list of ratings are statics that outlive a test, so the
 * destructor empties them.
 */
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/support/StubZekGenAIUtils.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The URI of the generated image that the selection holds; empty while it holds none.
std::string& SelectedAsset()
{
    static std::string asset;
    return asset;
}

/// Each rating sent, as "operation URI".
std::vector<std::string>& Sent()
{
    static std::vector<std::string> sent;
    return sent;
}

class RatingGenAI final : public StubZekGenAIUtils {
public:
    using StubZekGenAIUtils::StubZekGenAIUtils;

    [[nodiscard]] std::string GetSelectedGenAIAssetURI() const override { return SelectedAsset(); }
    void LikeVariation(const std::string& uri) override { Sent().push_back("like " + uri); }
    void DislikeVariation(const std::string& uri) override { Sent().push_back("dislike " + uri); }
    void ReportVariation(const std::string& uri) override { Sent().push_back("report " + uri); }
};

const AddIn kGenAI{kUtilsBoss, {Implementation<RatingGenAI>()}};

class ContextBarRatingTest : public testing::Test {
protected:
    ContextBarRatingTest()
    {
        session_.Open(folder_ / "Session.tydb");
        // The members are built before this body runs, so the application's actions exist, and the
        // session is open, by the time the component starts.
        startup_ = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("ContextBarMenuComponentBoss"));
        startup_->Startup();
    }
    ~ContextBarRatingTest() override
    {
        // Undone in reverse: the component shuts down and is released while the session is still
        // open.
        startup_->Shutdown();
        startup_.reset();
        SelectedAsset().clear();
        Sent().clear();
        session_.Close();
    }

    // Success is expected in both tests, so with no image selected the action still runs and
    // succeeds; it just sends nothing.
    void Perform(ActionID action) { EXPECT_EQ(application_.actions.PerformAction(action), kSuccess); }

    TempFolder folder_;
    SessionOnFile session_;
    ApplicationMenus application_;
    InterfacePtr<IStartupShutdownService> startup_;
};

TEST_F(ContextBarRatingTest, EachRatingIsSentForTheSelectedVariationsImage)
{
    SelectedAsset() = "file:///variations/lighthouse-2.png";
    Perform(ContextBarActions::kLikeVariation);
    Perform(ContextBarActions::kDislikeVariation);
    Perform(ContextBarActions::kReportVariation);
    EXPECT_THAT(Sent(),
                ElementsAre("like file:///variations/lighthouse-2.png", "dislike file:///variations/lighthouse-2.png",
                            "report file:///variations/lighthouse-2.png"));
}

TEST_F(ContextBarRatingTest, WithNoGeneratedImageSelectedNothingIsSent)
{
    // SelectedAsset() is left empty here, which is how the service says that no generated image is
    // selected.
    for (const ActionID action :
         {ContextBarActions::kLikeVariation, ContextBarActions::kDislikeVariation, ContextBarActions::kReportVariation})
        Perform(action);
    EXPECT_THAT(Sent(), IsEmpty());
}

} // namespace
