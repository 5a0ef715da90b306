/*
 * Runs the missing conversions dialog for real and looks into it while it is up. The call under
 * test comes back after the dialog has closed, so a run listener reads the texts and then presses
 * Enter. The checks follow once the call has returned.
 */
#include "plugin/utilities/panel_utilities/api/IMissingConversionUtils.h"

#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/display/InputInjector.h"
#include "platform/display/Keys.h"
#include "plugin/feedback/document/api/MissingPlugInsIds.h"
#include "tests/plugin/panels/PanelMgrFixture.h"

namespace {

class MissingConversionUtilsTest : public PanelMgrTest {
protected:
    // The listener captures locals of the test by reference, so it must not stay set once the test
    // is over.
    ~MissingConversionUtilsTest() override { DialogWindow::SetRunListener({}); }

    Utils<IMissingConversionUtils> utils_;
    display::InputInjector hands_{display_};
};

// The message takes the place of the missing conversions dialog's own, above its list of converters.
TEST_F(MissingConversionUtilsTest, ShowsTheMessageUntilTheUserClosesTheDialog)
{
    ASSERT_TRUE(utils_);
    const auto dialogs = FromApplication<IDialogManager>();
    ASSERT_TRUE(dialogs);
    dialogs->AddResourceFolder(kFrontisPluginID, "document_feedback");
    std::u16string shown;
    std::u16string converters;
    bool ran = false;
    DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
        // The listener is also told when a dialog stops running; there is nothing to read then.
        if (!running)
            return;
        ran = true;
        const auto front = dialogs->GetFrontDialog();
        const auto panel = front ? front->GetDialogPanel() : InterfacePtr<IPanelControlData>{};
        const auto textOf = [&panel](WidgetID widget) {
            // A missing panel or widget gives an empty text, which the comparisons below then
            // report.
            const InterfacePtr<ITextControlData> text{panel ? panel->FindWidget(widget, kSearchAllLevels).get()
                                                            : nullptr};
            return text ? text->GetString().GetWideString() : std::u16string{};
        };
        shown = textOf(MissingConversionsDialog::kMessage);
        converters = textOf(MissingConversionsDialog::kList);
        // Closes the dialog. It has to come after both texts are read, and without it the dialog
        // would stay up.
        hands_.PressChord(display::KeyChord{display::Key::Enter});
    });
    utils_->ShowMissingConversionMessage(ZqString::Literal(u"The table could not be converted."));
    // Tells a dialog that did not run from one that ran with empty texts.
    EXPECT_TRUE(ran);
    EXPECT_EQ(shown, u"The table could not be converted.");
    EXPECT_EQ(converters, u"Tessary Content Manager");
    EXPECT_FALSE(dialogs->IsModalDialogUp());
}

} // namespace
