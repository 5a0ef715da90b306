/*
 * Answers yes-or-no questions about document presentations, so that a search can pick the ones it
 * wants. The first namespace judges a presentation by itself; the second judges a candidate
 * against a reference, and two of its predicates ignore the reference and forward to the first.
 * Questions about tabs and visibility go through the palette widget, the others through the
 * presentation or the document utilities. Apart from accept_all, a null presentation or a failed
 * widget call gives false. No state is kept between calls.
 */
#include "plugin/feedback/document/api/FindPresCriteria.h"

#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"

namespace {

TarnControlRef TabOf(const IDocumentPresentation* presentation)
{
    return presentation ? static_cast<TarnControlRef>(presentation->GetPaletteDocument()) : nullptr;
}

std::uint32_t ChildCount(TarnControlRef widget)
{
    // A null widget and a failed call both count as 0, so neither can pass for a group with a
    // single tab.
    std::uint32_t count = 0;
    return widget && TarnWidgetGetChildCount(widget, &count) == kTarnNoError ? count : 0;
}

} // namespace

namespace FindPresCriteria {

bool is_active(IDocumentPresentation* presentation)
{
    const Utils<IDocumentUIUtils> utils;
    // The null test comes first because a null presentation would otherwise equal a null active
    // one.
    return presentation && utils && utils->GetActiveDocumentPresentation() == presentation;
}

bool is_frontmost_in_tabgroup(IDocumentPresentation* presentation)
{
    // Of a tab group only the chosen tab is latently visible.
    bool chosen = false;
    const TarnControlRef tab = TabOf(presentation);
    return tab && TarnWidgetGetLatentVisibility(tab, &chosen) == kTarnNoError && chosen;
}

bool is_not_minimized(IDocumentPresentation* presentation)
{
    return presentation && !presentation->IsMinimized();
}

bool is_floating(IDocumentPresentation* presentation)
{
    return presentation && presentation->IsInOwnWindow();
}

bool is_autonomous(IDocumentPresentation* presentation)
{
    TarnControlRef group = nullptr;
    const TarnControlRef tab = TabOf(presentation);
    // The window must hold this tab and no other. A floating presentation whose tab has one
    // sibling gives a count of 2 and is not autonomous.
    return is_floating(presentation) && tab && TarnWidgetGetParent(tab, &group) == kTarnNoError
           && ChildCount(group) == 1;
}

bool is_visible(IDocumentPresentation* presentation)
{
    bool visible = false;
    const TarnControlRef tab = TabOf(presentation);
    return tab && TarnWidgetGetEffectiveVisibility(tab, &visible) == kTarnNoError && visible;
}

bool is_layout(IDocumentPresentation* presentation)
{
    // The class is compared for equality, so a presentation of another class does not count, even
    // one built on this class.
    return presentation && GetClass(presentation) == kDocumentPresentationBoss;
}

bool accept_all(IDocumentPresentation*)
{
    return true;
}

} // namespace FindPresCriteria

namespace FindRelatedPresCriteria {

bool is_samedocument(IDocumentPresentation* reference, IDocumentPresentation* candidate)
{
    // Two windows on one document match, and so does a presentation compared with itself. A caller
    // that wants only the others must exclude the reference.
    return reference && candidate && reference->GetDocument() == candidate->GetDocument();
}

bool is_samekind(IDocumentPresentation* reference, IDocumentPresentation* candidate)
{
    return reference && candidate && GetClass(reference) == GetClass(candidate);
}

bool is_active(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::is_active(candidate);
}

bool is_frontmost_in_tabgroup(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::is_frontmost_in_tabgroup(candidate);
}

} // namespace FindRelatedPresCriteria
