/*
 * Drives the bar's controls one at a time, with no bar or frame window around them. Tests make a
 * control, call its mouse, key and draw handlers directly, and read back its state, its child
 * nodes, the pixels of a small raster image or the addresses the shell was asked to open. The
 * interface locale, the theme and the list of opened addresses belong to the whole process:
 * ProductLocale and the theme test put back what they change, and the search tests compare with
 * the length the list had before.
 */
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/system/Shell.h"
#include "plugin/app_bar/AppBarPresence.h"
#include "plugin/app_bar/AppBarSearch.h"
#include "plugin/app_bar/PresenceUtils.h"
#include "plugin/app_bar/UITextCTAButton.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using lumoui::ui::KeyboardEvent;
using lumoui::ui::MouseButton;
using lumoui::ui::MouseEvent;

// Names are numbered from 1 in list order, so Collaborators(2) gives "Collaborator 1" and
// "Collaborator 2"; the tooltip checks rely on that. A count of 0 gives an empty list.
std::list<PresenceProfile> Collaborators(int count)
{
    std::list<PresenceProfile> profiles;
    for (int k = 0; k < count; ++k)
        profiles.push_back({.displayName = "Collaborator " + std::to_string(k + 1), .colour = 0xFF336699});
    return profiles;
}

/// Sets the interface's product for one test.
class ProductLocale {
public:
    // The old locale is read in the initializer list, before the body replaces it; read any later,
    // it would be the test's own.
    explicit ProductLocale(ProductFeatureSet product)
        : saved_(WLocaleSetting::GetLocale())
    {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(product, UILanguage::kEnglishUS));
    }
    // Runs also when a failed ASSERT leaves the test early, so the product does not leak into the
    // next test.
    ~ProductLocale() { WLocaleSetting::SetLocale(saved_); }

private:
    ZqLocaleId saved_;
};

KeyboardEvent KeyDown(int key)
{
    return {.type = KeyboardEvent::Type::kKeyDown, .key = key};
}

TEST(PresenceAvatars, ThePillCountsOnlyTheCollaboratorsBeyondThree)
{
    struct Case {
        int collaborators;
        bool overflow;
        const char16_t* text;
    };
    // The step lies between three and four: 3 collaborators leave nothing over, 4 leave 4 - 3 = 1
    // and so " +1". The blank before the plus sign is part of the expected text.
    for (const Case& c : {Case{2, false, u""}, Case{3, false, u""}, Case{4, true, u" +1"}, Case{5, true, u" +2"}}) {
        SCOPED_TRACE(c.collaborators);
        const auto pill = lumocore::MakeRef<PresenceAvatarIcon>(Collaborators(c.collaborators));
        EXPECT_EQ(pill->IsOverflow(), c.overflow);
        // Each of these pills is one or the other: with nobody left over to count it shows its
        // chevron alone.
        EXPECT_EQ(pill->IsChevronOnly(), !c.overflow);
        EXPECT_EQ(pill->OverflowText(), c.text);
        // The pill keeps every collaborator for its list, not only those it counts.
        EXPECT_EQ(pill->GetProfiles().size(), static_cast<std::size_t>(c.collaborators));
    }
}

