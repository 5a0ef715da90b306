/*
 * Runs the page-size presets dialog by injected clicks and keystrokes on an offscreen display,
 * then checks the preset file, the size handed back, the calls to the opener's list and the
 * notices to observers. Most tests write presets with SavePresets, pass a lambda of user actions
 * to Edit, and read the outcome with SavedPresets. Edit returns when the dialog has closed, so the
 * lambda runs from a listener inside that call and has to end by confirming or cancelling. The
 * helpers that look at widgets go through dialog_, which is set just while the lambda runs.
 */
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/Resources.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/menus/MenuManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IFieldTextValidator.h"
#include "hostlib/widgets/control_data/IStringRowsData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "hostlib/widgets/trees/IListRowSelector.h"
#include "platform/bus/Bus.h"
#include "platform/display/InputInjector.h"
#include "platform/display/Keys.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"
#include "plugin/interface_bus/api/WOQClient.h"
#include "plugin/utilities/page_sizes/api/CustomPageSizes.h"
#include "plugin/utilities/page_sizes/api/IPrivatePageSizePresetUtils.h"
#include "tests/support/ClickWidget.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/PumpMessages.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using display::Key;
using testing::ElementsAre;

constexpr uint32_t kAll = IPageSizeProviderList::kAllIntents;

// Widget looks the dialog's widgets up by these numbers, so they have to agree with the IDs that
// the dialog itself uses.
constexpr WidgetID kList{91269};
constexpr WidgetID kName{91277};
constexpr WidgetID kWidth{91257};
constexpr WidgetID kHeight{91259};
constexpr WidgetID kPortrait{91275};
constexpr WidgetID kLandscape{91276};
constexpr WidgetID kAddChange{91271};
constexpr WidgetID kDelete{91270};
// This ID comes from a name instead of a number, so the string has to match the dialog's spelling
// exactly.
constexpr auto kNameMessage = IdFromName<WidgetID>("PageSizeNameMessage");
/// The page-size drop-down of the dialog that opens the presets dialog.
constexpr WidgetID kOwnersList{4711};

/// What the opener's list and the application's observers were told, in order.
std::vector<std::string> gHeard;

// Turns each call into one line of text, so a single comparison covers the calls, their arguments
// and their order. Flags that are false show as "-": invalidating without notifying ends in
// "invalidate -". Widths and heights are cut to whole numbers, so a difference in the decimals
// would not show here.
class RecordingListOwner final : public IPageSizeListOwner {
public:
    void RebuildPageSizeList(WidgetID list, uint32_t mask) override
    {
        gHeard.push_back("rebuild " + std::to_string(uint32_t(list)) + " " + std::to_string(mask));
    }
    void SelectPageSize(WidgetID list, const ZqPageSize& size, uint32_t mask, bool invalidate, bool notify) override
    {
        gHeard.push_back("select " + std::to_string(uint32_t(list)) + " " + std::to_string(int(size.width)) + "x"
                         + std::to_string(int(size.height)) + " " + std::to_string(mask) + " "
                         + (invalidate ? "invalidate" : "-") + " " + (notify ? "notify" : "-"));
    }
};

// Writes to the same gHeard as RecordingListOwner, which lets a test check that the menus are told
// after the opener's list. The object is made from its class ID, so it has no way to be given a
// reference to a test's own vector.
class MenuProtocolObserver final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override
    {
        // Changes sent under other protocols are dropped, so they cannot upset the exact
        // comparison with gHeard.
        if (protocol == kMenuManagerProtocol)
            gHeard.push_back("menus heard " + std::to_string(uint32_t(change)));
    }
};

// Ties MenuProtocolObserver to IObserver under a class ID of the test's own, which CreateObject
// then takes.
const BossClass kMenuProtocolObserverBoss{IdFromName<ClassID>("PresetsTestMenuObserverBoss"),
                                          {Implementation<MenuProtocolObserver>(IObserver::kIID)}};

// Gives the translated text as UTF-8, so that matchers can compare with plain literals and print
// readable differences.
std::vector<std::string> Texts(const std::vector<ZqString>& strings)
{
    std::vector<std::string> texts;
    for (const auto& text : strings)
        texts.push_back(text.Translated().GetUTF8String());
    return texts;
}

