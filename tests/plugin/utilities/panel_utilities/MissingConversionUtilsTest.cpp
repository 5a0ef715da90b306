#include "plugin/utilities/panel_utilities/api/IMissingConversionUtils.h"

#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IPlugIn.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/ITextControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "platform/display/InputInjector.h"
#include "platform/display/Keys.h"
#include "tests/plugin/panels/PanelMgrFixture.h"

namespace {

class MissingConversionUtilsTest : public PanelMgrTest {
protected:
    ~MissingConversionUtilsTest() override { DialogWindow::SetRunListener({}); }

    Utils<IMissingConversionUtils> utils_;
    display::InputInjector hands_{display_};
};

TEST_F(MissingConversionUtilsTest, ShowsTheMessageUntilTheUserClosesTheDialog)
{
    ASSERT_TRUE(utils_);
    const auto dialogs = FromApplication<IDialogManager>();
    ASSERT_TRUE(dialogs);
    dialogs->AddResourceFolder(kFrontisPluginID, "panel_utilities");
    std::u16string shown;
    bool ran = false;
    DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
        if (!running)
            return;
        ran = true;
        const auto front = dialogs->GetFrontDialog();
        const auto panel = front ? front->GetDialogPanel() : InterfacePtr<IPanelControlData>{};
        if (const InterfacePtr<ITextControlData> text{
                panel ? panel->FindWidget(kMissingConversionMessageWidget, kSearchAllLevels).get() : nullptr})
            shown = text->GetString().GetWideString();
        hands_.PressChord(display::KeyChord{display::Key::Enter});
    });
    utils_->ShowMissingConversionMessage(ZqString::Literal(u"The table could not be converted."));
    EXPECT_TRUE(ran);
    EXPECT_EQ(shown, u"The table could not be converted.");
    EXPECT_FALSE(dialogs->IsModalDialogUp());
}

} // namespace
