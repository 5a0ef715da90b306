/*
 * Drives the client objects of the open, save and place dialogs against a FileDialogCustomize, and
 * the open dialog also as a whole on an offscreen display. Registered test implementations answer
 * from gSuppressed, gCloud and gOpensPdf, so a test sets these before it adds a dialog's controls.
 * Results are read from the control states, from the data interface on the dialog's object, and
 * from session data under four keys. The variables and the keys outlast a single test, so the
 * fixture's destructor puts them back.
 */
#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/clouddocs/ICloudDocumentPrefs.h"
#include "hostlib/clouddocs/ICloudDocumentSession.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/ClientFileDialog.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/FileDialogCustomize.h"
#include "hostlib/dialogs/IFileDialogClient.h"
#include "hostlib/document/IPdfOpenAvailability.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/widgets/ISuppressedUI.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "plugin/feedback/document/WOpenDocDialog.h"
#include "plugin/feedback/document/WPlaceFileDialog.h"
#include "plugin/feedback/document/WSaveDocDialog.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/StubSuppressedUI.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

/// The dialog controls that the deployment suppresses in this test.
std::set<std::string> gSuppressed;

class DialogControlSuppression final : public StubSuppressedUI {
public:
    using StubSuppressedUI::StubSuppressedUI;
    // Looks the identifier up by its exact text at each call, so a change to the set counts from
    // the next question on, and an empty set suppresses nothing.
    bool IsPlatformDialogControlSuppressed(const ZqString& identifier) override
    {
        return gSuppressed.contains(identifier.GetUTF8String());
    }
};

// Exists for the whole run and not for one test, which is why the behaviour is switched through
// gSuppressed.
const AddIn kSessionSuppression{kSessionBoss, {Implementation<DialogControlSuppression>(ISuppressedUI::kIID)}};

/// The cloud as the dialogs' buttons reach it: whether it is offered, whether this host has one, whether a save
/// picker is up, whether the user saves in the picker (its save clears the save dialog's mark as it starts), and the
/// pickers asked for, each with the file name that was waiting for it then.
struct Cloud {
    bool offered = true;
    bool feature = true;
    bool savePickerShown = false;
    bool savesInPicker = false;
    std::vector<std::pair<std::string, std::string>> pickers;
};
Cloud gCloud;

// These numbers must match the keys under which the dialogs keep their session data, since the
// tests read and write the same entries directly. A key added here also belongs in the fixture's
// clean-up list.
constexpr TessarySessionDataStoreKeyType kSaveFileNameKey{78};
constexpr TessarySessionDataStoreKeyType kSaveDialogKey{79};
constexpr TessarySessionDataStoreKeyType kOpenDialogKey{104};
constexpr TessarySessionDataStoreKeyType kCloudSaveHiddenKey{93};

class TestFeatureGate final : public CZqUnknown<FeatureGateUtils> {
public:
    using CZqUnknown::CZqUnknown;
    // Answers a different question from IsCloudFeatureAvailable below; the two have separate
    // switches so that a test can tell which of them a dialog asks.
    [[nodiscard]] bool IsCloudDocumentsAvailable() const override { return gCloud.offered; }
};

class TestCloudUtils final : public CZqUnknown<ExtensionPanelUtils> {
public:
    using CZqUnknown::CZqUnknown;
    void SetCloudWorkflowActive(bool) override { }
    void LogUsageEvent(TySDMEvent) override { }
    void GetFileExtension(const IZqUnknown*, ZqString&) override { }
    [[nodiscard]] bool IsCloudFeatureAvailable() override { return gCloud.feature; }
    // Takes down the waiting file name at the moment the picker is asked for. A handler that
    // stored the name after this call would be recorded with an older name or an empty one.
    void ShowSurface(const ZqString& name, bool) override
    {
        gCloud.pickers.emplace_back(name.GetUTF8String(), GetSessionZqStringValue(kSaveFileNameKey).GetUTF8String());
        // Clears the mark while the button's handler is still running, as a save made in the
        // picker would. A handler that set its mark after this call would overwrite the 0.
        if (gCloud.savesInPicker)
            TessarySessionDataManager::GetInstance().Insert(kSaveDialogKey, std::int16_t{0});
    }
};

class TestCloudSession final : public CZqUnknown<ICloudDocumentSession> {
public:
    using CZqUnknown::CZqUnknown;
    void OpenCloudDocument(const CloudDocumentOpenRequest&) override { }
    [[nodiscard]] bool IsSavePickerShown() const override { return gCloud.savePickerShown; }
};

/// The session's cloud-document preferences, which say whether the save dialog offers the cloud.
class TestCloudDocumentPrefs final : public CZqUnknown<ICloudDocumentPrefs> {
public:
    using CZqUnknown::CZqUnknown;
    // Gives out the stored object itself, so a reference kept by a caller shows later changes.
    // Copy it before changing a field.
    const Prefs& Get() const override { return prefs_; }
    void Set(const Prefs& prefs) override { prefs_ = prefs; }

private:
    Prefs prefs_;
};