/// The presets dialog as its opener runs it, over a window of its own, answered by the user's hands on the offscreen
/// display.
class PresetsDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Comes first, so that whatever is looked up in the profile folder from here on is looked
        // up in this test's own temporary one.
        FileUtils::SetProfileFolder(TyFile(folder_.Path()));
        ASSERT_TRUE(BindWOQClient(bus::ResolveProcAddress));
        owner_ = OpenOwnerWindow(kClass, u"Document setup");
        const auto manager = FromApplication<IDialogManager>();
        ASSERT_TRUE(manager);
        manager->SetOwnerWindow(owner_);
        manager->AddResourceFolder(kFrontisPluginID, "page_sizes");
        // Alerts are collected in told_ and answered at once, as nobody is there to dismiss them.
        // The presenter that was in place before is kept in alerts_ for TearDown.
        alerts_ = CAlert::SetPresenter([this](const ZqString& message) {
            told_.push_back(message.Translated().GetUTF8String());
            return 1;
        });
    }

    void TearDown() override
    {
        // The presenter set in SetUp captures this fixture, so it has to be gone before the
        // fixture is destroyed.
        CAlert::SetPresenter(alerts_);
        // Edit removes its listener on a normal return. This covers a run left by an exception,
        // after which the listener would refer to locals that no longer exist.
        DialogWindow::SetRunListener({});
        CloseOwnerWindow(owner_, kClass);
        // The fixture lets go of its own interface before the context releases its objects, and
        // the client bound in SetUp is unbound last.
        utils_.reset();
        context_.ReleaseObjects();
        UnbindWOQClient();
    }

    // The two lists of the presets run in parallel: names[i] belongs to sizes[i]. A failed ASSERT
    // in here leaves just this helper, and the test that called it goes on.
    void SavePresets(const PageSizePresets& presets)
    {
        const TyFile file = utils_->GetPresetFile();
        // The profile is a new temporary folder, so the preset file's parent may not exist yet.
        ASSERT_TRUE(FileUtils::CreateFolderIfNeeded(FileUtils::GetParentDirectory(file)));
        ASSERT_EQ(utils_->WritePageSizePresetFile(file, presets.names, presets.sizes), kSuccess);
    }

    // Reads through the plug-in's own reader and keeps the size of each entry. It shows what the
    // file means, not how it is laid out; the tests that need the file untouched compare its bytes
    // instead.
    [[nodiscard]] PageSizePresets SavedPresets() const
    {
        PageSizePresets saved;
        std::vector<PageSizeListEntry> entries;
        utils_->ReadOnePageSizePresetFile(utils_->GetPresetFile(), saved.names, entries);
        for (const auto& entry : entries)
            saved.sizes.push_back(entry.size);
        return saved;
    }

    /// Runs the dialog with `size` in its fields; once it is up, the hands do their part.
    int32_t Edit(ZqPageSize& size, const std::function<void()>& input, IPageSizeListOwner* owner = nullptr,
                 uint32_t mask = kAll)
    {
        // The listener is called for the end of the run as well as for its start, and the input
        // belongs to the start alone.
        DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
            if (!running)
                return;
            // EditCustomPageSizes creates the dialog itself and hands out no pointer to it, so the
            // front dialog is taken from the manager. It is let go again after the input, so that
            // the fixture does not hold on to a closed dialog.
            dialog_ = FromApplication<IDialogManager>()->GetFrontDialog();
            input();
            dialog_.reset();
        });
        const int32_t result = utils_->EditCustomPageSizes(size, mask, owner, kOwnersList, BuiltInOrder());
        // The listener refers to this call's parameters, so it must not stay behind when Edit
        // returns.
        DialogWindow::SetRunListener({});
        return result;
    }

    // May be called just from within the input passed to Edit, since dialog_ is null at other
    // times. Text, Enabled, Rows and Selected depend on this too.
    [[nodiscard]] InterfacePtr<IControlView> Widget(WidgetID widget) const
    {
        return dialog_->GetDialogPanel()->FindWidget(widget, kSearchAllLevels);
    }

    /// Every provider but the custom presets' is a built-in one.
    [[nodiscard]] std::vector<ClassID> BuiltInOrder() const
    {
        IPrivatePageSizePresetUtils::Providers ordered;
        IPrivatePageSizePresetUtils::Providers others;
        // The order passed in is empty, so the providers are picked from `others`; `ordered`
        // merely fills the call's first argument.
        utils_->GetPageSizeProviders(ordered, others, {});
        std::vector<ClassID> order;
        for (const auto& provider : others) {
            if (GetClass(provider.get()) != kCustomPageSizeProviderBoss)
                order.push_back(GetClass(provider.get()));
        }
        return order;
    }

    /// Lets the dialog handle what the hands did.
    void Settle() { PumpMessages(display_); }

    // Settles at once, so that the next line of a test already sees the effect of the click.
    void Click(WidgetID widget)
    {
        ClickWidget(hands_, *dialog_, widget);
        Settle();
    }

    /// Replaces the text of a field as the user would.
    void TypeInto(WidgetID field, std::u16string_view text)
    {
        // The click moves the focus to the field. Selecting all and pressing Delete are sent apart
        // from the text, so that an empty text also works: it leaves the field empty.
        Click(field);
        hands_.PressChord(*display::ParseKeyChord("Ctrl+A"));
        hands_.PressChord({Key::Delete});
        hands_.Type(text);
        Settle();
    }

    // Serves buttons as well as fields: for kAddChange it gives the caption, "Add" or "Change".
    [[nodiscard]] std::u16string Text(WidgetID widget) const
    {
        return InterfacePtr<ITextControlData>(Widget(widget).get())->GetString().GetWideString();
    }
    [[nodiscard]] bool Enabled(WidgetID widget) const { return Widget(widget)->IsEnabled(); }
    [[nodiscard]] std::vector<std::string> Rows() const
    {
        const InterfacePtr<IStringRowsData> rows(Widget(kList).get());
        std::vector<std::string> texts;
        for (int32_t row = 0; row < rows->Length(); ++row)
            texts.push_back(rows->GetString(row).GetUTF8String());
        return texts;
    }
    // The index counts from 0 and is -1 when no row is selected.
    [[nodiscard]] int32_t Selected() const
    {
        return InterfacePtr<IListRowSelector>(Widget(kList).get())->GetSelected();
    }

    // Opening and closing the owner window both take this name, so the two calls have to agree on
    // it.
    static constexpr char16_t kClass[] = u"PresetsDialogOwner";
    TempFolder folder_;
    ExecutionContext context_;
    display::OffscreenDisplay display_;
    // Built from display_, so it has to stay declared after it: members are initialized in the
    // order of their declaration.
    display::InputInjector hands_{display_};
    HWND owner_ = nullptr;
    Utils<IPrivatePageSizePresetUtils> utils_;
    // Set by Edit for the length of its input, and null otherwise.
    InterfacePtr<IDialog> dialog_;
    CAlert::Presenter alerts_;
    // The alert messages in the order they came. A test that runs several dialogs has to clear it
    // between them.
    std::vector<std::string> told_;
};

