/*
 * Captures the workspace's docks, panes, groups and palettes as bookmark text and checks what a
 * restore builds from such text. The fixture puts one handler on the workspace: on a capture it
 * answers with a palette's name, and on a restore it makes a palette from that name. Two static
 * maps link the handler to the tests, one from handle to name and one from name to the palette
 * last made for it. A test therefore reaches a restored layout by looking up a made palette and
 * walking up its parents to group, pane and dock. The maps outlive each test, so the set-up
 * empties them.
 */
#include "TarnFixture.h"

#include <map>
#include <string>

namespace {

// A host that keeps each palette's name as its data and makes a palette again from it.
std::map<std::u16string, TarnLeafControlRef>& Made()
{
    // Only the restore branch of Host puts palettes here, so an empty map means the host made
    // none. A repeated name replaces the earlier handle. Looking up an absent name with [] adds it
    // with a null handle, so count or ask contains before using [].
    static std::map<std::u16string, TarnLeafControlRef> made;
    return made;
}
std::map<void*, std::u16string>& Names()
{
    // Keyed by the bare handle, as the event hands it over. A palette must be entered here before
    // a capture, or its name reads as empty.
    static std::map<void*, std::u16string> names;
    return names;
}

std::int32_t Host(TarnHostEventType kind, void*, void*, TarnDictionary arguments)
{
    if (kind == TarnHostEvent_PaletteGetPersistData) {
        void* palette = nullptr;
        TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef,
                               sizeof palette, nullptr, &palette);
        // The event receives a pointer into the map's own string, not into a local copy, so it
        // stays valid after the handler returns. A std::map does not move its entries when others
        // are added; changing or clearing this entry would end the pointer's life.
        const char16_t* text = Names()[palette].c_str();
        // The name "Scratch" plays the palette that the host does not want kept. It still gets a
        // name as its result, and the false flag alone has to keep it out of the text.
        const bool keep = Names()[palette] != u"Scratch";
        // A string value travels as a pointer, so the size given is that of the pointer and the
        // address is that of the variable holding it.
        TarnDictionaryPutValue(arguments, TarnEventParam_Result, TarnDataTypeID_String, sizeof text, &text);
        TarnDictionaryPutValue(arguments, TarnEventParam_PersistFlag, TarnDataTypeID_Boolean, 1, &keep);
        return kTarnEventHandled;
    }
    if (kind == TarnHostEvent_PaletteRestore) {
        const char16_t* text = nullptr;
        TarnControlRef parent = nullptr;
        TarnSize size;
        TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_String, sizeof text, nullptr,
                               &text);
        TarnDictionaryGetValue(arguments, TarnEventParam_ParentView, TarnDataTypeID_TarnControlRef, sizeof parent,
                               nullptr, &parent);
        TarnDictionaryGetValue(arguments, TarnEventParam_UnconstrainedSize, TarnDataTypeID_Size, sizeof size, nullptr,
                               &size);
        // A host may do anything in its handler, even take away the group it is given.
        if (std::u16string_view(text) == u"Takes its group") {
            // Destroys the group while the restore is still filling it, and returns with no result
            // and no entry in either map. The caller must therefore cope with a parent that is
            // gone although the event was handled.
            TarnWidgetDestroy(parent);
            return kTarnEventHandled;
        }
        TarnLeafControlRef palette = nullptr;
        // The one size from the event is used for all five sizes, so any other limits a restored
        // palette has cannot come from this handler.
        TarnPaletteCreate(parent, 0, text, &size, &size, &size, &size, &size, nullptr, true, &palette);
        Made()[text] = palette;
        // Makes the new palette nameable in a later capture. Without this entry the second capture
        // in the round-trip tests would get an empty name and the texts would differ.
        Names()[palette] = text;
        TarnDictionaryPutValue(arguments, TarnEventParam_Result, TarnDataTypeID_TarnLeafControlRef, sizeof palette,
                               &palette);
        return kTarnEventHandled;
    }
    return kTarnEventNotHandled;
}

