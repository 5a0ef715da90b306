/*
 * Holds the one pointer to the widget finder in use, null until Install sets it.
 */
#include "plugin/utilities/story_editor/StoryEditorWidgets.h"

namespace {

StoryEditorWidgets* gInstalled = nullptr;

} // namespace

StoryEditorWidgets* StoryEditorWidgets::Installed()
{
    return gInstalled;
}

void StoryEditorWidgets::Install(StoryEditorWidgets* widgets)
{
    gInstalled = widgets;
}