TEST_F(PresetsDialogTest, APresetIsAddedChangedAndDeletedByTheUsersHandsAndSavedOnOK)
{
    SavePresets({{ZqString::Literal("Old"), ZqString::Literal("Flyer")}, {{100, 200, {300, 300}}, {300, 500}}});
    ZqPageSize size{612, 792};
    const int32_t result = Edit(size, [&] {
        EXPECT_THAT(Rows(), ElementsAre("Old", "Flyer"));
        // Before a name is typed there is nothing to add, change or delete.
        EXPECT_FALSE(Enabled(kAddChange));
        EXPECT_FALSE(Enabled(kDelete));

        // Added by typing its name and size and clicking Add.
        TypeInto(kName, u"Banner");
        EXPECT_EQ(Text(kAddChange), u"Add");
        EXPECT_TRUE(Enabled(kAddChange));
        TypeInto(kWidth, u"600");
        TypeInto(kHeight, u"400");
        Click(kAddChange);
        EXPECT_THAT(Rows(), ElementsAre("Old", "Flyer", "Banner"));
        // The preset has just been added as typed, so there is nothing left to add or change.
        EXPECT_FALSE(Enabled(kAddChange));

        // Typing the name of a preset selects it, keeping the size in the fields, and offers to change it once the
        // size is edited.
        TypeInto(kName, u"old");
        // "old" finds "Old", so names are matched without regard to case, while the field keeps
        // the user's spelling.
        EXPECT_EQ(Selected(), 0);
        EXPECT_EQ(Text(kName), u"old");
        EXPECT_EQ(Text(kAddChange), u"Change");
        // The fields still hold Banner's 600 x 400 and not Old's 100 x 200, yet the button is
        // disabled: it waits for the user to edit the size, not for a mere difference.
        EXPECT_FALSE(Enabled(kAddChange));
        EXPECT_TRUE(Enabled(kDelete));
        TypeInto(kName, u"Flyer");
        EXPECT_EQ(Selected(), 1);
        // Just the width is typed. The height is still the 400 entered for Banner, as selecting by
        // name did not load Flyer's 500, so Flyer becomes 350 x 400.
        TypeInto(kWidth, u"350");
        EXPECT_TRUE(Enabled(kAddChange));
        Click(kAddChange);
        EXPECT_EQ(Selected(), 1);

        // Deleting the first row selects the one that took its place.
        TypeInto(kName, u"Old");
        EXPECT_EQ(Selected(), 0);
        Click(kDelete);
        EXPECT_THAT(Rows(), ElementsAre("Flyer", "Banner"));
        EXPECT_EQ(Selected(), 0);
        // Unlike typing a name, the selection that follows a deletion does load the row, so the
        // fields show Flyer as changed above.
        EXPECT_EQ(Text(kName), u"Flyer");
        EXPECT_EQ(Text(kWidth), u"350");
        EXPECT_EQ(Text(kHeight), u"400");
        Click(kOKButtonWidgetID);
    });
    EXPECT_EQ(result, IPrivatePageSizePresetUtils::kEditConfirmedWithPresetEdits);
    const auto saved = SavedPresets();
    EXPECT_THAT(Texts(saved.names), ElementsAre("Flyer", "Banner"));
    // Both presets were entered through the fields and are saved at 72 by 72. Flyer has its new
    // size, and Old is gone with its 300 by 300.
    EXPECT_THAT(saved.sizes, ElementsAre(ZqPageSize{350, 400, {72, 72}}, ZqPageSize{600, 400, {72, 72}}));
    EXPECT_EQ(size, (ZqPageSize{350, 400, {72, 72}}));
    EXPECT_TRUE(told_.empty());

    // A page-size list now starts with them, before the built-in sizes.
    std::vector<ZqString> rows;
    std::vector<PageSizeListEntry> entries;
    utils_->FillPageSizeList(rows, kAll, entries, BuiltInOrder());
    // Stops the test here if there are fewer rows than the next line indexes.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_THAT(Texts({rows[0], rows[1], rows[2]}), ElementsAre("Flyer", "Banner", "-"));
}