class TarnBookmarks : public TarnFixture {
protected:
    void SetUp() override
    {
        TarnFixture::SetUp();
        // Handles left by an earlier test in the same process would be stale, and a leftover
        // "Layers" would let a contains check pass without any restore.
        Made().clear();
        Names().clear();
        TarnHostEventTarget target = nullptr;
        TarnWidgetGetHostEventTarget(workspace, &target);
        const TarnHostEventHandler handler{nullptr, Host};
        const TarnHostEventType kinds[] = {TarnHostEvent_PaletteGetPersistData, TarnHostEvent_PaletteRestore};
        TarnHostEventInstallHandler(target, &handler, 2, kinds);
    }

    // Makes a palette as the host would, and records its name so that a capture can ask for it.
    // All five sizes are the same, so the width given is the one a later size check can expect.
    TarnLeafControlRef Palette(TarnControlRef group, const char16_t* name, float width)
    {
        const TarnSize size{width, 200};
        TarnLeafControlRef palette = nullptr;
        TarnPaletteCreate(group, 0, name, &size, &size, &size, &size, &size, nullptr, true, &palette);
        Names()[palette] = name;
        return palette;
    }

    static std::string TextOf(TarnBookmark bookmark)
    {
        // The first call passes no buffer and only learns the length, and the second fills a
        // string of exactly that size. The length counts no terminator: the result is compared
        // with plain literals and its size is passed back as the buffer's length.
        std::uint32_t length = 0;
        TarnWorkspaceBookmarkCopyText(bookmark, nullptr, 0, &length);
        std::string text(length, '\0');
        EXPECT_EQ(TarnWorkspaceBookmarkCopyText(bookmark, text.data(), length, &length), kTarnNoError);
        return text;
    }
};

TEST_F(TarnBookmarks, RestoresDocksGroupsAndPalettesThroughTheHostAndLeavesOutWhatItDeclines)
{
    TarnControlRef right = nullptr, pane = nullptr, group = nullptr, floating = nullptr, floatingPane = nullptr,
                   floatingGroup = nullptr;
    TarnDockCreate(TarnDockLocation_Right, 3, &right);
    TarnTabPaneCreate(right, nullptr, TarnTabPaneMode_Iconic, &pane);
    TarnTabGroupCreate(pane, nullptr, &group);
    Palette(group, u"Layers", 240);
    const TarnLeafControlRef pages = Palette(group, u"Pages", 220);
    Palette(group, u"Scratch", 220);
    TarnDockCreate(TarnDockLocation_Floating, 3, &floating);
    TarnTabPaneCreate(floating, nullptr, TarnTabPaneMode_Expanded, &floatingPane);
    TarnTabGroupCreate(floatingPane, nullptr, &floatingGroup);
    const TarnLeafControlRef info = Palette(floatingGroup, u"Info", 200);
    // Pages is the middle one of three tabs and Info is closed, so a restore that merely picked
    // the first or last tab, or opened everything, would fail the checks below.
    TarnTabGroupChangeSelectedTabItem(group, pages);
    TarnWidgetChangeIsClosed(info, true);

    TarnBookmark bookmark = nullptr;
    ASSERT_EQ(TarnWorkspaceBookmarkCreate(&bookmark), kTarnNoError);
    ASSERT_EQ(TarnWorkspaceBookmarkCapture(bookmark), kTarnNoError);
    const std::string text = TextOf(bookmark);
    EXPECT_EQ(text.find("Scratch"), std::string::npos);

    // The restore uses a second bookmark filled from the text alone, which shows that the text
    // carries the whole layout and needs nothing held by the first bookmark.
    TarnBookmark copy = nullptr;
    TarnWorkspaceBookmarkCreate(&copy);
    ASSERT_EQ(TarnWorkspaceBookmarkAssignFromBuffer(copy, text.data(), static_cast<std::uint32_t>(text.size())),
              kTarnNoError);
    ASSERT_EQ(TarnWorkspaceBookmarkRestore(copy), kTarnNoError);

    // Four palettes were made and Scratch was declined, which leaves Layers, Pages and Info for
    // the host to make.
    ASSERT_EQ(Made().size(), 3u);
    TarnControlRef newGroup = nullptr, newPane = nullptr, newDock = nullptr;
    // The variables group and pane still name the layout from before the restore, so the new one
    // is found by going up from a palette the host has just made.
    TarnWidgetGetParent(Made()[u"Pages"], &newGroup);
    TarnWidgetGetParent(newGroup, &newPane);
    TarnWidgetGetParent(newPane, &newDock);
    std::int32_t mode = 0;
    TarnTabPaneGetMode(newPane, &mode);
    EXPECT_EQ(mode, TarnTabPaneMode_Iconic);
    TarnControlRef selected = nullptr;
    TarnTabGroupGetSelectedTabItem(newGroup, &selected);
    EXPECT_EQ(selected, Made()[u"Pages"]);
    bool closed = false;
    TarnWidgetGetIsClosed(Made()[u"Info"], &closed);
    EXPECT_TRUE(closed);
    TarnSize size;
    TarnPaletteGetSize(Made()[u"Layers"], &size);
    // The 240 given to Palette goes through the capture into the text, returns to Host as the
    // unconstrained size, and is passed on to the new palette.
    EXPECT_EQ(size.width, 240);

    // Capturing again replaces what the bookmark held. Comparing the whole text also covers what
    // is not checked one by one above, such as the order of the tabs.
    TarnWorkspaceBookmarkCapture(bookmark);
    EXPECT_EQ(TextOf(bookmark), text) << "the restored layout is the one captured";
    TarnWorkspaceBookmarkDestroy(bookmark);
    TarnWorkspaceBookmarkDestroy(copy);
}

