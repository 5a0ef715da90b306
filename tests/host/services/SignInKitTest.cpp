#include "hostlib/signin/PlvLib.h"
#include "hostlib/widgets/alerts/CAlert.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using testing::Each;
using testing::ElementsAre;

TEST(SignInKitTest, TheAboutBoxItsLegalNoticesAndItsCreditsAreForTheUsersInformation)
{
    // Legal, its OK, Credits, its OK, then the about box's own OK.
    std::vector<int32_t> answers{1, 1, 2, 1, 3};
    std::vector<CAlert::Kind> kinds;
    std::vector<std::size_t> buttons;
    const auto before = CAlert::SetDialogPresenter([&](const CAlert::Request& request) {
        kinds.push_back(CAlert::KindOf(request));
        buttons.push_back(request.buttons.size());
        CAlert::Answer answer;
        if (!answers.empty()) {
            answer.button = answers.front();
            answers.erase(answers.begin());
        }
        return answer;
    });
    PlvAboutBoxRef box = nullptr;
    ASSERT_EQ(PlvCreateAboutBox(nullptr, &box), 0);
    PlvShowAbout(box);
    CAlert::SetDialogPresenter(before);

    EXPECT_THAT(buttons, ElementsAre(3, 0, 3, 0, 3));
    EXPECT_THAT(kinds, Each(CAlert::Kind::kInformation)) << "a choice of texts to read is no question";
}

} // namespace