const AddIn kCloudUtils{kUtilsBoss, {Implementation<TestFeatureGate>(), Implementation<TestCloudUtils>()}};
const AddIn kCloudPrefs{kSessionWorkspaceBoss, {Implementation<TestCloudDocumentPrefs>()}};
/// Whether this host opens PDF files from its open dialog.
bool gOpensPdf = false;

class TestPdfOpenAvailability final : public CZqUnknown<IPdfOpenAvailability> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] bool IsPdfOpenAvailable() const override { return gOpensPdf; }
};

// Both implementations join the session boss, as kSessionSuppression does with its own interface.
const AddIn kCloudSession{kSessionBoss,
                          {Implementation<TestCloudSession>(), Implementation<TestPdfOpenAvailability>()}};

class DocumentDialogsTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the session data is cleaned up while
    // context_ still exists.
    ~DocumentDialogsTest() override
    {
        gSuppressed.clear();
        gCloud = {};
        gOpensPdf = false;
        for (const auto key : {kSaveFileNameKey, kSaveDialogKey, kOpenDialogKey, kCloudSaveHiddenKey})
            TessarySessionDataManager::GetInstance().Remove(key);
    }

    /// The dialog's object with its client, the data set to `value`, and its controls added.
    template <class Data>
    InterfacePtr<IFileDialogClient> Added(ClassID dialogClass, typename Data::Value value)
    {
        // The value is set before the controls are added, because their first state is taken from
        // it. A test must likewise set gSuppressed, gCloud and gOpensPdf before it calls this.
        auto client = CreateObject<IFileDialogClient>(dialogClass);
        if (!client)
            return client;
        // The data interface is taken from the dialog's own object, so the tests can later read
        // the result back through the client they were given.
        InterfacePtr<Data>(client.get())->Set(value);
        // When the client wants no controls, added_ keeps what it held before.
        if (client->WantsCustomControls())
            added_ = client->AddAndInitializeCustomControls(*customize_);
        return client;
    }

    [[nodiscard]] std::optional<DWORD> Selected()
    {
        // Empty when the list has no selected item, because the call then fails; the 0 set here is
        // never returned in that case.
        DWORD item = 0;
        return SUCCEEDED(customize_->GetSelectedControlItem(WOpenDocDialog::kOpenAsList, &item)) ? std::optional(item)
                                                                                                 : std::nullopt;
    }

    [[nodiscard]] CDCONTROLSTATEF State(DWORD id)
    {
        // Starts with a value that is no real state. CDCS_INACTIVE is 0, so starting from 0 would
        // make a failed call look like a hidden, disabled control.
        CDCONTROLSTATEF state = 0xff;
        EXPECT_EQ(customize_->GetControlState(id, &state), S_OK);
        return state;
    }

    ExecutionContext context_;
    // Optional so that emplace() can replace it with an empty one. A control id that is already
    // taken cannot be added again, so a test that adds a dialog's controls twice needs a new
    // object in between.
    std::optional<FileDialogCustomize> customize_{std::in_place};
    // Starts as a failure, so a test that expects S_OK cannot pass unless the controls were really
    // added.
    HRESULT added_ = E_FAIL;
};

TEST_F(DocumentDialogsTest, TheOpenModeChoosesItsItemAndTheChosenItemGivesTheMode)
{
    struct Case {
        int16_t mode;
        std::optional<DWORD> preselected;
    };
    // Mode 3 has no item in the list, so nothing is preselected for it. That row comes last, which
    // leaves the list without a selection for the steps after the loop.
    for (const Case& c : {Case{kOpenCopy, WOpenDocDialog::kCopyItem}, Case{kOpenNormal, WOpenDocDialog::kNormalItem},
                          Case{kOpenOriginal, WOpenDocDialog::kOriginalItem}, Case{3, std::nullopt}}) {
        SCOPED_TRACE(c.mode);
        customize_.emplace();
        const auto client = Added<IOpenDialogData>(kOpenDocDialogBoss, c.mode);
        ASSERT_TRUE(client);
        EXPECT_EQ(added_, S_OK);
        EXPECT_EQ(Selected(), c.preselected);
    }

    ASSERT_EQ(customize_->SetSelectedControlItem(WOpenDocDialog::kOpenAsList, WOpenDocDialog::kOriginalItem), S_OK);
    // This second client never added controls itself. It starts from mode 3 and reads the list, so
    // kOpenOriginal can only have come from the selected item.
    const auto client = CreateObject<IFileDialogClient>(kOpenDocDialogBoss);
    InterfacePtr<IOpenDialogData>(client.get())->Set(3);
    EXPECT_EQ(client->ReadCustomControls(*customize_), S_OK);
    EXPECT_EQ(InterfacePtr<IOpenDialogData>(client.get())->Get(), kOpenOriginal);
}

TEST_F(DocumentDialogsTest, NothingChosenLeavesTheOpenModeAsItWas)
{
    const auto client = Added<IOpenDialogData>(kOpenDocDialogBoss, 3);
    // With no item selected the read reports failure and must not write a mode, or 3 would be
    // lost.
    EXPECT_EQ(client->ReadCustomControls(*customize_), E_FAIL);
    EXPECT_EQ(InterfacePtr<IOpenDialogData>(client.get())->Get(), 3);
}