TEST_F(TarnBookmarks, DocumentWindowsFloatingInDocksOfTheirOwnStayOpenWhereTheyAreAndAreNotKept)
{
    TarnControlRef right = nullptr, pane = nullptr, group = nullptr;
    TarnDockCreate(TarnDockLocation_Right, 3, &right);
    TarnTabPaneCreate(right, nullptr, TarnTabPaneMode_Expanded, &pane);
    TarnTabGroupCreate(pane, nullptr, &group);
    Palette(group, u"Layers", 240);
    TarnBookmark bookmark = nullptr;
    TarnWorkspaceBookmarkCreate(&bookmark);
    TarnWorkspaceBookmarkCapture(bookmark);
    // Taken before there is a document, as the text to compare with once one is floating.
    const std::string palettesOnly = TextOf(bookmark);

    TarnLeafControlRef document = nullptr;
    ASSERT_EQ(TarnDocumentCreateTabbed(u"Flyer", &document), kTarnNoError);
    ASSERT_EQ(TarnDocumentFloatInOwnDock(document), kTarnNoError);
    // Climbs from a widget to the dock that holds it. It gives null if the parents run out or a
    // call fails, so a null result means that the widget is in no dock.
    const auto dockOf = [](TarnControlRef widget) {
        while (widget && !TarnIsDock(widget))
            if (TarnWidgetGetParent(widget, &widget) != kTarnNoError)
                return TarnControlRef{};
        return widget;
    };
    // The group and dock are noted before the restore, because the test is about the document
    // keeping these very widgets and not merely similar ones.
    TarnControlRef documentGroup = nullptr;
    TarnWidgetGetParent(document, &documentGroup);
    const TarnControlRef dock = dockOf(document);
    ASSERT_TRUE(dock);
    TarnWorkspaceBookmarkCapture(bookmark);
    EXPECT_EQ(TextOf(bookmark), palettesOnly) << "a bookmark keeps the panels' layout alone";

    ASSERT_EQ(TarnWorkspaceBookmarkRestore(bookmark), kTarnNoError);
    ASSERT_TRUE(TarnIsDocument(document));
    const char16_t* title = nullptr;
    ASSERT_EQ(TarnDocumentGetLabel(document, 0, &title), kTarnNoError);
    EXPECT_EQ(std::u16string_view(title), u"Flyer");
    TarnControlRef parent = nullptr;
    TarnWidgetGetParent(document, &parent);
    EXPECT_EQ(parent, documentGroup);
    EXPECT_EQ(dockOf(document), dock);
    // Shows that the restore did rebuild the palettes, so the document did not stay put merely
    // because nothing happened.
    EXPECT_TRUE(Made().contains(u"Layers"));
    TarnWorkspaceBookmarkDestroy(bookmark);
}