TEST(PresenceAvatars, FiveCollaboratorsShowThreeAvatarsAndThePillThatListsAll)
{
    const auto container = lumocore::MakeRef<lumoui::ui::UI_Node>();
    // A child from before the rebuild. It must be gone afterwards, or the size checked below would
    // be 5 instead of 4.
    container->AddChild(lumocore::MakeRef<lumoui::ui::UI_Node>());
    RebuildPresenceAvatars(*container, Collaborators(5));

    // Drawn in child order: the third collaborator first, the first on top of the other two, and the pill last.
    const auto& children = container->GetChildren();
    // The checks after the later rebuilds read through this same reference, so it has to name the
    // container's own list and not a copy of it.
    ASSERT_EQ(children.size(), 4u);
    std::vector<const PresenceAvatarIcon*> avatars;
    for (const auto& child : children)
        avatars.push_back(dynamic_cast<const PresenceAvatarIcon*>(child.get()));
    // A child of another type has become a null pointer in the list. Asserting here stops the test
    // before the lines below dereference one.
    ASSERT_TRUE(std::ranges::all_of(avatars, [](const auto* avatar) { return avatar != nullptr; }));
    const PresenceAvatarIcon& pill = *avatars.back();
    EXPECT_EQ(pill.OverflowText(), u" +2");
    EXPECT_EQ(pill.GetProfiles().size(), 5u);
    const char16_t* names[] = {u"Collaborator 3", u"Collaborator 2", u"Collaborator 1"};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(avatars[k]->GetToolTip(), names[k]);
        EXPECT_FALSE(avatars[k]->IsOverflow() || avatars[k]->IsChevronOnly());
    }
    // Each next avatar stands 20.618557 units to the left of the one before, rounded toward 0: 25, 4 and -16.
    EXPECT_FLOAT_EQ(avatars[2]->GetBounds().x - avatars[1]->GetBounds().x, 21);
    // The third avatar stands at 25 - 41.237114 = -16.237114, cut to -16, and 25 + 16 = 41.
    // Rounding down instead would give -17 and a distance of 42.
    EXPECT_FLOAT_EQ(avatars[2]->GetBounds().x - avatars[0]->GetBounds().x, 41);
    // With the first avatar at 25, the pill starts at 40.
    EXPECT_FLOAT_EQ(pill.GetBounds().x - avatars[2]->GetBounds().x, 15);

    // Two collaborators: two avatars and a chevron; nobody: nothing at all.
    RebuildPresenceAvatars(*container, Collaborators(2));
    ASSERT_EQ(children.size(), 3u);
    // A cast to a reference throws on a wrong type, which fails the test without a null pointer to
    // look at.
    EXPECT_TRUE(dynamic_cast<const PresenceAvatarIcon&>(*children.back()).IsChevronOnly());
    RebuildPresenceAvatars(*container, {});
    EXPECT_TRUE(children.empty());
}