TEST_F(PresetsDialogTest, DeletingTheLastRowsSelectsTheNewLastAndThenNothing)
{
    SavePresets({{ZqString::Literal("A"), ZqString::Literal("B")}, {{100, 200, {300, 300}}, {300, 500}}});
    ZqPageSize size{612, 792};
    const int32_t result = Edit(size, [&] {
        TypeInto(kName, u"B");
        // B was row 1 and the last one. No row moves up into its place, so the selection falls
        // back to row 0.
        Click(kDelete);
        EXPECT_THAT(Rows(), ElementsAre("A"));
        EXPECT_EQ(Selected(), 0);
        // Needs no typing first, as A is already selected after the deletion before.
        Click(kDelete);
        EXPECT_TRUE(Rows().empty());
        EXPECT_EQ(Selected(), -1);
        EXPECT_EQ(Text(kName), u"");
        EXPECT_FALSE(Enabled(kDelete));
        // The dialog emptied the name by itself, and OK stays available. When the user empties it,
        // OK is disabled, as TheNameIsCheckedAsItIsTyped expects.
        EXPECT_TRUE(Enabled(kOKButtonWidgetID));
        // Not followed by Settle: the dialog gets to handle the key once the input has returned to
        // it.
        hands_.PressChord({Key::Enter});
    });
    // Deletions alone are no edit.
    EXPECT_EQ(result, IPrivatePageSizePresetUtils::kEditConfirmed);
    // The deletions did reach the file although the result reports no preset edits, so the result
    // alone does not tell whether the file has changed.
    EXPECT_TRUE(SavedPresets().names.empty());
}