TEST_F(DocumentDialogsTest, SuppressingAllOpenControlsAddsNone)
{
    gSuppressed = {"AllOpenDocDialogCustomControls"};
    const auto client = Added<IOpenDialogData>(kOpenDocDialogBoss, kOpenNormal);
    EXPECT_FALSE(client->WantsCustomControls());
    // No controls object exists as long as nothing has been added, which is stricter than finding
    // the controls hidden.
    EXPECT_EQ(customize_->GetControls(), nullptr);
}

TEST_F(DocumentDialogsTest, ASuppressedOpenAsItemIsLeftOutAndItsModeChoosesNothing)
{
    gSuppressed = {"OpenDocCopyRadioButton"};
    const auto client = Added<IOpenDialogData>(kOpenDocDialogBoss, kOpenCopy);
    EXPECT_EQ(added_, S_OK);
    EXPECT_EQ(Selected(), std::nullopt);
    // The item is absent and not merely disabled: selecting it is an invalid argument, while its
    // neighbour can still be selected. The mode kOpenCopy therefore finds nothing to preselect.
    EXPECT_EQ(customize_->SetSelectedControlItem(WOpenDocDialog::kOpenAsList, WOpenDocDialog::kCopyItem), E_INVALIDARG);
    EXPECT_EQ(customize_->SetSelectedControlItem(WOpenDocDialog::kOpenAsList, WOpenDocDialog::kNormalItem), S_OK);
}

TEST_F(DocumentDialogsTest, ThePreviewBoxShowsAndKeepsTheSavedChoice)
{
    const auto client = Added<IBooleanValue>(kSaveDocDialogBoss, true);
    ASSERT_TRUE(client);
    EXPECT_EQ(added_, S_OK);
    EXPECT_EQ(State(WSaveDocDialog::kPreviewCheckBox), CDCS_ENABLEDVISIBLE);
    BOOL checked = FALSE;
    EXPECT_EQ(customize_->GetCheckButtonState(WSaveDocDialog::kPreviewCheckBox, &checked), S_OK);
    EXPECT_TRUE(checked);

    // The box is flipped from its starting value, so the false read back below must come from the
    // control and not from the value set at the start.
    ASSERT_EQ(customize_->SetCheckButtonState(WSaveDocDialog::kPreviewCheckBox, FALSE), S_OK);
    EXPECT_EQ(client->ReadCustomControls(*customize_), S_OK);
    EXPECT_FALSE(InterfacePtr<IBooleanValue>(client.get())->Get());
}

TEST_F(DocumentDialogsTest, TheInterchangeTypeDisablesThePreviewBoxAndShowsItsNoteUntilAnotherTypeIsChosen)
{
    const auto client = Added<IBooleanValue>(kSaveDocDialogBoss, true);
    ASSERT_TRUE(client);
    EXPECT_EQ(added_, S_OK);
    // The note exists from the start but is neither visible nor enabled until the interchange type
    // is chosen.
    EXPECT_EQ(State(WSaveDocDialog::kInterchangeNote), CDCS_INACTIVE);
    EXPECT_EQ(client->HandleTypeChange(*customize_, 1), S_OK);
    EXPECT_EQ(State(WSaveDocDialog::kInterchangeNote), CDCS_INACTIVE) << "shown only for the interchange type";
    EXPECT_EQ(client->HandleTypeChange(*customize_, WSaveDocDialog::kInterchangeType), S_OK);
    // Visible without the enabled bit: the box stays in its place, greyed out.
    EXPECT_EQ(State(WSaveDocDialog::kPreviewCheckBox), CDCS_VISIBLE);
    EXPECT_EQ(State(WSaveDocDialog::kInterchangeNote), CDCS_ENABLEDVISIBLE);
    EXPECT_EQ(client->HandleTypeChange(*customize_, 0), S_OK);
    EXPECT_EQ(State(WSaveDocDialog::kPreviewCheckBox), CDCS_ENABLEDVISIBLE);
    // Tests just the visible bit, so it does not matter whether the hidden note is left enabled.
    EXPECT_EQ(State(WSaveDocDialog::kInterchangeNote) & CDCS_VISIBLE, 0u);
}

TEST_F(DocumentDialogsTest, ASuppressedPreviewBoxIsHiddenAndKeepsTheValue)
{
    gSuppressed = {"SaveDocPreviewImages"};
    const auto client = Added<IBooleanValue>(kSaveDocDialogBoss, true);
    EXPECT_EQ(added_, S_OK);
    EXPECT_EQ(State(WSaveDocDialog::kPreviewCheckBox), CDCS_INACTIVE);
    // Whatever type is chosen.
    for (const std::size_t type : {WSaveDocDialog::kInterchangeType, std::size_t{0}}) {
        // Choosing type 0 enables the box again in the test above; here that must not bring the
        // suppressed box back.
        EXPECT_EQ(client->HandleTypeChange(*customize_, type), S_OK);
        EXPECT_EQ(State(WSaveDocDialog::kPreviewCheckBox), CDCS_INACTIVE);
    }
    EXPECT_EQ(client->ReadCustomControls(*customize_), S_OK);
    // A hidden box still exists and can be read, but the value set at the start must come through
    // unchanged.
    EXPECT_TRUE(InterfacePtr<IBooleanValue>(client.get())->Get());
}

} // namespace

