#pragma once

#include "host/app/menus/MenuGroup.h"

/// Type > New Paragraph Style and Type > Redefine Paragraph Style: the first makes a paragraph style of the look of the
/// selected text frame (the default look without one), named "Paragraph Style N"; the second gives the newest
/// paragraph style that look. Both work on the styles of the document in front, or of the session without one, each
/// as one step to undo.
class StyleMenus : public MenuGroup {
public:
    static constexpr auto kNewParagraphStyleAction = IdFromName<ActionID>("NewParagraphStyleAction");
    static constexpr auto kRedefineParagraphStyleAction = IdFromName<ActionID>("RedefineParagraphStyleAction");

    explicit StyleMenus(ApplicationMenus& application);
    ~StyleMenus();
};
