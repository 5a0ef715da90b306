/*
 * Makes, hands out and shuts down the abstract selection that belongs to a view. The base class
 * does all the work and asks the subclass only for the class to create; the layout, note and XML
 * views answer with a constant, the story editor decides at run time. A view calls Initialize
 * before it queries the manager and Shutdown before it is destroyed.
 */
#include "plugin/selection/manager/ViewSelection.h"

#include "hostlib/object_model/CreateObject.h"
#include "hostlib/selection/SelectionIds.h"
#include "plugin/selection/manager/SelectionManagerIDs.h"

namespace {

/// The story editor's boss says on this interface whether it shows a galley.
constexpr ZqIID kStoryEditorGalleyIID{137120};

class IStoryEditorGalley : public IZqUnknown {
public:
    [[nodiscard]] virtual bool IsGalley() const = 0;
};

class StoryEditorViewSelection final : public ViewSelection {
public:
    using ViewSelection::ViewSelection;

    [[nodiscard]] ClassID GetSelectionBossClass() const override
    {
        // Asked anew at each call, on the same boss. A view without this interface counts as one
        // that shows no galley.
        const InterfacePtr<IStoryEditorGalley> galley(this, kStoryEditorGalleyIID);
        return galley && galley->IsGalley() ? kStoryEditorGalleySelectionBoss : kStoryEditorSelectionBoss;
    }
};

using LayoutViewSelection = ViewSelectionOf<kLayoutSelectionBoss>;
using NoteViewSelection = ViewSelectionOf<kNoteViewSelectionBoss>;
using XMLViewSelection = ViewSelectionOf<kXMLViewSelectionBoss>;

REGISTER_IMPLEMENTATION(LayoutViewSelection, kLayoutViewSelectionImpl);
REGISTER_IMPLEMENTATION(NoteViewSelection, kNoteViewSelectionImpl);
REGISTER_IMPLEMENTATION(StoryEditorViewSelection, kStoryEditorViewSelectionImpl);
REGISTER_IMPLEMENTATION(XMLViewSelection, kXMLViewSelectionImpl);

const AddIn kSelectionOnLayoutView{kLayoutViewBoss, {kLayoutViewSelectionImpl}};

} // namespace

ViewSelection::~ViewSelection()
{
    ASSERT_MSG(!manager_, "The ViewSelection interface did not receive the ShutdownViewSelection message and couldn't "
                          "shutdown the views selection system.");
    // Its abstract selection would otherwise outlive the view.
    if (manager_)
        manager_->Shutdown();
}

void ViewSelection::Initialize(IDataBase* store)
{
    ASSERT_MSG(!initialized_, "ViewSelection::Initialize is being called after it is initialized.");
    // A repeated call shuts the former selection down before its pointer is replaced.
    if (manager_)
        manager_->Shutdown();
    manager_ = CreateObject<ISelectionManager>(GetSelectionBossClass());
    if (!manager_)
        return;
    // The owner is set before Initialize, so that the manager already knows its view while it sets
    // itself up.
    manager_->SetOwnerView(InterfacePtr<IZqUnknown>(this).get());
    manager_->Initialize(store, GetUIDRef(this));
    initialized_ = true;
}

void ViewSelection::Shutdown()
{
    if (!manager_)
        return;
    manager_->Shutdown();
    // Letting go of the manager makes a second call do nothing and satisfies the destructor's
    // check.
    manager_.reset();
    initialized_ = false;
}

InterfacePtr<ISelectionManager> ViewSelection::QuerySelectionManager() const
{
    ASSERT_MSG(initialized_, "Trying to query selection before initialized");
    return manager_;
}