TEST(PresenceAvatars, InALowAreaTheAvatarsAreDrawnSmallerWithTheirRingsWhole)
{
    const auto container = lumocore::MakeRef<lumoui::ui::UI_Node>();
    // The area is only 24 high; the avatars have to fit their height to it, as the checks of y and
    // height show.
    container->SetBounds({0, 0, 100, 24});
    RebuildPresenceAvatars(*container, Collaborators(4));
    const auto& children = container->GetChildren();
    ASSERT_EQ(children.size(), 4u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(children[k]->GetBounds().y, 0) << k;
    // The first collaborator is the last avatar in child order, just before the pill, hence index
    // 2.
    const auto& first = dynamic_cast<PresenceAvatarIcon&>(*children[2]);
    EXPECT_EQ(first.GetBounds().height, 24);
    // Adding 12, half of the avatar's 24 units, gives its centre: 43 + 12 = 55.
    EXPECT_FLOAT_EQ(first.GetBounds().x + 12, 25 + 10 + 20) << "centred where the picture's frame puts it";
    EXPECT_EQ(children[3]->GetBounds().y, -4) << "the pill's grey ground on the middle of the area";

    // The ring, in the collaborator's colour, reaches round the bottom of the picture inside the node.
    const auto canvas = lumoui::scrivet::RasterImage::Create(24, 24);
    lumoui::Scrivet context(*canvas);
    // The node stands well to the right in its container, yet the canvas is only as large as the
    // node: UI_Draw paints in the node's own coordinates, from 0, 0.
    children[2]->UI_Draw(context);
    // Row 21 of 0 to 23, in the middle column: close to the bottom edge, where a ring too large
    // for the node would be cut off.
    const std::uint32_t bottom = canvas->GetPixel(12, 21);
    // Blue is the lowest byte. The collaborator's is 0x99, so a value above 0x80 leaves room for
    // smoothing at the ring's edge.
    EXPECT_GT(bottom & 0xFF, 0x80u) << std::hex << bottom << ": blue, as 0xFF336699 is";
    EXPECT_EQ(bottom >> 24, 0xFFu);
}

TEST(PresenceAvatars, APressOnThePillListsEveryCollaboratorAndTheNextPressClosesTheList)
{
    MouseEvent press{.type = MouseEvent::Type::kPress, .button = MouseButton::kLeft};
    press.clickCount = 1;
    // The counts stand for a short list, one that just reaches the greatest height and one beyond
    // it: 2 rows make 100, 5 make 250, and 7 would make 350 but are held at 250.
    for (const int count : {2, 5, 7}) {
        SCOPED_TRACE(count);
        const auto tree = lumocore::MakeRef<lumoui::ui::UI_RootNode>();
        tree->SetBounds({0, 0, 800, 600});
        const auto pill = lumocore::MakeRef<PresenceAvatarIcon>(Collaborators(count));
        pill->SetBounds({400, 0, 40, 30});
        tree->AddChild(pill);

        EXPECT_EQ(pill->GetDropdown(), nullptr);
        EXPECT_TRUE(pill->UI_DoMouseDown(*pill, press));
        PresenceDropdownPanel* list = pill->GetDropdown();
        ASSERT_TRUE(list && list->IsOpen());
        const auto& rows = list->GetContent().GetChildren();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(count)) << "all of them, not only those the pill counts";
        EXPECT_EQ(rows.front()->GetBounds().height, 50);
        // Rows are stacked without gaps, and those past the visible height are still laid out: the
        // last of 7 starts at 300, below the 250 that the list shows.
        EXPECT_EQ(rows.back()->GetBounds().y, 50.0f * static_cast<float>(count - 1));
        const lumoui::SizeF size =
            dynamic_cast<const lumoui::controls::Control&>(list->GetContent()).GetPreferredSize();
        EXPECT_GE(size.width, 216);
        EXPECT_EQ(size.height, std::min(250.0f, 50.0f * static_cast<float>(count)));

        EXPECT_TRUE(pill->UI_DoMouseDown(*pill, press));
        EXPECT_EQ(pill->GetDropdown(), nullptr) << "the next press makes a new list";
        MouseEvent twice = press;
        // With the list closed, a press that counts as the second of a double click is left
        // unhandled and opens nothing.
        twice.clickCount = 2;
        EXPECT_FALSE(pill->UI_DoMouseDown(*pill, twice));
        EXPECT_EQ(pill->GetDropdown(), nullptr);
    }
}

TEST(PresenceAvatars, APictureFillsTheRingAndOneThatCannotBeReadLeavesItEmpty)
{
    const TempFolder folder;
    const auto red = lumoui::scrivet::RasterImage::Create(8, 8);
    const lumoui::scrivet::PixelView pixels = red->GetPixels();
    // 8 rows of 8 pixels, filled as one run of 64 in opaque red.
    std::fill(pixels.pixels, pixels.pixels + 64, 0xFFFF0000u);
    const auto picture = folder.Write("ada.png", lumoui::scrivet::EncodePNG(pixels));
    const auto damaged = folder.Write("grace.png", "not a picture");

    // The centre of the avatar, and a point of the disc around its ring.
    const auto drawn = [](const std::string& file) {
        PresenceProfile profile{.displayName = "Ada", .picture = ZqString::Literal(file), .colour = 0xFF336699};
        // Made from a single profile the icon is an avatar; made from a list, as in the tests
        // above, it is the pill.
        const auto avatar = lumocore::MakeRef<PresenceAvatarIcon>(profile);
        avatar->SetBounds({0, 0, 30, 30});
        const auto canvas = lumoui::scrivet::RasterImage::Create(30, 30);
        lumoui::Scrivet context(*canvas);
        avatar->UI_Draw(context);
        return std::pair{canvas->GetPixel(15, 15), canvas->GetPixel(15, 1)};
    };
    // The picture is 8 by 8 and the avatar 30 by 30, so red at the centre shows that the picture
    // was drawn into the ring.
    EXPECT_EQ(drawn(picture.string()).first, 0xFFFF0000u);
    const auto [unreadable, disc] = drawn(damaged.string());
    // The centre has the same colour as the disc: a picture that fails to load brings neither an
    // image nor the initial.
    EXPECT_EQ(unreadable, disc);
    // Without a picture, the initial on a disc of the collaborator's colour.
    const auto [initial, around] = drawn({});
    // The two pixels differ only because the initial covers the centre one, at 15, 15.
    EXPECT_NE(initial, around);
}