namespace {

TEST_F(DocumentDialogsTest, ThePlaceOptionsShowAndKeepTheChoicesAndAReplaceNotAllowedIsHidden)
{
    // The two visible options start with opposite values and are both flipped below, so neither
    // result can be a leftover of the start or a fixed answer.
    const auto client = Added<IPlaceDialogData>(
        kPlaceFileDialogBoss, {.showImportOptions = true, .replaceAllowed = false, .generateCaptions = false});
    ASSERT_TRUE(client);
    EXPECT_EQ(added_, S_OK);
    EXPECT_EQ(State(WPlaceFileDialog::kShowImportOptions), CDCS_ENABLEDVISIBLE);
    EXPECT_EQ(State(WPlaceFileDialog::kReplaceSelected), CDCS_INACTIVE);
    EXPECT_EQ(State(WPlaceFileDialog::kGenerateCaptions), CDCS_ENABLEDVISIBLE);

    ASSERT_EQ(customize_->SetCheckButtonState(WPlaceFileDialog::kShowImportOptions, FALSE), S_OK);
    ASSERT_EQ(customize_->SetCheckButtonState(WPlaceFileDialog::kGenerateCaptions, TRUE), S_OK);
    EXPECT_EQ(client->ReadCustomControls(*customize_), S_OK);
    const PlaceDialogOptions read = InterfacePtr<IPlaceDialogData>(client.get())->Get();
    EXPECT_FALSE(read.showImportOptions);
    EXPECT_TRUE(read.generateCaptions);
    // Its box is hidden because replacing is not allowed, so reading must not turn the option on.
    EXPECT_FALSE(read.replaceSelected);
}

TEST_F(DocumentDialogsTest, APlaceDialogWithoutControlsAddsAndReadsNothing)
{
    // There are two ways to have no controls: the caller does not want them, or the deployment
    // suppresses them all. Each round uses exactly one of them, so each has to be enough by
    // itself.
    for (const bool byCaller : {true, false}) {
        SCOPED_TRACE(byCaller);
        customize_.emplace();
        gSuppressed.clear();
        if (!byCaller)
            gSuppressed = {"AllPlaceFileDialogCustomControls"};
        const auto client = Added<IPlaceDialogData>(kPlaceFileDialogBoss,
                                                    {.customControlsWanted = !byCaller, .showImportOptions = true});
        EXPECT_FALSE(client->WantsCustomControls());
        EXPECT_EQ(customize_->GetControls(), nullptr);
        // S_FALSE says that there was nothing to read, which is not a failure. The option set by
        // the caller stays true.
        EXPECT_EQ(client->ReadCustomControls(*customize_), S_FALSE);
        EXPECT_TRUE(InterfacePtr<IPlaceDialogData>(client.get())->Get().showImportOptions);
    }
}

TEST_F(DocumentDialogsTest, ASuppressedPlaceOptionIsHidden)
{
    gSuppressed = {"PlaceFileImportOptionsCheckbox"};
    // Replacing is allowed here so that its box shows. Otherwise both boxes would be hidden and
    // the test could not tell that suppression hits just the named one.
    const auto client = Added<IPlaceDialogData>(kPlaceFileDialogBoss, {.replaceAllowed = true});
    EXPECT_EQ(State(WPlaceFileDialog::kShowImportOptions), CDCS_INACTIVE);
    EXPECT_EQ(State(WPlaceFileDialog::kReplaceSelected), CDCS_ENABLEDVISIBLE);
}

TEST_F(DocumentDialogsTest, APlaceFileThatCannotBeOpenedIsRefusedWithAWarningNamingIt)
{
    TempFolder folder;
    folder.Write("photo.png", "x");
    std::vector<std::string> warnings;
    // Collects the messages instead of showing them. The presenter that was set before is kept so
    // that it can be put back before the messages are checked.
    const auto before = CAlert::SetPresenter([&](const ZqString& message) {
        warnings.push_back(message.GetUTF8String());
        return 1;
    });
    const auto client = CreateObject<IFileDialogClient>(kPlaceFileDialogBoss);
    ASSERT_TRUE(client);
    EXPECT_EQ(client->CheckFileExistenceOnFileOK(folder / "photo.png"), S_OK);
    EXPECT_TRUE(warnings.empty());
    // A file that cannot be opened for reading keeps the dialog open.
    EXPECT_EQ(client->CheckFileExistenceOnFileOK(folder / "gone.png"), S_FALSE);
    (void)CAlert::SetPresenter(before);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("gone.png"), std::string::npos) << warnings[0];
    // "^1" is the place in the message text where the file name goes; if it is still there, the
    // name was not filled in.
    EXPECT_EQ(warnings[0].find("^1"), std::string::npos) << warnings[0];
}

