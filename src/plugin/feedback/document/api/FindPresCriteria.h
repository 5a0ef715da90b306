#pragma once

// The tests by which the document-window utilities choose among windows: a filter that a window must pass, and up to
// three preferences, the first weighing most. A null filter takes every window.

#include <vector>

class IDocumentPresentation;

/// A test of one window.
using PresCriterion = bool (*)(IDocumentPresentation* presentation);
using PresCriteria = std::vector<PresCriterion>;

/// A test of a window, the candidate, against another, the reference.
using RelatedPresCriterion = bool (*)(IDocumentPresentation* reference, IDocumentPresentation* candidate);
using RelatedPresCriteria = std::vector<RelatedPresCriterion>;

namespace FindPresCriteria {

/// The window that the user works in.
bool is_active(IDocumentPresentation* presentation);
/// The chosen tab of its tab group, the one that shows there.
bool is_frontmost_in_tabgroup(IDocumentPresentation* presentation);
bool is_not_minimized(IDocumentPresentation* presentation);
/// In a system window of its own rather than a tab of the application's frame.
bool is_floating(IDocumentPresentation* presentation);
/// Floating, and the only tab of its window.
bool is_autonomous(IDocumentPresentation* presentation);
/// Seen on the screen now.
bool is_visible(IDocumentPresentation* presentation);
/// A layout window, the kind that shows a document's spreads.
bool is_layout(IDocumentPresentation* presentation);
bool accept_all(IDocumentPresentation* presentation);

} // namespace FindPresCriteria

namespace FindRelatedPresCriteria {

bool is_samedocument(IDocumentPresentation* reference, IDocumentPresentation* candidate);
/// Of the same class of window as the reference.
bool is_samekind(IDocumentPresentation* reference, IDocumentPresentation* candidate);
bool is_active(IDocumentPresentation* reference, IDocumentPresentation* candidate);
bool is_frontmost_in_tabgroup(IDocumentPresentation* reference, IDocumentPresentation* candidate);

/// No preference.
inline const RelatedPresCriteria empty{};

} // namespace FindRelatedPresCriteria