TEST(PresenceAvatars, AColourIsReadAsAlphaRedGreenBlue)
{
    // Each byte is divided by 255: 0x33 is 51 and gives 0.2, 0x66 is 102 and gives 0.4, 0x99 is
    // 153 and gives 0.6. The highest byte, 0xFF, is the alpha.
    const lumoui::ColorRGBA ring = PresenceColour(0xFF336699);
    EXPECT_NEAR(ring.red, 0.2, 1e-6);
    EXPECT_NEAR(ring.green, 0.4, 1e-6);
    EXPECT_NEAR(ring.blue, 0.6, 1e-6);
    EXPECT_NEAR(ring.alpha, 1.0, 1e-6);
    EXPECT_NEAR(PresenceColour(0x80FFFFFF).alpha, 128.0 / 255, 1e-6);
}

TEST(ShareButton, APressSharesAtOnceAndLooksPressedUntilTheRelease)
{
    const auto button = lumocore::MakeRef<UI_TextCTAButton>();
    button->SetBounds({0, 0, 74, 24});
    int shares = 0;
    button->SetOnPress([&shares] { ++shares; });
    // The handlers take the node as a second view of the same button, so the pointer to the base
    // type shares ownership and makes no new object.
    const lumocore::IntrusivePtr<lumoui::ui::UI_Node> self = button;

    const lumoui::ColorRGBA normal = button->FillColor();
    button->UI_DoMouseEnter({.type = MouseEvent::Type::kEnter});
    const lumoui::ColorRGBA hover = button->FillColor();
    EXPECT_NE(hover.blue, normal.blue);

    EXPECT_TRUE(button->UI_DoMouseDown(*self, {.type = MouseEvent::Type::kPress, .button = MouseButton::kLeft}));
    // The count rises on the press itself. It is read again after the release, where a second
    // share would make it 2.
    EXPECT_EQ(shares, 1);
    EXPECT_TRUE(button->IsDrawnPressed());
    // Dragged off, it stays pressed; only a left release ends that.
    button->UI_DoMouseLeave();
    EXPECT_TRUE(button->IsDrawnPressed());
    // A right release is not handled and does not end the pressed look that the left button began.
    EXPECT_FALSE(button->UI_DoMouseUp(*self, {.type = MouseEvent::Type::kRelease, .button = MouseButton::kRight}));
    EXPECT_TRUE(button->IsDrawnPressed());
    EXPECT_TRUE(button->UI_DoMouseUp(*self, {.type = MouseEvent::Type::kRelease, .button = MouseButton::kLeft}));
    EXPECT_FALSE(button->IsDrawnPressed());
    EXPECT_EQ(shares, 1);
    EXPECT_FALSE(button->UI_DoMouseDown(*self, {.type = MouseEvent::Type::kPress, .button = MouseButton::kRight}));
    EXPECT_EQ(shares, 1);
}