std::vector<std::u16string> Names(const std::vector<FileDialog::Filter>& filters)
{
    std::vector<std::u16string> names;
    for (const auto& filter : filters)
        names.push_back(filter.name);
    return names;
}

/// The open dialog as the host's open command shows it, over a folder with a document and a PDF file.
class OpenDialogRunTest : public DocumentDialogsTest {
protected:
    // The files have to exist, because the open dialog looks for the typed name in the folder
    // before it accepts it.
    OpenDialogRunTest()
    {
        folder_.Write("Flyer.tysd", "x");
        folder_.Write("Flyer.pdf", "x");
    }
    ~OpenDialogRunTest() override
    {
        // The listener uses members of this fixture, so it is taken away before the owner window
        // and the members go.
        DialogWindow::SetRunListener(nullptr);
        CloseOwnerWindow(owner_, kClass);
    }

    struct Shown {
        std::vector<std::u16string> filters;
        std::optional<std::size_t> chosen;
        std::optional<std::filesystem::path> opened;
    };

    /// Runs the dialog, reads its filter list as it comes up and types `name` into it; an alert over it, as for a
    /// file that is not there, is dismissed and the dialog then cancelled.
    Shown Run(FileDialog::Request request, std::u16string_view name)
    {
        // Kind and folder are set here whatever the caller passed, so a test states just its
        // filters and extensions.
        request.kind = FileDialog::Kind::kOpen;
        request.folder = folder_.Path();
        Shown shown;
        // The keys are sent from the listener because the call that shows the dialog returns only
        // after it has closed.
        DialogWindow::SetRunListener([&](DialogWindow& dialog, bool running) {
            const auto* filter = dynamic_cast<lumoui::controls::DropDown*>(dialog.GetRoot().FindNode("filter"));
            // A window without the filter list is an alert over the dialog. This test comes before
            // the one for `running`, so Escape is pressed both when the alert comes up and when it
            // ends: the first closes the alert, the second cancels the dialog beneath. With the
            // two tests swapped, the dialog would stay open after the alert.
            if (!filter) {
                hands_.PressChord({display::Key::Escape});
                return;
            }
            if (!running)
                return;
            // Read before any key is sent, so these are the choices as the dialog first shows
            // them.
            shown.filters = filter->GetChoices();
            shown.chosen = filter->GetChosen();
            hands_.PressChord({display::Key::Tab});
            hands_.Type(name);
            hands_.PressChord({display::Key::Enter});
        });
        const auto result = ClientFileDialog::Run(owner_, kOpenDocDialogBoss, std::move(request));
        // A cancelled dialog gives no choice and leaves `opened` empty.
        if (result.choice)
            shown.opened = result.choice->file;
        return shown;
    }

    static constexpr char16_t kClass[] = u"OpenDialogOwner";
    TempFolder folder_;
    // The order of these members matters: hands_ is built from display_, and owner_ is opened once
    // both exist.
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND owner_ = OpenOwnerWindow(kClass, u"Document");
};

TEST_F(OpenDialogRunTest, TheReadableFilterIsFirstAndChosenUnlessTheCallerChoseAnother)
{
    // As the host's open command asks: its documents, no filters and no choice.
    Shown shown = Run({.extensions = {".tysd"}}, u"Flyer.tysd");
    // The request has no filters, so both entries are put in by the dialog.
    EXPECT_EQ(shown.filters, (std::vector<std::u16string>{u"All Readable Files", u"All Files"}));
    EXPECT_EQ(shown.chosen, 0u);
    EXPECT_EQ(shown.opened, folder_ / "Flyer.tysd");

    // With filters of its own, the readable one takes all their types, once each; the caller's choice stays its own.
    const std::vector<FileDialog::Filter> filters{{u"Documents", {".tysd"}}, {u"Templates", {".tyst", ".tysd"}}};
    std::vector<FileDialog::Filter> readable = filters;
    std::optional<std::size_t> first;
    const auto client = CreateObject<IFileDialogClient>(kOpenDocDialogBoss);
    ASSERT_TRUE(client);
    // Called directly because the run reports just the names of the filters, not their extensions.
    client->SetUpFilters(readable, {}, first);
    // ".tysd" is in both filters but is taken once, in the order in which the types are first met.
    EXPECT_EQ(readable[0].extensions, (std::vector<std::string>{".tysd", ".tyst"}));
    shown = Run({.filters = filters, .firstFilter = 1}, u"Flyer.tysd");
    EXPECT_EQ(shown.filters,
              (std::vector<std::u16string>{u"All Readable Files", u"Documents", u"Templates", u"All Files"}));
    // Positions count in the finished list: the caller's 1 becomes 2 because the readable filter
    // is put in front.
    EXPECT_EQ(shown.chosen, 2u) << "Templates";
}

