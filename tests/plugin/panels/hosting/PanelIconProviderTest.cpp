/*
 * Checks the provider that stores a panel's icon files in a light and a dark set, with a slot for
 * each range of scales. Setters fill the slots and mark the data changed; getters pick a slot by
 * scale and, for high resolution, derive a name from the standard file when the stored one is not
 * on disk. Whether a file exists therefore decides many expectations. The fixture attaches a
 * recording store to the object to observe changes, and one test writes the object to a stream and
 * reads it into a second one.
 */
#include "plugin/panels/hosting/PanelIconProvider.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/streams/MemoryStreams.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

constexpr auto kIconBossID = IdFromName<ClassID>("TestPanelIconBoss");
const BossClass kIconBoss{kIconBossID, {kPanelIconProviderImpl}};

// Stands in for the database behind an object and notes the interface ID of each change announced
// to it.
struct Store : BossStore {
    IDataBase* GetDataBase() override { return nullptr; }
    void OnInstantiated(IControllingUnknown&, ZqIID) override { }
    void OnPreDirty(IControllingUnknown&, ZqIID iid, bool) override { dirtied.push_back(iid); }
    std::vector<ZqIID> dirtied;
};

class PanelIconProviderTest : public testing::Test {
protected:
    PanelIconProviderTest() { boss_->SetStore(&store_, UID{7}); }
    // Detached before any member is destroyed, so the object no longer refers to the store while
    // it is being released.
    ~PanelIconProviderTest() override { boss_->SetStore(nullptr, UID{}); }

    // The contents are no image; these tests need a file that is present, not one that can be
    // decoded.
    [[nodiscard]] TyFile Existing(const char* name) const { return TyFile(folder_.Write(name, "icon")); }
    [[nodiscard]] TyFile Missing(const char* name) const { return TyFile(folder_ / name); }

    ExecutionContext context_;
    TempFolder folder_;
    Store store_;
    InterfacePtr<IControllingUnknown> boss_ = CreateBoss(kIconBossID);
    // A second interface of the same object as boss_, so it has to be declared after it.
    InterfacePtr<IPanelIconProvider> icons_{boss_};
};

TEST_F(PanelIconProviderTest, StoringTheSameFileAgainDoesNotMarkTheDataChanged)
{
    const TyFile file = Missing("layers.svg");
    icons_->SetIconFile(file);
    icons_->SetIconFile(file);
    // One entry for two calls: the first stores a new value, the second compares equal and must
    // not announce a change.
    EXPECT_THAT(store_.dirtied, ElementsAre(IPanelIconProvider::kIID));
    EXPECT_EQ(icons_->GetIconFile(), file);
    EXPECT_TRUE(icons_->GetDarkIconFile().IsEmpty());
}

TEST_F(PanelIconProviderTest, EachScaleHasItsSlotInEachSet)
{
    const TyFile standard = Existing("a.png"), medium = Existing("a@1.5X.png"), large = Existing("a@2X.png");
    const TyFile dark = Existing("a-dark@1.5X.png");
    icons_->SetIconFile(standard);
    // A scale selects a slot and is not itself kept: the file stored for 1.25 is also the answer
    // for 1.5, and the one stored for 1.6 answers 1.51 and 2.0.
    icons_->SetIconFileForScale(medium, 1.25, false);
    icons_->SetIconFileForScale(large, 1.6, false);
    icons_->SetIconFileForScale(dark, 1.5, true);

    struct Row {
        double scale;
        bool dark;
        TyFile expected;
    };
    // The rows sit on both sides of the limits: 1.0 still gives the standard file, 1.5 still the
    // medium one, and 1.51 already the large one.
    const Row rows[] = {{0.5, false, standard}, {1.0, false, standard}, {1.25, false, medium}, {1.5, false, medium},
                        {1.51, false, large},   {2.0, false, large},    {1.25, true, dark}};
    for (const Row& row : rows)
        EXPECT_EQ(icons_->GetIconFileForScale(row.scale, row.dark), row.expected) << row.scale << " " << row.dark;
    EXPECT_EQ(icons_->GetScaledIconFile(2.0), large);
    EXPECT_EQ(icons_->GetScaledDarkIconFile(1.5), dark);
}