TEST(ShareButton, ADisabledPillKeepsTheOutlineOfTheOtherDisabledControls)
{
    // A white pill on the light bar's ground would show no edge at all without it.
    lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kLight);
    // Made and drawn while the light theme is set, since the colours checked below are that
    // theme's.
    const auto button = lumocore::MakeRef<UI_TextCTAButton>();
    button->SetBounds({0, 0, 74, 24});
    button->SetDrawingSize(74, 24);
    button->UI_SetDisabled(true);
    const auto canvas = lumoui::scrivet::RasterImage::Create(74, 24);
    lumoui::Scrivet context(*canvas);
    button->UI_Draw(context);
    // The theme is shared by the whole process, so it goes back to dark before any check can fail.
    lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kDark);

    // The face is the light theme's white, and the top edge between the two round ends is drawn darker.
    const auto red = [&canvas](int x, int y) { return (canvas->GetPixel(x, y) >> 16) & 0xFFu; };
    // The middle of the 74 by 24 pill, away from its outline.
    EXPECT_EQ(canvas->GetPixel(37, 12), 0xFFFFFFFFu);
    EXPECT_LT(red(37, 0), 0xF0u);
    // Rows 0 and 23 are the first and last of the canvas, so both edges are checked at the pill's
    // middle column.
    EXPECT_LT(red(37, 23), 0xF0u);
}

TEST(SearchBox, TheProductAndTheRegionDecideTheModes)
{
    struct Case {
        ProductFeatureSet product;
        bool helpOnly;
        std::size_t modes;
    };
    for (const Case& c :
         {Case{ProductFeatureSet::kTessary, false, 2}, Case{ProductFeatureSet::kTessary, true, 1},
          Case{ProductFeatureSet::kQuirel, false, 1}, Case{ProductFeatureSet::kAllProducts, false, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.product));
        // Set before the box is made, because the number of modes depends on the product in force.
        // Only the first case, kTessary without the help-only flag, gets two.
        const ProductLocale locale(c.product);
        const auto box = lumocore::MakeRef<AppBarSearchablePopup>(c.helpOnly);
        EXPECT_EQ(box->GetPolicyCount(), c.modes);
        // With one mode, it is the help.
        EXPECT_EQ(box->GetSearchPolicy(),
                  c.modes > 1 ? AppBarSearchablePopup::kVaultaPolicy : AppBarSearchablePopup::kHelpPolicy);
    }
}

TEST(SearchBox, TheModesNameIsThePromptOfAnEmptyBoxOnlyWhileNobodyTypesThere)
{
    const ExecutionContext context;
    const ProductLocale locale(ProductFeatureSet::kTessary);
    using lumoui::ui::FocusReason;
    for (const bool helpOnly : {false, true}) {
        SCOPED_TRACE(helpOnly);
        const auto root = lumocore::MakeRef<lumoui::ui::UI_RootNode>();
        const auto box = lumocore::MakeRef<AppBarSearchablePopup>(helpOnly);
        root->AddChild(box);
        lumoui::controls::TextField& edit = box->GetEdit();
        // Offering both searches, the box names its mode at once; offering the help alone, it starts empty.
        EXPECT_EQ(edit.GetPlaceholder().empty(), helpOnly);

        // Focus is given and taken through the root node, which is why the box is put into one
        // here.
        ASSERT_TRUE(root->SetFocusedNode(&edit, FocusReason::kMouse));
        EXPECT_TRUE(edit.GetPlaceholder().empty()) << "the user is typing there";
        root->SetFocusedNode(nullptr, FocusReason::kProgram);
        // A copy, kept for comparison after the mode has changed. For the help-only box this is
        // the first time a prompt appears, as it started without one.
        const std::u16string prompt = edit.GetPlaceholder();
        EXPECT_FALSE(prompt.empty());

        if (!helpOnly) {
            box->OnSearchModeChanged(AppBarSearchablePopup::kHelpPolicy);
            EXPECT_FALSE(edit.GetPlaceholder().empty());
            EXPECT_NE(edit.GetPlaceholder(), prompt) << "the other mode's name";
            // A mode chosen while the field has the keyboard shows its name only once the field lets go.
            ASSERT_TRUE(root->SetFocusedNode(&edit, FocusReason::kMouse));
            box->OnSearchModeChanged(AppBarSearchablePopup::kVaultaPolicy);
            EXPECT_TRUE(edit.GetPlaceholder().empty());
            root->SetFocusedNode(nullptr, FocusReason::kProgram);
            EXPECT_EQ(edit.GetPlaceholder(), prompt);
        }
    }
}

