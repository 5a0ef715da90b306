/*
 * Checks that a dialog's controller can shape its dialog as it opens, first the window's title and
 * then the entries of a drop-down. Each test writes a small view to a temporary folder and has the
 * dialog manager build a modeless dialog from it. The class named in the view picks a boss, and
 * the boss brings the controller under test. Opening the dialog runs the controller's
 * InitializeDialogFields, so what it did is looked at only after Open.
 */
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/window/Windows.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

/// Names the dialog after what it is about, as a dialog that customises one panel does.
class TitledController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        InterfacePtr<IDialog>(this)->SetTitle(ZqString::Literal(u"Customize Tools"));
    }
};

/// Lists the units in the dialog's drop-down and chooses the second.
class UnitsController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        const auto units = QueryListControlDataInterface(IdFromName<WidgetID>("units"));
        if (!units)
            return;
        // The view starts the list with "Inches". Left in, it would make three entries, and index
        // 1 would be Points instead of Picas.
        units->Clear();
        units->AddString(ZqString::Literal(u"Points"));
        units->AddString(ZqString::Literal(u"Picas"));
        InterfacePtr<IDropDownSelection>(units.get())->Select(1, true, false);
        // An id that no widget carries must give a null interface; the test reads the outcome once
        // the dialog is open.
        missing = !QueryListControlDataInterface(IdFromName<WidgetID>("nothing"));
    }
    bool missing = false;
};

constexpr auto kUnitsDialogBoss = IdFromName<ClassID>("UnitsDialogBoss");
// The name behind this id is the one the view gives as its class, so the two must change together.
const BossClass kUnitsDialog{kUnitsDialogBoss, kDialogBoss, {Implementation<UnitsController>()}};

constexpr auto kTitledDialogBoss = IdFromName<ClassID>("TitledDialogBoss");
const BossClass kTitledDialog{kTitledDialogBoss, kDialogBoss, {Implementation<TitledController>()}};

std::u16string TitleOf(HWND window)
{
    char16_t text[64]{};
    // At most 63 characters and a terminator are copied. The zeroed buffer makes a failed call
    // read as an empty title.
    GetWindowTextW(window, text, 64);
    return text;
}

/// A dialog manager over the offscreen display, opening modeless dialogs from views written for the test.
class DialogTitle : public testing::Test {
protected:
    InterfacePtr<IDialog> FromView(const char* name, std::string_view view)
    {
        return manager_->CreateNewDialogFromFile(TyFile(folder_.Write(name, view)), IDialog::Kind::kModeless);
    }

    // The manager is created from the object model, so it is declared last; members go in reverse
    // order, which releases it before the model and the display.
    ObjectModel model_;
    display::OffscreenDisplay display_;
    TempFolder folder_;
    InterfacePtr<IDialogManager> manager_ = CreateObject<IDialogManager>(kDialogManagerBoss);
};

TEST_F(DialogTitle, TheControllerNamesTheWindowAsItInitialisesTheFields)
{
    const auto dialog = FromView("Titled.view", "dialog class=TitledDialogBoss title=\"$$$/Dialog/Save\"\n"
                                                "  button id=ok text=\"$$$/Dialog/OK\" default\n");
    ASSERT_TRUE(dialog);
    // The last part of the key "$$$/Dialog/Save" is the title, as the controller has not run yet.
    EXPECT_EQ(dialog->GetTitle().GetWideString(), u"Save") << "the resource's, until it opens";

    dialog->Open();
    ASSERT_TRUE(dialog->GetWindow());
    EXPECT_EQ(TitleOf(dialog->GetWindow()), u"Customize Tools");
    dialog->SetTitle(ZqString::Literal(u"Customize Panels"));
    EXPECT_EQ(TitleOf(dialog->GetWindow()), u"Customize Panels") << "and while it is open";
    dialog->CloseDialog();
}

TEST_F(DialogTitle, AControllerFillsTheDropDownsOfItsDialogAtAnyDepth)
{
    const auto dialog = FromView("Units.view", "dialog class=UnitsDialogBoss\n"
                                               "  row\n"
                                               "    dropdown id=units items=\"Inches\"\n"
                                               "  button id=ok text=\"$$$/Dialog/OK\" default\n");
    ASSERT_TRUE(dialog);
    dialog->Open();
    const auto units =
        InterfacePtr<IDropDownStrings>(dialog->GetDialogPanel()->FindWidget(IdFromName<WidgetID>("units"), 2).get());
    ASSERT_TRUE(units);
    EXPECT_EQ(units->Length(), 2);
    EXPECT_EQ(InterfacePtr<IDropDownSelection>(units.get())->GetSelected(), 1);
    // The cast holds because kUnitsDialog puts UnitsController behind this dialog's controller
    // interface.
    EXPECT_TRUE(static_cast<UnitsController&>(*InterfacePtr<IDialogController>(dialog.get())).missing);
    dialog->CloseDialog();
}

} // namespace