TEST_F(PresetsDialogTest, TheNameIsCheckedAsItIsTyped)
{
    // "letter" is refused against the built-in "Letter", so case does not matter here either.
    // "Half-letter" shows that a hyphen is refused just when it is the whole name, and its empty
    // error that the message of the case before is cleared.
    const struct {
        std::u16string name;
        bool valid;
        std::string error;
    } cases[] = {
        {u"", false, "Enter a name."},
        {u"Tom, Jerry", false, "A name cannot contain \\ , : or &."},
        {u"a\\b", false, "A name cannot contain \\ , : or &."},
        {u"-", false, "A name cannot be a hyphen alone."},
        {u"letter", false, "A built-in size already has this name."},
        {u"Half-letter", true, ""},
    };
    ZqPageSize size{612, 792};
    Edit(size, [&] {
        // Only the built-in sizes are taken; there are none but this one here.
        SetData<IStringVectorData>(dialog_.get(), {ZqString::Literal("Letter")}, ZqIID{91211});
        for (const auto& [name, valid, error] : cases) {
            // Starts each case from a valid name, so that typing the next one is a real change.
            // Without it the empty name would be typed into a field that is already empty.
            TypeInto(kName, u"x");
            TypeInto(kName, name);
            // The validator is asked directly, and the message and buttons are checked as well, so
            // a dialog that does not follow its validator is noticed.
            const InterfacePtr<IFieldTextValidator> validation(Widget(kName).get());
            EXPECT_EQ(validation->Validate(), valid) << testing::PrintToString(name);
            EXPECT_EQ(validation->GetErrorText().GetUTF8String(), error);
            // With OK disabled, the dialog itself says why beneath the field.
            EXPECT_EQ(InterfacePtr<ITextControlData>(Widget(kNameMessage).get())->GetString().GetUTF8String(), error);
            EXPECT_EQ(Enabled(kOKButtonWidgetID), valid) << testing::PrintToString(name);
            EXPECT_EQ(Enabled(kAddChange), valid);
        }
        hands_.PressChord({Key::Escape});
    });
}

TEST_F(PresetsDialogTest, TheOrientationButtonsTurnTheSize)
{
    // A button gives the longer side to the width for landscape and to the height for portrait:
    // 600 x 400 becomes 400 x 600 on a click on portrait. With equal sides, such as 500 x 500,
    // there is nothing to exchange.
    const struct {
        std::u16string width, height;
        WidgetID click;
        std::u16string shownWidth, shownHeight;
    } cases[] = {
        {u"600", u"400", kPortrait, u"400", u"600"},
        {u"400", u"600", kLandscape, u"600", u"400"},
        {u"500", u"500", kLandscape, u"500", u"500"},
        {u"500", u"500", kPortrait, u"500", u"500"},
    };
    ZqPageSize size{600, 400};
    Edit(size, [&] {
        // The dialog opens with 600 x 400, which is wider than high, so landscape is chosen from
        // the start.
        EXPECT_EQ(InterfacePtr<ITriStateControlData>(Widget(kLandscape).get())->GetState(),
                  ITriStateControlData::kSelected);
        TypeInto(kName, u"Poster");
        for (const auto& [width, height, click, shownWidth, shownHeight] : cases) {
            // From the other button, so that the click changes the choice.
            Click(click == kPortrait ? kLandscape : kPortrait);
            // Typed after the first click, because that click may itself turn the size left by the
            // case before.
            TypeInto(kWidth, width);
            TypeInto(kHeight, height);
            Click(click);
            EXPECT_EQ(Text(kWidth), shownWidth) << testing::PrintToString(width);
            EXPECT_EQ(Text(kHeight), shownHeight);
        }

        // The arrow keys change the choice as a click does.
        TypeInto(kWidth, u"600");
        TypeInto(kHeight, u"400");
        // The size is already wider than high and stays as it is. The click puts the focus on the
        // buttons, where the arrow keys go next.
        Click(kLandscape);
        hands_.PressChord({Key::Up});
        Settle();
        EXPECT_TRUE(InterfacePtr<ITriStateControlData>(Widget(kPortrait).get())->IsSelected());
        EXPECT_EQ(Text(kWidth), u"400");
        EXPECT_EQ(Text(kHeight), u"600");
        hands_.PressChord({Key::Down});
        Settle();
        EXPECT_EQ(Text(kWidth), u"600");
        EXPECT_EQ(Text(kHeight), u"400");
        hands_.PressChord({Key::Escape});
    });
}