TEST_F(OpenDialogRunTest, WhereTheHostOpensPdfFilesThePdfAndArtworkFiltersFollowTheReadableOne)
{
    // "Every File" has no extensions and so already covers everything, and no "All Files" is added
    // after it. The PDF type is in capitals to show that its filter is found whatever the case.
    const std::vector<FileDialog::Filter> filters{{u"Documents", {".tysd"}},
                                                  {u"Pictures", {".png", ".jpg"}},
                                                  {u"Artwork", {".svg"}},
                                                  {u"PDF", {".PDF"}},
                                                  {u"Every File", {}}};
    struct Case {
        bool opensPdf;
        std::optional<std::size_t> first;
        std::vector<std::u16string> order;
        std::size_t chosen;
    };
    const std::vector<std::u16string> kept{u"All Readable Files", u"Documents", u"Pictures", u"Artwork", u"PDF",
                                           u"Every File"};
    const std::vector<std::u16string> moved{u"All Readable Files", u"PDF",      u"Artwork",
                                            u"Documents",          u"Pictures", u"Every File"};
    // The choice follows its filter through the move. PDF is 3 in the caller's list and 1 in the
    // shown one; Pictures goes from 1 to 4, behind the readable, PDF, artwork and document
    // filters. Without a choice the readable filter at 0 is chosen.
    for (const Case& item : {Case{false, std::nullopt, kept, 0}, Case{true, std::nullopt, moved, 0},
                             Case{true, 3, moved, 1}, Case{true, 1, moved, 4}}) {
        SCOPED_TRACE(testing::Message() << item.opensPdf << item.first.value_or(99));
        gOpensPdf = item.opensPdf;
        const Shown shown = Run({.filters = filters, .firstFilter = item.first}, u"Flyer.pdf");
        EXPECT_EQ(shown.filters, item.order);
        EXPECT_EQ(shown.chosen, item.chosen);
    }
}

TEST_F(OpenDialogRunTest, ANameTypedWithoutExtensionOpensTheDocumentOfThatName)
{
    // "Flyer.pdf" is in the folder too, so the extension comes from the request and not from
    // whichever file fits the name.
    EXPECT_EQ(Run({.extensions = {".tysd"}}, u"Flyer").opened, folder_ / "Flyer.tysd");
    // A name that is there as typed is taken as it is, and one that is there in neither form is not opened.
    folder_.Write("Notes", "x");
    EXPECT_EQ(Run({}, u"Notes").opened, folder_ / "Notes");
    // The missing file brings up an alert, so this run ends through the listener's Escape presses.
    EXPECT_EQ(Run({.extensions = {".tysd"}}, u"Cover").opened, std::nullopt);
}

TEST_F(DocumentDialogsTest, ThePlaceDialogsPopularFilesComeFirstOrAfterEveryFileAndAreChosen)
{
    const auto client = CreateObject<IFileDialogClient>(kPlaceFileDialogBoss);
    ASSERT_TRUE(client);
    // The popular types are gathered across the filters and compared in lower case, so ".PNG" is
    // listed as ".png", while ".xcf" is left out. The filter for every file stands last here,
    // which lets the popular one come first.
    std::vector<FileDialog::Filter> filters{{u"Images", {".PNG", ".jpg", ".xcf"}}, {u"Text", {".txt"}}, {u"All", {}}};
    std::optional<std::size_t> first = 2;
    client->SetUpFilters(filters, {}, first);
    EXPECT_EQ(Names(filters), (std::vector<std::u16string>{u"Popular Files", u"Images", u"Text", u"All"}));
    EXPECT_EQ(filters[0].extensions, (std::vector<std::string>{".png", ".jpg", ".txt"})) << "not the rare .xcf";
    // The caller's choice of 2 is replaced, unlike in the open dialog, where it is kept.
    EXPECT_EQ(first, 0u);

    // With the filter for every file in front, the popular one goes right behind it, and the
    // chosen position becomes 1.
    filters = {{u"All", {}}, {u"Images", {".png"}}};
    client->SetUpFilters(filters, {}, first);
    EXPECT_EQ(Names(filters), (std::vector<std::u16string>{u"All", u"Popular Files", u"Images"}));
    EXPECT_EQ(first, 1u);
}

TEST_F(DocumentDialogsTest, ThePlaceDialogWithoutFiltersOrPopularTypesLeavesThemAsTheyAre)
{
    const auto client = CreateObject<IFileDialogClient>(kPlaceFileDialogBoss);
    ASSERT_TRUE(client);
    // One assertion for each of the two calls: the first has no filters at all, the second has a
    // filter but no popular type in it.
    const ExpectedAssertions expected{"!newFilterArray.empty()", "!filterExtensions.empty()"};
    std::vector<FileDialog::Filter> filters;
    std::optional<std::size_t> first = 0;
    client->SetUpFilters(filters, {}, first);
    EXPECT_TRUE(filters.empty());
    filters = {{u"Rare", {".xcf"}}};
    client->SetUpFilters(filters, {}, first);
    // No empty popular filter may be put in, since a filter without extensions stands for every
    // file.
    EXPECT_EQ(Names(filters), std::vector<std::u16string>{u"Rare"});
}

