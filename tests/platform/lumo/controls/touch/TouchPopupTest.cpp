/*
 * Opens touch popups and menus inside a ControlHarness, taps their rows and turns the wheel over
 * them, then checks the value, the open state and how many changes were reported. Filled builds
 * the list most of the tests share and connects it to a Noted counter, while RowReading finds a
 * row by its text in the tree under the root. A row can be found this way only while the list is
 * open.
 */
#include "tests/platform/lumo/controls/ControlHarness.h"

#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/touch/UI_TouchPopup.h"

#include <gtest/gtest.h>

namespace lumoui::controls {
namespace {

/// The row of the open list that reads `text`.
const ui::UI_Node* RowReading(const ui::UI_Node& node, const std::u16string& text)
{
    // Depth first, and the first label with exactly this text wins. Null means that no such row is
    // shown, so callers that dereference the result rely on the list being open.
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->GetText() == text)
        return &node;
    for (const auto& child : node.GetChildren())
        if (const auto* found = RowReading(*child, text))
            return found;
    return nullptr;
}

struct Noted {
    // The function holds the address of this object, so a copy of Noted would go on counting in
    // the first one.
    std::shared_ptr<UI_Popup::ChangedFunction> function =
        std::make_shared<UI_Popup::ChangedFunction>([this](const ControlChangedMessage&) { ++changes; });
    int changes = 0;
};

// The divider takes an index of its own: "Second" is 1, "-" is 2 and "Fourth" is 3. The listener
// is connected after the items are added, so filling the list is not counted.
template <class Popup>
IntrusivePtr<Popup> Filled(ControlHarness& ui, Noted& noted)
{
    auto popup = ui.Add(MakeRef<Popup>());
    for (const char16_t* item : {u"First", u"Second", u"-", u"Fourth"})
        popup->AddItem(item);
    popup->NotifyWhenChanged(noted.function);
    return popup;
}

// The document list of the touch workspace is empty until a document opens: it keeps the width of one with a name.
TEST(UI_TouchPopup, AnEmptyListIsAsWideAsOneThatNamesADocument)
{
    ControlHarness ui;
    auto empty = ui.Add(MakeRef<UI_TouchPopup>());
    auto named = ui.Add(MakeRef<UI_TouchPopup>());
    named->AddItem(u"Untitled-1");
    named->SetValue(0);
    EXPECT_GE(empty->GetPreferredSize().width, named->GetPreferredSize().width);
}

TEST(UI_TouchPopup, ATapOnARowChoosesItOnceAndDividersAndDisabledRowsAreNoChoice)
{
    ControlHarness ui;
    Noted noted;
    auto popup = Filled<UI_TouchPopup>(ui, noted);
    EXPECT_EQ(popup->GetValue(), UI_Popup::kNoValue);
    EXPECT_GE(popup->GetPreferredSize().height, UI_TouchPopup::kTouchItemHeight);

    ui.Click(*popup);
    ASSERT_TRUE(popup->IsOpen());
    ui.Click(*RowReading(*ui.root, u"Second"));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->GetValue(), 1);
    EXPECT_EQ(popup->GetValueString(), u"Second");
    EXPECT_EQ(noted.changes, 1);

    // The same again is no change; a disabled row takes no tap and the list stays open.
    ui.Click(*popup);
    ui.Click(*RowReading(*ui.root, u"Second"));
    EXPECT_EQ(noted.changes, 1);
    // Choosing a row closed the list, so the item is disabled while the list is shut, and the next
    // click opens it again.
    popup->EnableItem(3, false);
    ui.Click(*popup);
    EXPECT_EQ(RowReading(*ui.root, u"-"), nullptr) << "a divider has no row to tap";
    ui.Click(*RowReading(*ui.root, u"Fourth"));
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->GetValue(), 1);
    popup->Close();

    // Emptied, it has no value; a value outside the items is none.
    popup->SetValue(7);
    EXPECT_EQ(popup->GetValue(), UI_Popup::kNoValue);
    popup->SetValue(0);
    popup->DeleteAllItems();
    EXPECT_EQ(popup->GetValue(), UI_Popup::kNoValue);
    EXPECT_EQ(popup->GetItemString(0), u"");
    EXPECT_EQ(noted.changes, 1);
}

TEST(UI_TouchPopup, TheWheelStepsOverWhatCannotBeChosenUnlessScrollingIsTurnedOff)
{
    ControlHarness ui;
    Noted noted;
    auto popup = Filled<UI_TouchPopup>(ui, noted);
    popup->SetValue(1);
    const auto wheel = [&](float y) {
        ui.root->DispatchMouseEvent(
            {.type = ui::MouseEvent::Type::kWheel, .position = popup->GetBoundsInRoot().Center(), .wheelY = y});
    };
    // A negative turn goes down the list: from 1 over the divider at 2 to 3.
    wheel(-1);
    EXPECT_EQ(popup->GetValue(), 3) << "past the divider";
    wheel(-1);
    EXPECT_EQ(popup->GetValue(), 3) << "nothing below the last";
    popup->EnableItem(1, false);
    wheel(1);
    EXPECT_EQ(popup->GetValue(), 0) << "past the divider and the disabled item";
    // The moves from 1 to 3 and from 3 to 0 were reported; the turn that found nothing below was
    // not.
    EXPECT_EQ(noted.changes, 2);

    popup->SetAllowMouseScroll(false);
    wheel(-1);
    EXPECT_EQ(popup->GetValue(), 0);
}

TEST(UI_TouchMenu, AMenuShowsItsTitleAndEveryChoiceIsACommandTheSameOneAgainToo)
{
    ControlHarness ui;
    Noted noted;
    auto menu = Filled<UI_TouchMenu>(ui, noted);
    menu->SetTitle(u"File");
    ui.Click(*menu);
    ui.Click(*RowReading(*ui.root, u"First"));
    ui.Click(*menu);
    ui.Click(*RowReading(*ui.root, u"First"));
    // Both taps count though the value stays 0, whereas a popup reports only a different choice.
    EXPECT_EQ(noted.changes, 2);
    EXPECT_EQ(menu->GetValue(), 0);
    EXPECT_EQ(menu->GetTitle(), u"File");
}

} // namespace
} // namespace lumoui::controls
