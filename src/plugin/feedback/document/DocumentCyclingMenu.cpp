// Window > Arrange > Next Document and Previous Document, which bring the document windows to the front in turn.
#include "hostlib/actions/CActionComponent.h"
#include "hostlib/actions/ComponentAction.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/actions/KeyChord.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/ComponentMenuItems.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"

#include <vector>

namespace {

// These ids are derived from the strings, so each string has to stay different from the others.
// DoAction compares against the same two action ids that Startup places in the menu.
constexpr auto kNextDocumentAction = IdFromName<ActionID>("NextDocumentAction");
constexpr auto kPreviousDocumentAction = IdFromName<ActionID>("PreviousDocumentAction");
constexpr auto kDocumentCyclingComponentBoss = IdFromName<ClassID>("DocumentCyclingComponentBoss");
constexpr auto kDocumentCyclingStartupBoss = IdFromName<ClassID>("DocumentCyclingStartupBoss");
constexpr char kArrangeMenu[] = "Main:&Window:&Arrange";
/// After the arrangements and the document layouts.
constexpr double kSeparatorPosition = 800;

/// Cycling needs two windows at least.
bool HasSeveralWindows(IDocumentUIUtils& utils)
{
    // The null document makes the search cover all open documents, so two windows of one document
    // count as well as one window each of two. The vector is there because the call fills it; the
    // answer comes from the returned count.
    std::vector<IDocumentPresentation*> windows;
    return utils.FindPresentationsForDocument(nullptr, windows, nullptr, {}) >= 2;
}

class DocumentCyclingComponent final : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    // Carries out either action by handing it to the document window utilities, which find the
    // neighbour of the active window themselves. An id other than the two is reported and nothing
    // is activated.
    void DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*) override
    {
        const Utils<IDocumentUIUtils> utils;
        if (!utils)
            return;
        if (action == kNextDocumentAction)
            utils->ActivateNextDocumentPresentation();
        else if (action == kPreviousDocumentAction)
            utils->ActivatePreviousDocumentPresentation();
        else
            ASSERT_FAIL("DocumentCyclingComponent: unknown action");
    }

    // Gives every listed action the same state without looking at its id, so an action added to
    // this component later would follow the two-window rule too. With one window open both entries
    // are disabled; opening a second enables them.
    void UpdateActionStates(IActiveContext*, IActionStateList* actions, POINT, IZqUnknown*) override
    {
        const Utils<IDocumentUIUtils> utils;
        // The utilities are tested first because the right-hand side dereferences them.
        const bool enabled = utils && HasSeveralWindows(*utils);
        for (int32_t index = 0; index < actions->Length(); ++index)
            actions->SetNthActionState(index, enabled ? IActionStateList::kEnabled : IActionStateList::kDisabled);
    }
};

class DocumentCyclingStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    // Adds the separator, the two menu entries and their shortcuts in one go; with no application
    // menus at hand, none of them is added.
    void Startup() override
    {
        ApplicationMenus* application = ApplicationMenus::Current();
        if (!application)
            return;
        const ComponentMenuPlace arrange{.area = "VIVEZ Window menu", .menu = kArrangeMenu};
        application->menus.AddSeparator(kArrangeMenu, kSeparatorPosition);
        // The entries land at 810 and 820, after the separator at 800, with room left for others
        // between them.
        AddComponentMenuItems(ComponentOfClass(kDocumentCyclingComponentBoss),
                              {arrange.Item(kNextDocumentAction, u"Ne&xt Document", kSeparatorPosition + 10),
                               arrange.Item(kPreviousDocumentAction, u"Pre&vious Document", kSeparatorPosition + 20)});
        application->shortcuts.AddShortcut(kNextDocumentAction, *KeyChord::Parse("Ctrl+F6"));
        application->shortcuts.AddShortcut(kPreviousDocumentAction, *KeyChord::Parse("Ctrl+Shift+F6"));
    }

    void Shutdown() override { }
};

const BossClass kComponentBoss{kDocumentCyclingComponentBoss, {Implementation<DocumentCyclingComponent>()}};
// The startup object is a boss of its own, apart from the component that handles the actions, and
// is listed as a startup and shutdown service.
const BossClass kStartupBoss{kDocumentCyclingStartupBoss,
                             {Provides<kStartupShutdownService>(), Implementation<DocumentCyclingStartup>()}};

} // namespace
