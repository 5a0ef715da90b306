#pragma once

#include "hostlib/database/UIDList.h"

/// Relinking page items to assets of the cloud, one item after the other, or to a file of the computer when the user
/// turned to it from the cloud's picker.
namespace CloudRelink {

/// Leaves the request for the last target with the session and shows the cloud's picker to relink it, once what
/// runs now has ended; the rest follow as the picker's relink answers.
void Start(const UIDList& targets);
/// Asks for a file of the computer and relinks every target to it.
void FromComputer(const UIDList& targets);
/// The cloud workflow has ended: nothing waits for the picker's relink any more, and its place button says Place.
void End();
/// Goes on with these targets from where the user relinks: the picker, or the computer after turning to it.
void Continue(const UIDList& targets);

} // namespace CloudRelink