TEST_F(PresetsDialogTest, CancelLeavesTheFileAndTheSizeAsTheyWere)
{
    SavePresets({{ZqString::Literal("Old")}, {{100, 200, {300, 300}}}});
    // Held as raw bytes, so even a file rewritten with the same presets in another form would
    // count as a change.
    std::string before;
    ASSERT_EQ(StreamUtil::ReadFile(utils_->GetPresetFile(), before), kSuccess);
    ZqPageSize size{612, 792};
    const int32_t result = Edit(size, [&] {
        TypeInto(kName, u"New");
        TypeInto(kWidth, u"10");
        // The new preset is added to the dialog's list, but has to be dropped on Cancel instead of
        // reaching the file.
        Click(kAddChange);
        Click(kCancelButtonWidgetID);
    });
    EXPECT_EQ(result, IPrivatePageSizePresetUtils::kEditCancelled);
    std::string after;
    ASSERT_EQ(StreamUtil::ReadFile(utils_->GetPresetFile(), after), kSuccess);
    EXPECT_EQ(after, before);
    EXPECT_EQ(size, (ZqPageSize{612, 792}));
}

TEST_F(PresetsDialogTest, OKHasTheOpenersListShowTheSizeAndTellsTheMenus)
{
    // Attached to the application itself, since that is the subject on which the change for the
    // menus is announced.
    const auto observer = CreateObject<IObserver>(kMenuProtocolObserverBoss.bossClass);
    const auto application = FromApplication<ISubject>();
    ASSERT_TRUE(observer && application);
    application->AttachObserver(observer.get(), kMenuManagerProtocol);
    RecordingListOwner owner;
    struct Case {
        bool confirm;
        std::vector<std::string> heard;
    };
    // On OK the list with ID 4711 is rebuilt with the mask 4 passed to Edit, then the new size is
    // selected in it, and the menus are told last. On Cancel nothing at all may be heard.
    const Case cases[] = {
        {true, {"rebuild 4711 4", "select 4711 500x600 4 invalidate -", "menus heard 53862"}},
        {false, {}},
    };
    for (const auto& [confirm, heard] : cases) {
        // gHeard is shared by the whole program, so lines from an earlier case or test would
        // otherwise be compared too.
        gHeard.clear();
        ZqPageSize size{612, 792};
        Edit(
            size,
            [&] {
                TypeInto(kWidth, u"500");
                TypeInto(kHeight, u"600");
                Click(confirm ? kOKButtonWidgetID : kCancelButtonWidgetID);
            },
            &owner, 4);
        EXPECT_EQ(gHeard, heard) << confirm;
    }
    application->DetachObserver(observer.get(), kMenuManagerProtocol);
}

