/*
 * Drives the customization calls and checks them from both ends: the HRESULT each call gives, and
 * the lumoui nodes reached through GetControls. Controls are added under numeric ids, and their
 * nodes are found again under "custom-" and the id, with the item's id after it for an item of a
 * list, as in "custom-170-172". No dialog is run, so the states read here come from the calls
 * alone.
 */
#include "hostlib/dialogs/FileDialogCustomize.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/RadioButton.h"
#include "platform/lumo/controls/text/Label.h"

#include <gtest/gtest.h>

namespace {

using namespace lumoui;

// The pointer outlives the local `controls`, so it relies on `customize` to keep the tree; use it
// only while `customize` lives. Null stands both for an unknown id and for a customize object that
// has no controls yet.
ui::UI_Node* Node(const FileDialogCustomize& customize, const std::string& id)
{
    const auto controls = customize.GetControls();
    return controls ? controls->FindNode(id) : nullptr;
}

TEST(FileDialogCustomizeTest, ControlsAreKnownByIdAndKind)
{
    FileDialogCustomize customize;
    // Before the first control is added there is no tree at all, which is why Node tests the
    // pointer before searching.
    EXPECT_EQ(customize.GetControls(), nullptr);
    ASSERT_EQ(customize.AddCheckButton(181, u"&Previews", TRUE), S_OK);
    ASSERT_EQ(customize.AddRadioButtonList(170), S_OK);
    ASSERT_EQ(customize.AddPushButton(10004, u"Elsewhere"), S_OK);
    ASSERT_EQ(customize.AddText(182, u"A note"), S_OK);

    // An id is taken once, and each call wants a control of its own kind.
    EXPECT_EQ(customize.AddText(181, u"Again"), E_INVALIDARG);
    EXPECT_EQ(customize.AddControlItem(181, 1, u"Item"), E_INVALIDARG);
    EXPECT_EQ(customize.SetCheckButtonState(170, TRUE), E_INVALIDARG);
    EXPECT_EQ(customize.SetControlState(999, CDCS_INACTIVE), E_INVALIDARG);
    // Starts as FALSE, so that the TRUE expected below has to be written by a call.
    BOOL checked = FALSE;
    EXPECT_EQ(customize.GetCheckButtonState(10004, &checked), E_INVALIDARG);
    EXPECT_EQ(customize.GetCheckButtonState(181, &checked), S_OK);
    EXPECT_TRUE(checked);
    EXPECT_EQ(customize.SetCheckButtonState(181, FALSE), S_OK);
    EXPECT_EQ(customize.GetCheckButtonState(181, &checked), S_OK);
    EXPECT_FALSE(checked);
    auto* box = dynamic_cast<controls::CheckBox*>(Node(customize, "custom-181"));
    ASSERT_NE(box, nullptr);
    // The access-key mark is not shown.
    EXPECT_EQ(box->GetTitle(), u"Previews");
}

TEST(FileDialogCustomizeTest, ARadioListChoosesOneOfItsItems)
{
    FileDialogCustomize customize;
    ASSERT_EQ(customize.AddRadioButtonList(170), S_OK);
    ASSERT_EQ(customize.AddControlItem(170, 173, u"&Normal"), S_OK);
    ASSERT_EQ(customize.AddControlItem(170, 172, u"&Clone"), S_OK);
    EXPECT_EQ(customize.AddControlItem(170, 172, u"Twice"), E_INVALIDARG);

    DWORD item = 0;
    // With items but no choice the list answers E_FAIL: adding an item does not choose it. An item
    // the list lacks, such as 171, is E_INVALIDARG instead.
    EXPECT_EQ(customize.GetSelectedControlItem(170, &item), E_FAIL);
    EXPECT_EQ(customize.SetSelectedControlItem(170, 171), E_INVALIDARG);
    EXPECT_EQ(customize.SetSelectedControlItem(170, 172), S_OK);
    EXPECT_EQ(customize.GetSelectedControlItem(170, &item), S_OK);
    EXPECT_EQ(item, 172u);
    auto* clone = dynamic_cast<controls::RadioButton*>(Node(customize, "custom-170-172"));
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsChosen());
    EXPECT_EQ(clone->GetTitle(), u"Clone");
}

TEST(FileDialogCustomizeTest, StatesHideAndDisable)
{
    FileDialogCustomize customize;
    ASSERT_EQ(customize.AddCheckButton(181, u"Previews", FALSE), S_OK);
    ui::UI_Node* box = Node(customize, "custom-181");
    ASSERT_NE(box, nullptr);
    struct Case {
        CDCONTROLSTATEF state;
        bool visible;
        bool enabled;
    };
    // Visible and enabled are separate bits, so all four combinations are tried on one box. Each
    // pass has to overwrite both bits of the pass before: CDCS_ENABLED must hide the box that
    // CDCS_VISIBLE had just shown.
    for (const Case& c : {Case{CDCS_INACTIVE, false, false}, Case{CDCS_VISIBLE, true, false},
                          Case{CDCS_ENABLED, false, true}, Case{CDCS_ENABLEDVISIBLE, true, true}}) {
        SCOPED_TRACE(c.state);
        ASSERT_EQ(customize.SetControlState(181, c.state), S_OK);
        EXPECT_EQ(box->IsVisible(), c.visible);
        EXPECT_EQ(box->IsEnabled(), c.enabled);
        // No state has this value, so a getter that returns S_OK without writing fails the
        // comparison.
        CDCONTROLSTATEF read = 0xff;
        EXPECT_EQ(customize.GetControlState(181, &read), S_OK);
        EXPECT_EQ(read, c.state);
    }
}

TEST(FileDialogCustomizeTest, AVisualGroupHoldsWhatIsAddedUntilItEnds)
{
    FileDialogCustomize customize;
    EXPECT_EQ(customize.EndVisualGroup(), E_FAIL);
    ASSERT_EQ(customize.StartVisualGroup(10057, u"Open As"), S_OK);
    // The refused group leaves the open one as it was: the list added next still lands in 10057.
    EXPECT_EQ(customize.StartVisualGroup(10058, u"Nested"), E_FAIL);
    ASSERT_EQ(customize.AddRadioButtonList(170), S_OK);
    ASSERT_EQ(customize.EndVisualGroup(), S_OK);
    ASSERT_EQ(customize.AddText(182, u"After"), S_OK);

    ui::UI_Node* group = Node(customize, "custom-10057");
    ASSERT_NE(group, nullptr);
    EXPECT_NE(group->FindNode("custom-170"), nullptr);
    EXPECT_EQ(group->FindNode("custom-182"), nullptr);
    // Hiding the group hides what it holds.
    ASSERT_EQ(customize.SetControlState(10057, CDCS_INACTIVE), S_OK);
    // The list's own state was never changed, so the question has to go up the tree, where the
    // hidden group answers it.
    EXPECT_FALSE(Node(customize, "custom-170")->IsVisibleInTree());
}

} // namespace