TEST_F(DocumentDialogsTest, TheCloudButtonsShowOnlyWhereTheCloudIsOfferedAndHandTheirRequestOver)
{
    struct Case {
        bool offered;
        bool feature;
        bool open;
        bool place;
    };
    // The open dialog also asks whether this host has a cloud at all; the place dialog only whether it is offered.
    for (const Case& item :
         {Case{true, true, true, true}, Case{true, false, false, true}, Case{false, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << item.offered << item.feature);
        gCloud = {.offered = item.offered, .feature = item.feature};
        CDCONTROLSTATEF state = 0;
        customize_.emplace();
        (void)Added<IOpenDialogData>(kOpenDocDialogBoss, kOpenNormal);
        // Asking for the state fails for a control that was never added, so success means that the
        // button is there. State() is no use here because it expects the control to exist.
        EXPECT_EQ(SUCCEEDED(customize_->GetControlState(WOpenDocDialog::kCloudButton, &state)), item.open);
        customize_.emplace();
        (void)Added<IPlaceDialogData>(kPlaceFileDialogBoss, {.replaceAllowed = true});
        EXPECT_EQ(SUCCEEDED(customize_->GetControlState(WPlaceFileDialog::kCloudButton, &state)), item.place);
    }

    gCloud = {};
    customize_.emplace();
    const auto open = Added<IOpenDialogData>(kOpenDocDialogBoss, kOpenNormal);
    // A click on another control leaves no request, and a key that was never set reads as 0.
    EXPECT_EQ(open->HandleCustomButtonClicked(*customize_, WOpenDocDialog::kOpenAsList), S_OK);
    EXPECT_EQ(GetSessionShortValue(kOpenDialogKey), 0);
    // The open dialog only leaves its request: the host's open command shows the picker once the dialog has gone.
    EXPECT_EQ(open->HandleCustomButtonClicked(*customize_, WOpenDocDialog::kCloudButton), S_FALSE);
    EXPECT_EQ(GetSessionShortValue(kOpenDialogKey), 3);
    EXPECT_TRUE(gCloud.pickers.empty());

    customize_.emplace();
    const auto place = Added<IPlaceDialogData>(kPlaceFileDialogBoss, {.replaceAllowed = true});
    // Unlike the open dialog, the place dialog asks for its picker within the handler, so the
    // request is recorded as soon as the call returns.
    EXPECT_EQ(place->HandleCustomButtonClicked(*customize_, WPlaceFileDialog::kCloudButton), S_FALSE);
    ASSERT_EQ(gCloud.pickers.size(), 1u);
    EXPECT_EQ(gCloud.pickers[0].first, "placeLinkOrEmbedPicker");
}

TEST_F(DocumentDialogsTest, TheSaveDialogsCloudButtonShowsWhereThePreferencesOfferTheCloudAndTheSessionDoesNotHideIt)
{
    struct Case {
        bool prefsOffer;
        bool offered;
        std::int16_t hidden;
        bool shown;
    };
    // The button needs all three at once: the preferences offer the cloud, the cloud is offered,
    // and the hidden entry is 0. The second, third and fourth rows each take away one of them.
    for (const Case& item : {Case{true, true, 0, true}, Case{false, true, 0, false}, Case{true, false, 0, false},
                             Case{true, true, 1, false}, Case{true, false, 1, false}}) {
        SCOPED_TRACE(testing::Message() << item.prefsOffer << item.offered << item.hidden);
        const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
        ASSERT_TRUE(prefs);
        // A copy, because Get returns the stored preferences by reference; just the one field is
        // changed.
        ICloudDocumentPrefs::Prefs changed = prefs->Get();
        changed.saveDialogOffersCloud = item.prefsOffer;
        prefs->Set(changed);
        gCloud = {.offered = item.offered};
        TessarySessionDataManager::GetInstance().Insert(kCloudSaveHiddenKey, item.hidden);
        customize_.emplace();
        (void)Added<IBooleanValue>(kSaveDocDialogBoss, false);
        // Leaving the button out is a normal outcome, so adding the controls still succeeds.
        EXPECT_EQ(added_, S_OK);
        CDCONTROLSTATEF state = 0;
        EXPECT_EQ(SUCCEEDED(customize_->GetControlState(WSaveDocDialog::kCloudButton, &state)), item.shown);
    }

    // A button that cannot be added is reported, and the dialog learns of the failure.
    TessarySessionDataManager::GetInstance().Remove(kCloudSaveHiddenKey);
    // The last row left the preferences offering the cloud. With the hidden entry removed and the
    // defaults back, the dialog will try to add its button again.
    gCloud = {};
    customize_.emplace();
    // Takes the button's id in advance, so that the dialog's own attempt to add it fails.
    ASSERT_EQ(customize_->AddPushButton(WSaveDocDialog::kCloudButton, u"Taken"), S_OK);
    const ExpectedAssertions expected(
        {"WSaveFileDialogBase::AddAndInitializeCustomControls client failed to provide custom view"});
    (void)Added<IBooleanValue>(kSaveDocDialogBoss, false);
    EXPECT_TRUE(FAILED(added_));
}

TEST_F(DocumentDialogsTest, WhereTheHostOpensPdfFilesTheOpenChoicesWaitForSomethingElseToBeSelected)
{
    using Paths = std::vector<std::filesystem::path>;
    struct Case {
        bool opensPdf;
        Paths selected;
        CDCONTROLSTATEF state;
    };
    const CDCONTROLSTATEF both = CDCS_ENABLEDVISIBLE;
    // The controls wait while nothing is selected or everything selected is a PDF file; one other
    // file or a folder is enough to enable them. The extension is compared with its case here, so
    // "cover.PDF" counts as something else. Where the host does not open PDF files, the selection
    // makes no difference.
    for (const Case& item : {Case{true, {"/a/cover.pdf"}, CDCS_VISIBLE}, Case{true, {}, CDCS_VISIBLE},
                             Case{true, {"/a/cover.pdf", "/a/cover.tsy"}, both}, Case{true, {"/a/issues"}, both},
                             Case{true, {"/a/cover.PDF"}, both}, Case{false, {"/a/cover.pdf"}, both}}) {
        SCOPED_TRACE(testing::Message() << item.opensPdf << item.selected.size());
        gOpensPdf = item.opensPdf;
        customize_.emplace();
        const auto open = Added<IOpenDialogData>(kOpenDocDialogBoss, kOpenNormal);
        ASSERT_TRUE(open);
        EXPECT_EQ(open->HandleSelectionChange(*customize_, item.selected), S_OK);
        EXPECT_EQ(State(WOpenDocDialog::kOpenAsList), item.state);
        // The cloud button exists here because the default gCloud offers the cloud, and it must
        // follow the list's state.
        EXPECT_EQ(State(WOpenDocDialog::kCloudButton), item.state);
    }
}

TEST_F(DocumentDialogsTest, TheSaveDialogsCloudButtonHandsTheTypedNameToThePicker)
{
    const auto client = Added<IBooleanValue>(kSaveDocDialogBoss, false);
    ASSERT_TRUE(client);
    // Stands for the dialog's name field, which the handler reads when the button is clicked.
    customize_->SetNameReader([] { return std::u16string(u"Spring Flyer"); });
    EXPECT_EQ(client->HandleCustomButtonClicked(*customize_, WSaveDocDialog::kCloudButton), S_FALSE);
    ASSERT_EQ(gCloud.pickers.size(), 1u);
    EXPECT_EQ(gCloud.pickers[0].first, "saveAsDocumentPicker");
    // The name was recorded as the picker was asked for, so it had been stored before that call.
    EXPECT_EQ(gCloud.pickers[0].second, "Spring Flyer");
    // The picker made no save here, so the mark is still there when the handler has ended.
    EXPECT_EQ(GetSessionShortValue(kSaveDialogKey), 3);

    // Over a save picker that is up already, the button goes back to it.
    gCloud = {.savePickerShown = true};
    // Removed so that the 3 found below must come from this second click.
    TessarySessionDataManager::GetInstance().Remove(kSaveDialogKey);
    EXPECT_EQ(client->HandleCustomButtonClicked(*customize_, WSaveDocDialog::kCloudButton), S_FALSE);
    EXPECT_TRUE(gCloud.pickers.empty());
    EXPECT_EQ(GetSessionShortValue(kSaveDialogKey), 3);

    // A dialog that cannot say what was typed says so, and the picker proposes its own name.
    gCloud = {};
    customize_->SetNameReader({});
    // The first click left "Spring Flyer" under this key. Without the removal the picker would be
    // recorded with that old name, and the empty name expected below could not be told from it.
    TessarySessionDataManager::GetInstance().Remove(kSaveFileNameKey);
    {
        const ExpectedAssertions expected(
            {"WSaveFileDialogBase::HandleCustomButtonClicked client failed to get editbox filename"});
        EXPECT_EQ(client->HandleCustomButtonClicked(*customize_, WSaveDocDialog::kCloudButton), S_FALSE);
    }
    ASSERT_EQ(gCloud.pickers.size(), 1u);
    EXPECT_EQ(gCloud.pickers[0].second, "");
}

TEST_F(DocumentDialogsTest, TheSaveDialogsMarkIsLeftOnlyByAPickerThatMadeNoSave)
{
    // The picker is modal: its save runs before the button's handler ends, and clears the mark as it starts.
    const auto client = Added<IBooleanValue>(kSaveDocDialogBoss, false);
    ASSERT_TRUE(client);
    customize_->SetNameReader([] { return std::u16string(u"Spring Flyer"); });
    for (const bool saves : {false, true}) {
        SCOPED_TRACE(saves);
        gCloud = {.savesInPicker = saves};
        // Each round starts without a mark, so the value read at its end was written during that
        // round.
        TessarySessionDataManager::GetInstance().Remove(kSaveDialogKey);
        EXPECT_EQ(client->HandleCustomButtonClicked(*customize_, WSaveDocDialog::kCloudButton), S_FALSE);
        ASSERT_EQ(gCloud.pickers.size(), 1u);
        // With a save the order is: the handler sets 3, the picker's save writes 0, and the
        // handler returns without touching it again. Setting the mark after the picker would give
        // 3 in both rounds.
        EXPECT_EQ(GetSessionShortValue(kSaveDialogKey), saves ? 0 : 3);
    }
}

} // namespace