TEST_F(PresetsDialogTest, OKAddsAPresetTypedInButAMerelySelectedOneStaysAsItWas)
{
    SavePresets({{ZqString::Literal("Old")}, {{100, 200, {300, 300}}}});
    ZqPageSize size{612, 792};
    // Selected and confirmed: kept at its resolution, and no edit.
    EXPECT_EQ(Edit(size,
                   [&] {
                       // Deletes Old and then backs out with Escape. The deletion is discarded, so
                       // the next run still finds Old in row 0.
                       TypeInto(kName, u"Old");
                       Click(kDelete);
                       TypeInto(kName, u"x");
                       hands_.PressChord({Key::Escape});
                   }),
              IPrivatePageSizePresetUtils::kEditCancelled);
    EXPECT_EQ(Edit(size,
                   [&] {
                       // Selects through the list and not by typing the name, which also loads the
                       // row into the fields.
                       InterfacePtr<IListRowSelector>(Widget(kList).get())->Select(0);
                       Settle();
                       EXPECT_EQ(Text(kName), u"Old");
                       Click(kOKButtonWidgetID);
                   }),
              IPrivatePageSizePresetUtils::kEditConfirmed);
    // Had the preset been saved again from the fields, it would have 72 here, as typed sizes do.
    // If no preset is left, at() throws and the test fails instead of reading past the end.
    EXPECT_EQ(SavedPresets().sizes.at(0).WidthPPI(), 300);

    // Typed in but not added: OK adds it.
    EXPECT_EQ(Edit(size,
                   [&] {
                       // Add is not clicked on purpose: confirming has to add the preset and
                       // report it as an edit.
                       TypeInto(kName, u"Typed");
                       TypeInto(kWidth, u"20");
                       TypeInto(kHeight, u"30");
                       hands_.PressChord({Key::Enter});
                   }),
              IPrivatePageSizePresetUtils::kEditConfirmedWithPresetEdits);
    EXPECT_THAT(Texts(SavedPresets().names), ElementsAre("Old", "Typed"));
}

} // namespace

namespace {

TEST_F(PresetsDialogTest, TheRowSelectedAfterDeleteIsNoEditOnOKHoweverFineItsSize)
{
    // A size from a file may have more decimals than the fields show.
    const ZqPageSize cases[] = {{300, 500, {300, 300}}, {595.2755905511811, 841.8897637795276, {300, 300}}};
    for (const ZqPageSize& kept : cases) {
        // The size under test belongs to B, the row that gets selected once A is deleted.
        SavePresets({{ZqString::Literal("A"), ZqString::Literal("B")}, {{100, 200}, kept}});
        ZqPageSize size{612, 792};
        const int32_t result = Edit(size, [&] {
            TypeInto(kName, u"A");
            Click(kDelete);
            EXPECT_EQ(Text(kName), u"B");
            Click(kOKButtonWidgetID);
        });
        // If OK took the size from the fields, a width like 595.2755905511811 would come back
        // rounded and count as an edit. An untouched row has to keep its stored size instead.
        EXPECT_EQ(result, IPrivatePageSizePresetUtils::kEditConfirmed) << kept.width;
        const auto saved = SavedPresets();
        EXPECT_THAT(Texts(saved.names), ElementsAre("B"));
        EXPECT_THAT(saved.sizes, ElementsAre(kept));
    }
}

} // namespace

namespace {

TEST_F(PresetsDialogTest, OKWithoutAWidthOrHeightSaysSoAndKeepsTheFocusInThatField)
{
    // Each case empties one field of 612 x 792 and later fills it with 300: without the width the
    // result is 300 x 792, without the height 612 x 300. One case has no name and the other a new
    // one, so both ways of confirming are covered.
    const struct {
        std::u16string name;
        WidgetID cleared;
        ZqPageSize chosen;
    } cases[] = {
        {u"", kWidth, {300, 792, {72, 72}}},
        {u"Typed", kHeight, {612, 300, {72, 72}}},
    };
    for (const auto& [name, cleared, chosen] : cases) {
        told_.clear();
        ZqPageSize size{612, 792};
        bool focused = false;
        const int32_t result = Edit(size, [&] {
            TypeInto(kName, name);
            TypeInto(cleared, u"");
            Click(kOKButtonWidgetID);
            const auto panel = dialog_->GetDialogPanel();
            // Checked here and kept in a variable, because the dialog can be looked at just while
            // the input runs.
            focused = IsSameBoss(panel->GetKeyboardFocus(), Widget(cleared));
            // Typed without clicking the field first, so the digits reach it just if the focus is
            // really there.
            hands_.Type(u"300");
            hands_.PressChord({Key::Enter});
        });
        // Exactly one message: the first OK was refused, and the second went through without
        // another alert.
        EXPECT_THAT(told_, ElementsAre("Enter a width and a height greater than 0."));
        EXPECT_TRUE(focused);
        // The exact result differs between the cases, as the named one also adds a preset, so just
        // a cancellation is ruled out.
        EXPECT_NE(result, IPrivatePageSizePresetUtils::kEditCancelled);
        EXPECT_EQ(size, chosen);
    }
}

} // namespace