TEST_F(PanelIconProviderTest, AMissingHighResolutionFileFallsBackToTheDerivedName)
{
    icons_->SetIconFile(Missing("pages.png"));
    icons_->SetDarkIconFile(Missing("pages-dark.png"));
    // Stored but not on disk, as after a move of the installation.
    icons_->SetIconFileForScale(Missing("gone.png"), 2.0, false);

    // The slot names gone.png, which is absent, so the name is derived from pages.png. The derived
    // file is absent too and is returned all the same.
    EXPECT_EQ(icons_->GetIconFileForScale(2.0, false), Missing("pages@2X.png"));
    EXPECT_EQ(icons_->GetHiResIconFile(), Missing("pages@2X.png"));
    EXPECT_EQ(icons_->GetDarkHiResIconFile(), Missing("pages-dark@2X.png"));
    // The medium slot is empty, and its fallback also carries @2X, not @1.5X.
    EXPECT_EQ(icons_->GetIconFileForScale(1.25, false), Missing("pages@2X.png"));
}

TEST_F(PanelIconProviderTest, AtTheStandardScaleTheStoredFileIsAnsweredAsItIs)
{
    EXPECT_TRUE(icons_->GetIconFileForScale(1.0, false).IsEmpty());
    icons_->SetIconFile(Missing("nowhere.png"));
    // The standard file has nothing to fall back on, so an absent one is returned as stored,
    // unlike the high-resolution slots.
    EXPECT_EQ(icons_->GetIconFileForScale(1.0, false), Missing("nowhere.png"));
}

TEST_F(PanelIconProviderTest, TheHighResolutionSetterFillsBothHighResolutionSlots)
{
    // The file has to exist, or the getters would leave the slots and try a derived name.
    const TyFile hires = Existing("swatches@2X.svg");
    icons_->SetHiResIconFile(hires);
    EXPECT_EQ(icons_->GetIconFileForScale(1.5, false), hires);
    EXPECT_EQ(icons_->GetIconFileForScale(2.0, false), hires);
    EXPECT_EQ(icons_->GetHiResIconFile(), hires);
    // The dark set is left alone, and an empty standard file derives no name.
    EXPECT_TRUE(icons_->GetIconFileForScale(1.5, true).IsEmpty());
}

TEST(DeriveScaledIconFile, PutsTheSuffixBeforeTheLastDot)
{
    struct Row {
        const char* name;
        double scale;
        const char* expected;
    };
    // Only the last dot separates the extension, so icon.tab.svg keeps its first dot, and a name
    // without a dot gets the suffix at its end. Scale 1.0 changes nothing, while 1.25 already
    // yields @2X.
    const Row rows[] = {{"icon.png", 2.0, "icon@2X.png"},
                        {"icon.tab.svg", 2.0, "icon.tab@2X.svg"},
                        {"icon", 2.0, "icon@2X"},
                        {"icon.png", 1.0, "icon.png"},
                        {"icon.png", 1.25, "icon@2X.png"}};
    for (const Row& row : rows) {
        // The folder in front shows that only the file name is altered and the directory is kept.
        const TyFile derived = DeriveScaledIconFile(TyFile(std::filesystem::path("icons") / row.name), row.scale);
        EXPECT_EQ(derived.GetPath(), std::filesystem::path("icons") / row.expected) << row.name;
    }
}

TEST_F(PanelIconProviderTest, TheSixFilesAreStoredAndReadBackInOrder)
{
    icons_->SetIconFile(Missing("l.png"));
    icons_->SetDarkIconFile(Missing("d.png"));
    icons_->SetIconFileForScale(Missing("l2.png"), 2.0, false);
    // This file has to exist, because it is read back below through the lookup by scale, which
    // would replace an absent file by a derived name.
    icons_->SetIconFileForScale(Existing("d15.png"), 1.5, true);
    MemoryWriteStream out;
    ASSERT_TRUE(boss_->ReadWrite(IPanelIconProvider::kIID, out));

    const InterfacePtr<IControllingUnknown> copy = CreateBoss(kIconBossID);
    MemoryReadStream in(out.GetBytes());
    // The same ReadWrite call stores or loads depending on the stream it is given.
    ASSERT_TRUE(copy->ReadWrite(IPanelIconProvider::kIID, in));
    const InterfacePtr<IPanelIconProvider> icons(copy);
    EXPECT_EQ(icons->GetIconFile(), Missing("l.png"));
    EXPECT_EQ(icons->GetDarkIconFile(), Missing("d.png"));
    EXPECT_EQ(icons->GetIconFileForScale(1.5, true).GetPath(), (folder_ / "d15.png"));
    // Nothing left over means that reading consumed exactly what writing produced, with the unset
    // slots included.
    EXPECT_EQ(in.GetRemaining(), 0u);
}

} // namespace