TEST_F(TarnBookmarks, ADamagedBookmarkChangesNothing)
{
    TarnControlRef left = nullptr, pane = nullptr, group = nullptr;
    TarnDockCreate(TarnDockLocation_Left, 3, &left);
    TarnTabPaneCreate(left, nullptr, TarnTabPaneMode_Expanded, &pane);
    TarnTabGroupCreate(pane, nullptr, &group);
    const TarnLeafControlRef layers = Palette(group, u"Layers", 240);

    TarnBookmark bookmark = nullptr;
    TarnWorkspaceBookmarkCreate(&bookmark);
    // The dock line is well formed, like those in the other tests, and the fault comes after it: a
    // palette directly under a dock, without the numbers a palette line has elsewhere. A restore
    // that acted on each line as it read it would already have changed the layout by then.
    const std::string damaged = "tarn-bookmark 1\ndock 2 3 0 0 0 0 0 \"\"\n   palette \"x\"\n";
    TarnWorkspaceBookmarkAssignFromBuffer(bookmark, damaged.data(), static_cast<std::uint32_t>(damaged.size()));
    EXPECT_EQ(TarnWorkspaceBookmarkRestore(bookmark), kTarnDamagedBookmark);
    EXPECT_TRUE(TarnIsPalette(layers));
    // The host was not asked for a single palette, so the text was refused before any rebuilding
    // began.
    EXPECT_TRUE(Made().empty());
    TarnWorkspaceBookmarkDestroy(bookmark);
}

TEST_F(TarnBookmarks, AHostThatTakesAWayTheGroupBeingRestoredEndsOnlyThatGroup)
{
    TarnControlRef right = nullptr, pane = nullptr, group = nullptr, other = nullptr;
    TarnDockCreate(TarnDockLocation_Right, 3, &right);
    TarnTabPaneCreate(right, nullptr, TarnTabPaneMode_Expanded, &pane);
    TarnTabGroupCreate(pane, nullptr, &group);
    // This palette comes first in its group, so another is still waiting when the group is
    // destroyed. The second group shares the pane, which shows that the restore goes on beside the
    // lost group.
    Palette(group, u"Takes its group", 200);
    Palette(group, u"Lost with it", 200);
    TarnTabGroupCreate(pane, nullptr, &other);
    Palette(other, u"Layers", 200);

    TarnBookmark bookmark = nullptr;
    TarnWorkspaceBookmarkCreate(&bookmark);
    TarnWorkspaceBookmarkCapture(bookmark);
    EXPECT_EQ(TarnWorkspaceBookmarkRestore(bookmark), kTarnNoError);
    TarnWorkspaceBookmarkDestroy(bookmark);
    // Host enters each palette it makes, so a missing name shows that it was not asked to make one
    // for the group that had gone.
    EXPECT_FALSE(Made().contains(u"Lost with it"));
    ASSERT_TRUE(Made().contains(u"Layers"));
    EXPECT_TRUE(TarnIsPalette(Made()[u"Layers"]));
}

TEST_F(TarnBookmarks, NumbersTooLargeForWhatTheyCountRestoreWithinTheirRange)
{
    // Found by fuzzing: a selected tab, a location or a content of 1e37 overflowed its conversion.
    const std::string text = "tarn-bookmark 1\n"
                             "dock 1e37 -1e37 0 0 0 0 0 \"\"\n"
                             " tabpane 0 1 1e30 \"\"\n"
                             "  group 0 1.1e37 \"\"\n"
                             "   palette 0 200 300 200 300 200 300 1e37 \"Layers\"\n";
    TarnBookmark bookmark = nullptr;
    TarnWorkspaceBookmarkCreate(&bookmark);
    TarnWorkspaceBookmarkAssignFromBuffer(bookmark, text.data(), static_cast<std::uint32_t>(text.size()));
    EXPECT_EQ(TarnWorkspaceBookmarkRestore(bookmark), kTarnNoError);
    TarnWorkspaceBookmarkDestroy(bookmark);
    ASSERT_TRUE(Made().contains(u"Layers"));
    TarnControlRef group = nullptr, pane = nullptr, dock = nullptr;
    TarnWidgetGetParent(Made()[u"Layers"], &group);
    TarnWidgetGetParent(group, &pane);
    TarnWidgetGetParent(pane, &dock);
    std::int32_t location = -1;
    TarnDockGetLocation(dock, &location);
    // The location of 1e37 ends as a real dock location, here the floating one, and not as an
    // arbitrary integer.
    EXPECT_EQ(location, TarnDockLocation_Floating);
}

} // namespace

