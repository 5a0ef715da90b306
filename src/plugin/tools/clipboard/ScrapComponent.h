#pragma once

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/object_model/Registration.h"

#include <limits>

class IActiveContext;
class IScrapSuite;

/// The clipboard and editing actions that the scrap component carries out.
namespace ScrapAction {
inline constexpr ActionID kCut{269};
inline constexpr ActionID kCopy{270};
inline constexpr ActionID kPaste{271};
inline constexpr ActionID kClear{272};
/// Puts the copies back where the originals were copied from.
inline constexpr ActionID kPasteInPlace{273};
/// Into the selected frame, in the view in front.
inline constexpr ActionID kPasteInto{274};
inline constexpr ActionID kDuplicate{275};
inline constexpr ActionID kDeselectAll{278};
inline constexpr ActionID kClearToo{279};
/// Into what lies under the pointer.
inline constexpr ActionID kPasteIntoAtPointer{291};
/// Only enables itself as a paste would.
inline constexpr ActionID kPasteEnabler{295};
inline constexpr ActionID kPasteWithoutFormatting{296};

// Nudges: up, down, left and right in each group of four.
inline constexpr ActionID kNudgeUp{280};
inline constexpr ActionID kNudgeFineUp{425};
inline constexpr ActionID kNudgeCoarseUp{429};
inline constexpr ActionID kNudgeCopyUp{457};
inline constexpr ActionID kNudgeCopyFineUp{461};
inline constexpr ActionID kNudgeCopyCoarseUp{465};
} // namespace ScrapAction

inline constexpr ImplementationOf<IActionComponent> kScrapComponentImpl{299};
inline constexpr auto kScrapComponentBoss = IdFromName<ClassID>("ScrapComponentBoss");

/// The point that says "no point given" to a paste inside.
inline constexpr ZqPoint kNoPastePoint{8.98846567431158e+307, 8.98846567431158e+307};
/// How far a duplicate is set from its original, in points, where the session has no preference for it.
inline constexpr ZqPoint kDuplicateOffset{12.0, 12.0};
/// How far an arrow key moves the selection, in points, where the context has no preference for it.
inline constexpr double kArrowKeyIncrement = 1.0;

/// The object that receives clipboard commands in `context` (the session's active context when null): the
/// selection's scrap suite, or nobody while a modal dialog is up. `action` is 0, or the duplicate action when a
/// target that can duplicate is sought. A new reference, or null.
[[nodiscard]] InterfacePtr<IScrapSuite> QueryScrapTargetForContext(IActiveContext* context, ActionID action);