namespace {

/// A dialog whose view gives it no panel: nothing of the presets dialog can be put on it.
class PanelLessDialog final : public CZqUnknown<IDialog> {
public:
    using CZqUnknown::CZqUnknown;

    // Counted so that the test can tell that a dialog without a panel is given up before it is
    // opened.
    void Open() override { ++opened; }
    void CloseDialog(bool) override { }
    [[nodiscard]] bool IsOpen() const override { return false; }
    [[nodiscard]] bool WasCancelled() const override { return false; }
    [[nodiscard]] InterfacePtr<IPanelControlData> GetDialogPanel() const override { return {}; }
    [[nodiscard]] Kind GetKind() const override { return Kind::kModal; }
    [[nodiscard]] HWND GetWindow() const override { return nullptr; }
    void FitToContent() override { }
    void SetOwnCancelAnswer(bool) override { }
    [[nodiscard]] bool HasOwnCancelAnswer() const override { return false; }
    void Prepare(Kind, HWND, std::u16string) override { }
    void SetTitle(const ZqString&) override { }
    [[nodiscard]] ZqString GetTitle() const override { return {}; }

    // Static because the object is created from the view's class name and the test holds no
    // pointer to it.
    static inline int opened = 0;
};

// Takes over the ordinary dialog boss and supplies its own IDialog. The name has to be the one
// that the view written in SetUp gives as its class.
const BossClass kPanelLessDialogBoss{
    IdFromName<ClassID>("PanelLessPresetsDialogBoss"), kDialogBoss, {Implementation<PanelLessDialog>(IDialog::kIID)}};

/// The plug-in's presets view as a broken installation might hold it, found before the sound one.
class PanelLessPresetsDialogTest : public PresetsDialogTest {
protected:
    void SetUp() override
    {
        views_.Write("1900.view", "dialog class=PanelLessPresetsDialogBoss\n  button id=ok text=\"OK\"\n");
        const auto manager = FromApplication<IDialogManager>();
        ASSERT_TRUE(manager);
        // Has to come before PresetsDialogTest::SetUp, which adds the sound folder: being added
        // first is what puts this view ahead. The path is made relative to the resource folder, in
        // the same way as "page_sizes" is.
        manager->AddResourceFolder(kFrontisPluginID,
                                   std::filesystem::relative(views_.Path(), Resources::GetFolder().GetPath()).string());
        PresetsDialogTest::SetUp();
    }

    // Kept apart from folder_, which serves as the profile, and has to last for the whole test, as
    // the view is read from it.
    TempFolder views_;
};

TEST_F(PanelLessPresetsDialogTest, ADialogWithoutItsPanelIsReportedAndCountsAsCancelled)
{
    SavePresets({{ZqString::Literal("Old")}, {{100, 200, {300, 300}}}});
    std::string before;
    ASSERT_EQ(StreamUtil::ReadFile(utils_->GetPresetFile(), before), kSuccess);
    RecordingListOwner owner;
    gHeard.clear();
    ZqPageSize size{612, 792};
    {
        // Expects the assertion on the missing dialog data. The block ends right after the call,
        // so the checks that follow are not covered by it.
        const ExpectedAssertions reported{"dlgData"};
        // Called directly and not through Edit: no dialog comes up, so there is no moment at which
        // input could be given.
        EXPECT_EQ(utils_->EditCustomPageSizes(size, kAll, &owner, kOwnersList, BuiltInOrder()),
                  IPrivatePageSizePresetUtils::kEditCancelled);
    }
    EXPECT_EQ(PanelLessDialog::opened, 0);
    EXPECT_EQ(size, (ZqPageSize{612, 792}));
    // As with an ordinary Cancel, the opener's list is neither rebuilt nor given a selection.
    EXPECT_TRUE(gHeard.empty());
    std::string after;
    ASSERT_EQ(StreamUtil::ReadFile(utils_->GetPresetFile(), after), kSuccess);
    EXPECT_EQ(after, before);
}

} // namespace