// Answers the question for the display's scale with 2. It does not look at the kind of event, so
// it must be installed for that one kind only.
std::int32_t AtScaleTwo(TarnHostEventType, void*, void*, TarnDictionary arguments)
{
    const float scale = 2;
    TarnDictionaryPutValue(arguments, TarnEventParam_ScaleFactor, TarnDataTypeID_Float, sizeof scale, &scale);
    return kTarnEventHandled;
}

TEST_F(TarnBookmarks, SizesAndFloatingPlacesAreKeptInUnitsSoThatALayoutKeptAtOneScaleFitsAnother)
{
    // A supplied workspace, written at scale 1, restored on a display of twice the density.
    TarnHostEventTarget target = nullptr;
    TarnWidgetGetHostEventTarget(workspace, &target);
    const TarnHostEventHandler handler{nullptr, AtScaleTwo};
    const TarnHostEventType kinds[] = {TarnHostEvent_GetDisplayScale};
    // Joins the fixture's handler on the same target; Host is still needed there to make and name
    // the palettes.
    TarnHostEventInstallHandler(target, &handler, 1, kinds);
    // The scale changes after the workspace has been set up, so a layout is run under the new
    // scale before anything is restored.
    TarnWorkspacePerformLayout();
    const std::string text = "tarn-bookmark 1\n"
                             "dock 2 3 0 0 0 0 0 \"\"\n"
                             " tabpane 0 1 36 \"\"\n"
                             "  group 0 0 \"\"\n"
                             "   palette 0 15 15 256 821 4000 4000 1 \"Pages\"\n"
                             "dock 4 3 0 50 78 300 400 \"\"\n"
                             " tabpane 0 1 36 \"\"\n"
                             "  group 0 0 \"\"\n"
                             "   palette 0 15 15 200 300 4000 4000 1 \"Info\"\n";
    TarnBookmark bookmark = nullptr;
    TarnWorkspaceBookmarkCreate(&bookmark);
    TarnWorkspaceBookmarkAssignFromBuffer(bookmark, text.data(), static_cast<std::uint32_t>(text.size()));
    ASSERT_EQ(TarnWorkspaceBookmarkRestore(bookmark), kTarnNoError);

    ASSERT_TRUE(Made().contains(u"Pages"));
    TarnIntRect pages{};
    TarnWidgetGetGlobalBounds(Made()[u"Pages"], &pages);
    // The text keeps a width of 256 units, and at scale 2 that is 256 * 2 = 512 pixels.
    EXPECT_EQ(pages.width, 512) << "the palette is as wide, in units, as it was kept";
    TarnControlRef group = nullptr, pane = nullptr, floating = nullptr;
    TarnWidgetGetParent(Made()[u"Info"], &group);
    TarnWidgetGetParent(group, &pane);
    TarnWidgetGetParent(pane, &floating);
    TarnIntRect dock{};
    TarnWidgetGetGlobalBounds(floating, &dock);
    // The floating dock is kept at 50, 78 in units, which comes to 100, 156 in pixels at scale 2.
    EXPECT_EQ(dock.x, 100);
    EXPECT_EQ(dock.y, 156);

    TarnWorkspaceBookmarkCapture(bookmark);
    // The capture has to divide by the scale again: 512 becomes 256, and 100, 156 become 50, 78.
    // Host passes a single size for all five, so the 15 and 4000 in the palette lines can only
    // come back if the restore applies them from the text itself.
    EXPECT_EQ(TextOf(bookmark), text) << "captured again at scale 2, it reads as it was written at scale 1";
    TarnWorkspaceBookmarkDestroy(bookmark);
}
