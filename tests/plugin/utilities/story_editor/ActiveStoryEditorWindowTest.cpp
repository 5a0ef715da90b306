#include "plugin/utilities/story_editor/ActiveStoryEditorWindow.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/utilities/story_editor/StoryEditorWidgets.h"
#include "tests/support/ExpectedAssertions.h"

#include <map>

namespace {

using testing::ElementsAre;

const BossClass kEditorBoss{IdFromName<ClassID>("TestStoryEditorBoss"), {Implementation<ActiveStoryEditorWindow>()}};

int gWindow = 0;
const PaletteRef kEditorWindow{PaletteRefType::kTabGroupCluster, &gWindow};

class ActiveStoryEditorWindowTest : public testing::Test {
protected:
    [[nodiscard]] const RangeProgressBar* Bar() const
    {
        return static_cast<const ActiveStoryEditorWindow&>(*editor).GetProgressBar();
    }

    ExecutionContext context;
    InterfacePtr<IActiveStoryEditorWindow> editor = CreateObject<IActiveStoryEditorWindow>(kEditorBoss.bossClass);
};

TEST_F(ActiveStoryEditorWindowTest, HasAnEditorOnlyWhileANonEmptyWindowIsSet)
{
    EXPECT_FALSE(editor->HasActiveStoryEditor());
    editor->SetActiveStoryEditor(kEditorWindow);
    EXPECT_TRUE(editor->HasActiveStoryEditor());
    EXPECT_EQ(editor->GetActiveStoryEditor(), kEditorWindow);

    editor->ClearActiveStoryEditor();
    EXPECT_FALSE(editor->HasActiveStoryEditor());
    EXPECT_TRUE(editor->GetActiveStoryEditor().IsEmpty());

    editor->SetActiveStoryEditor({});
    EXPECT_FALSE(editor->HasActiveStoryEditor());
    editor->SetActiveStoryEditor({PaletteRefType::kDock, nullptr}); // A type alone is not empty.
    EXPECT_TRUE(editor->HasActiveStoryEditor());
}

TEST_F(ActiveStoryEditorWindowTest, RunsOneProgressBarFromBeginToEnd)
{
    editor->SetProgress(40); // Nothing runs yet.
    editor->EndProgress();
    EXPECT_EQ(Bar(), nullptr);

    editor->BeginProgress(false);
    ASSERT_NE(Bar(), nullptr);
    const RangeProgressBar* first = Bar();
    editor->BeginProgress(true);
    EXPECT_EQ(Bar(), first);
    EXPECT_EQ(Bar()->GetTitle().GetUTF8String(), "kFastEditorRecomposeProgress");
    EXPECT_TRUE(Bar()->GetTitle().IsTranslatable());
    EXPECT_EQ(Bar()->GetRangeStart(), 0);
    EXPECT_EQ(Bar()->GetRangeEnd(), 100);
    EXPECT_TRUE(Bar()->ShowsBar());
    EXPECT_FALSE(Bar()->IsCancelable());

    editor->SetProgress(40);
    EXPECT_EQ(Bar()->GetPosition(), 40);
    editor->EndProgress();
    EXPECT_EQ(Bar(), nullptr);

    editor->BeginProgress(true);
    EXPECT_EQ(Bar()->GetTitle().GetUTF8String(), "kFastEditorCancelProgress");
}

/// The story editor's widgets, each found by id, noting how they are enabled.
class FakeWidgets : public StoryEditorWidgets {
public:
    struct Control : StoryEditorControl {
        std::vector<std::string>* log = nullptr;
        std::uint32_t id = 0;
        void Enable(bool enable, bool invalidate) override
        {
            log->push_back(std::to_string(id) + (enable ? " on" : " off") + (invalidate ? " drawn" : ""));
        }
    };

    explicit FakeWidgets(std::initializer_list<std::uint32_t> ids)
    {
        for (const auto id : ids) {
            controls[id].log = &log;
            controls[id].id = id;
        }
        Install(this);
    }
    ~FakeWidgets() override { Install(nullptr); }

    StoryEditorControl* FindWidget(const PaletteRef& window, WidgetID widget) override
    {
        return window == kEditorWindow ? Find(widget) : nullptr;
    }
    StoryEditorControl* FindRelatedWidget(StoryEditorControl& view, WidgetID widget) override
    {
        return static_cast<Control&>(view).id == 136991 ? Find(widget) : nullptr;
    }

    std::map<std::uint32_t, Control> controls;
    std::vector<std::string> log;

private:
    Control* Find(WidgetID widget)
    {
        const auto found = controls.find(ToNumber(widget));
        return found == controls.end() ? nullptr : &found->second;
    }
};

TEST_F(ActiveStoryEditorWindowTest, EnablesTheControlsRelatedToTheWritingView)
{
    FakeWidgets widgets{136991, 1538, 137072};
    editor->SetActiveStoryEditor(kEditorWindow);
    editor->EnableEditorControls();
    EXPECT_THAT(widgets.log, ElementsAre("1538 on drawn", "137072 on drawn"));

    widgets.log.clear();
    widgets.controls.erase(1538);
    editor->EnableEditorControls();
    EXPECT_THAT(widgets.log, ElementsAre("137072 on drawn"));
}

TEST_F(ActiveStoryEditorWindowTest, AMissingWritingViewIsReported)
{
    FakeWidgets widgets{1538, 137072};
    editor->SetActiveStoryEditor(kEditorWindow);
    const ExpectedAssertions expected{"writingView"};
    editor->EnableEditorControls();
    EXPECT_TRUE(widgets.log.empty());
}

} // namespace
