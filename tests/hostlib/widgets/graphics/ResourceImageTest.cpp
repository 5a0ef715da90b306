#include "hostlib/widgets/graphics/ResourceImage.h"
#include "hostlib/base/DamagedResources.h"
#include "hostlib/base/Resources.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(IconFiles, EveryInstalledIconCanBeDrawn)
{
    (void)DamagedResources::Take();
    const auto icons = Resources::FindAll(".svg");
    ASSERT_FALSE(icons.empty());
    for (const TyFile& icon : icons)
        EXPECT_TRUE(ReadIconFile(icon).has_value()) << icon.GetPath();
    // Else the user would be told to reinstall a sound installation.
    EXPECT_THAT(DamagedResources::Take(), IsEmpty());
}

TEST(IconFiles, AnIconThatCannotBeDrawnIsToldOfOnceAndStillAnswered)
{
    (void)DamagedResources::Take();
    const TempFolder folder;
    const TyFile sound(
        folder.Write("icons/1.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"/>)"));
    const TyFile truncated(folder.Write("icons/2.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" hei)"));
    const TyFile noise(folder.Write("icons/3.svg", std::string("\x89\x01\xff<\0>", 6)));

    EXPECT_TRUE(ReadIconFile(sound).has_value());
    // What shows the icon goes on as it did with a file that was there: it draws nothing.
    EXPECT_EQ(ReadIconFile(truncated), R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" hei)");
    EXPECT_TRUE(ReadIconFile(truncated).has_value());
    EXPECT_TRUE(ReadIconFile(noise).has_value());
    EXPECT_EQ(ReadIconFile(TyFile(folder.Path() / "icons/4.svg")), std::nullopt) << "a missing file is no damage";
    EXPECT_THAT(DamagedResources::Take(), ElementsAre(truncated, noise));
}

} // namespace