TEST(SearchBox, EnterSearchesTheLibraryForTheTrimmedEncodedQuery)
{
    // The library's utilities build the address.
    const ExecutionContext context;
    const ProductLocale locale(ProductFeatureSet::kTessary);
    const auto box = lumocore::MakeRef<AppBarSearchablePopup>(false);
    // The list of opened addresses is never emptied here, so checks count from its present length.
    const std::size_t before = windows::ShellOpenedAddresses().size();

    // An empty query opens nothing.
    box->GetEdit().SetText(u"   ");
    // The key counts as handled although three blanks trim to nothing and no address opens.
    EXPECT_TRUE(box->HandleSearchBoxKey(KeyDown(lumoui::ui::keys::kReturn)));
    EXPECT_EQ(windows::ShellOpenedAddresses().size(), before);

    // Trimmed, the query is "é x&page=2". The é becomes its two UTF-8 bytes, %C3%A9, the blank
    // %20, and & and = become %26 and %3D, so the text cannot add a parameter of its own to the
    // address.
    box->GetEdit().SetText(u"  \u00e9 x&page=2 ");
    EXPECT_TRUE(box->HandleSearchBoxKey(KeyDown(lumoui::ui::keys::kReturn)));
    ASSERT_EQ(windows::ShellOpenedAddresses().size(), before + 1);
    EXPECT_EQ(
        windows::ShellOpenedAddresses().back(),
        "https://go.corvane.example/go/inapp_vaultasearch?x-product=TYPX%2FTessary&x-product-location=NavBarSearch"
        "&as_camptype=TYPX&as_content=NavBarSearch&locale=en_US&sso_inbound=1&k=%C3%A9%20x%26page%3D2");

    EXPECT_TRUE(box->HandleSearchBoxKey(KeyDown(lumoui::ui::keys::kEscape)));
    EXPECT_TRUE(box->GetEdit().GetText().empty());
    // Only the key going down searches; acting on its release as well would open the page twice
    // for one stroke.
    EXPECT_FALSE(box->HandleSearchBoxKey({.type = KeyboardEvent::Type::kKeyUp, .key = lumoui::ui::keys::kReturn}));
}

TEST(SearchBox, OnlyTheLayoutApplicationSearchesTheLibrary)
{
    // Help-only, Enter never reaches the image library, whatever the mode once was.
    const ProductLocale locale(ProductFeatureSet::kTessary);
    const auto box = lumocore::MakeRef<AppBarSearchablePopup>(true);
    // The box is asked for a mode it does not offer and stays with the help.
    box->SetSearchPolicy(AppBarSearchablePopup::kVaultaPolicy);
    EXPECT_EQ(box->GetSearchPolicy(), AppBarSearchablePopup::kHelpPolicy);
    const std::size_t before = windows::ShellOpenedAddresses().size();
    box->GetEdit().SetText(u"frames");
    (void)box->HandleSearchBoxKey(KeyDown(lumoui::ui::keys::kReturn));
    // Enter may open a help page or nothing at all, so the loop looks only at addresses added
    // since `before` and accepts none that names the library.
    for (std::size_t k = before; k < windows::ShellOpenedAddresses().size(); ++k)
        EXPECT_EQ(windows::ShellOpenedAddresses()[k].find("vaulta"), std::string::npos);
}

} // namespace
