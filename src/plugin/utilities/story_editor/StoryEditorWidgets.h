#pragma once

#include "hostlib/object_model/Ids.h"
#include "hostlib/widgets/panels/PaletteRef.h"

/// A control of the story editor that can be enabled.
class StoryEditorControl {
public:
    virtual ~StoryEditorControl() = default;
    virtual void Enable(bool enable, bool invalidate) = 0;
};

/// The seam through which the story editor's widgets are found from its palette-library window: the document
/// presentation that the window holds, the widgets of its panel, and the widgets related to one of them. The
/// palette library installs the real one; until one is installed, no window has widgets.
class StoryEditorWidgets {
public:
    virtual ~StoryEditorWidgets() = default;

    /// The widget of the window's presentation at any depth, or null.
    virtual StoryEditorControl* FindWidget(const PaletteRef& window, WidgetID widget) = 0;
    /// The widget related to `view`, or null.
    virtual StoryEditorControl* FindRelatedWidget(StoryEditorControl& view, WidgetID widget) = 0;

    /// The one in use, or null. It is not owned here.
    [[nodiscard]] static StoryEditorWidgets* Installed();
    static void Install(StoryEditorWidgets* widgets);
};
