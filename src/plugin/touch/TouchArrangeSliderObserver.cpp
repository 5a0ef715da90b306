/*
 * Keeps a slider in step with where the selection stands in the stacking order, and turns its
 * movement into bring-forward and send-backward actions. UpdateSlider groups the selection by
 * layer, lists the spread's items in those layers and derives the slider's range and value. A
 * change of value runs one action for each whole step from fSliderPosition, then measures again.
 * During a drag, the actions gather in one command sequence, which is named and ended with the
 * drag, or aborted if the observer detaches first.
 */
#include "plugin/touch/TouchArrangeSliderObserver.h"

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/cursors/AcquireModalCursor.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/Arranger.h"
#include "hostlib/document/ILayerFlags.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IRealValueData.h"
#include "plugin/touch/TouchHostActions.h"
#include "plugin/touch/TouchMenuIds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace touch_menu;

REGISTER_IMPLEMENTATION(TouchArrangeSliderObserver, kArrangeSliderObserverImpl);
const BossClass kArrangeSliderBossClass{kArrangeSliderBoss, kSliderWidgetBoss, {kArrangeSliderObserverImpl}};

namespace {

/// Collects each page item of the walk and what it holds, the item itself first.
class MySpreadPageItemCollector final : public ItemManipulator {
public:
    explicit MySpreadPageItemCollector(UIDList* items)
        : items_(items)
    {
    }

    bool Manipulate(const UIDRef& item) override
    {
        items_->Append(item.GetUID());
        if (const InterfacePtr<IPageItemHierarchy> hierarchy(item); hierarchy) {
            UIDList descendants(item.GetDataBase());
            hierarchy->GetDescendants(descendants, IPageItemHierarchy::kIID, false);
            // The last is the item itself, appended already.
            if (!descendants.IsEmpty())
                descendants.Remove(descendants.At(descendants.Length() - 1));
            for (const UID uid : descendants)
                items_->Append(uid);
        }
        return true;
    }

private:
    UIDList* items_;
};

/// Leaves out the spread's pages layer, guide layers and hidden layers.
class PagesGuidesAndHiddenLayersMask final : public LayerMask {
public:
    [[nodiscard]] bool IsMasked(const UIDRef& layer) const override
    {
        const InterfacePtr<ILayerFlags> flags(layer);
        // A layer that has no flags is let through, since nothing marks it as a guide or hidden
        // layer.
        if (!flags)
            return false;
        const InterfacePtr<IPageItemHierarchy> hierarchy(layer);
        // The layer's parent in the hierarchy is asked which layer holds the spread's pages;
        // without such a parent, only the flags decide.
        const InterfacePtr<ISpreadContents> spread(
            UIDRef(layer.GetDataBase(), hierarchy ? hierarchy->GetParentUID() : kInvalidUID));
        if (spread && spread->GetPagesLayerUID() != kInvalidUID && spread->GetPagesLayerUID() == layer.GetUID())
            return true;
        return flags->IsGuideLayer() || !flags->IsVisible();
    }
};

// The part of one layer that matters to the slider. Both lists must be in the order that Arranger
// sorts them, since StackingOf reads positions in them as back to front.
struct LayerItems {
    UID layer;
    std::vector<UID> selected;
    std::vector<UID> all;
};

UID LayerOf(const UIDRef& item)
{
    const InterfacePtr<IPageItemHierarchy> hierarchy(item);
    return hierarchy ? hierarchy->GetLayerUID() : kInvalidUID;
}

/// The spread that the view in front shows.
UIDRef FrontSpread()
{
    const auto context = FromSession<IActiveContext>();
    const InterfacePtr<ILayoutViewData> view(context ? context->GetContextView() : nullptr);
    return view ? view->GetSpreadRef() : UIDRef();
}

/// How many items stand behind the selection and how many in front, the most over its layers.
struct Stacking {
    std::int32_t back = 0;
    std::int32_t front = 0;
};

// Counts the unselected items behind the frontmost selected one, and those in front of the
// backmost. With A to E in a layer and B and D selected, first is 1 and last is 3: back is 3 - 2 +
// 1 = 2 (A and C), and front is 5 - 2 - 1 = 2 (C and E).
Stacking StackingOf(const std::vector<LayerItems>& layers)
{
    Stacking stacking;
    for (const LayerItems& layer : layers) {
        std::int32_t first = -1;
        std::int32_t last = -1;
        for (const UID item : layer.selected) {
            const auto found = std::ranges::find(layer.all, item);
            // A selected item may be missing from the walk, for instance in a hidden layer; it
            // then has no position to count from.
            if (found == layer.all.end())
                continue;
            const auto at = static_cast<std::int32_t>(found - layer.all.begin());
            // The selection is sorted, so the first item found is the backmost and the last one
            // found is the frontmost.
            if (first < 0)
                first = at;
            last = at;
        }
        if (first < 0)
            continue;
        const auto selected = static_cast<std::int32_t>(layer.selected.size());
        const auto all = static_cast<std::int32_t>(layer.all.size());
        // Layers are combined by the maximum, not the sum, since one action moves the selection in
        // all its layers at once.
        stacking.back = std::max(stacking.back, last - selected + 1);
        stacking.front = std::max(stacking.front, all - selected - first);
    }
    return stacking;
}

/// The slider's value, cut toward zero, as the host's real numbers convert.
std::int32_t WholeValue(double value)
{
    // NaN and the infinities have no whole value, so they become 0.
    if (!std::isfinite(value))
        return 0;
    // 2.9 becomes 2 and -2.9 becomes -2. The clamp comes before the cast, because casting a double
    // outside the integer's range is undefined.
    const double cut = std::trunc(value);
    return static_cast<std::int32_t>(std::clamp(cut, double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}

} // namespace

TouchArrangeSliderObserver::~TouchArrangeSliderObserver() = default;

void TouchArrangeSliderObserver::AutoAttach()
{
    ActiveSelectionObserver::AutoAttach();
    // The IsAttached test keeps a repeated AutoAttach from attaching the observer twice.
    if (const InterfacePtr<ISubject> subject(this); subject && !subject->IsAttached(this, IRealValueData::kIID))
        subject->AttachObserver(this, IRealValueData::kIID);
    UpdateSlider();
}

void TouchArrangeSliderObserver::AutoDetach()
{
    if (const InterfacePtr<ISubject> subject(this); subject && subject->IsAttached(this, IRealValueData::kIID))
        subject->DetachObserver(this, IRealValueData::kIID);
    // A drag may still be open here. The exchange clears the member as the sequence is aborted, so
    // a later end message finds none to end a second time.
    if (fArrangeSequence)
        CmdUtils::AbortCommandSequence(std::exchange(fArrangeSequence, nullptr));
    fModalCursor.reset();
    ActiveSelectionObserver::AutoDetach();
}

void TouchArrangeSliderObserver::UpdateSlider()
{
    UIDList selected = touch_host::SelectedPageItems();
    // With nothing selected, the slider and fSliderPosition stay as they were.
    if (selected.IsEmpty())
        return;
    // Grouping by layer below keeps this order, and StackingOf relies on it.
    Arranger(selected, 0).SortItems();
    IDataBase* dataBase = selected.GetDataBase();

    std::vector<LayerItems> layers;
    for (const UID item : selected) {
        const UID layer = LayerOf(UIDRef(dataBase, item));
        const auto known = std::ranges::find(layers, layer, &LayerItems::layer);
        if (known == layers.end())
            layers.push_back({layer, {item}, {}});
        else
            known->selected.push_back(item);
    }

    const UIDRef spreadRef = FrontSpread();
    const InterfacePtr<ISpreadContents> spread(spreadRef);
    if (!spread)
        return;
    UIDList collected(spreadRef.GetDataBase());
    MySpreadPageItemCollector collector(&collected);
    spread->WalkPageItems(collector, PagesGuidesAndHiddenLayersMask());
    if (collected.Length() > 1)
        Arranger(collected, 0).SortItems();

    // Going backward lets an item be removed without shifting those still to be visited. Inserting
    // at the front restores the order: A, B, C is read as C, B, A and stored as A, B, C. Only
    // layers that hold a selected item are kept.
    for (std::int32_t i = collected.Length() - 1; i >= 0; --i) {
        const UID item = collected.At(i);
        const auto layer = std::ranges::find(layers, LayerOf(collected.GetRef(i)), &LayerItems::layer);
        if (layer != layers.end())
            layer->all.insert(layer->all.begin(), item);
        else
            collected.Remove(item);
    }

    const Stacking stacking = StackingOf(layers);
    // Set before the slider's value, so if SetValue leads to a change message, ApplySliderValue
    // finds the target already reached and runs no action.
    fSliderPosition = stacking.back;
    if (const InterfacePtr<IRealValueData> slider(this); slider) {
        // The maximum goes first, so the new value is not set against an older, smaller range.
        // With 2 behind and 2 in front, the slider runs to 4 and stands at 2.
        slider->SetMaximum(stacking.back + stacking.front, true, false);
        slider->SetValue(stacking.back, true, false);
    }
}

void TouchArrangeSliderObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy)
{
    ActiveSelectionObserver::Update(change, subject, protocol, changedBy);
    const InterfacePtr<IControlView> view(subject);
    // Other protocols and widgets are left to the base class, which has already had the message.
    if (protocol != IRealValueData::kIID || !view || view->GetWidgetID() != kArrangeSlider)
        return;
    if (change == kBeginTrackingMessage) {
        // A repeated begin message keeps the open sequence instead of losing track of it.
        if (!fArrangeSequence)
            fArrangeSequence = CmdUtils::BeginAbortableCmdSeq();
        // When the drag ends, the cursor is the one that what lies under the pointer asks for then.
        fModalCursor = std::make_unique<AcquireModalCursor>(CursorSpec{}, ModalCursorKey::OwnerOf(this),
                                                            ModalCursorKey::kPlain, ModalCursorKey::kAskAgain);
    } else if (change == kRealValueChangedMessage) {
        ApplySliderValue(view.get());
    } else if (change == kEndTrackingMessage) {
        // The cursor is given back first, even when there is no sequence to end.
        fModalCursor.reset();
        if (!fArrangeSequence)
            return;
        fArrangeSequence->SetName(ZqString::Literal("Arrange_Object"));
        CmdUtils::EndCommandSequence(std::exchange(fArrangeSequence, nullptr));
        touch_host::LogUsage("TWS", "ContextMenuAction", "ArrangeSlider");
    }
}

void TouchArrangeSliderObserver::ApplySliderValue(IControlView* slider)
{
    const InterfacePtr<IRealValueData> data(slider);
    if (!data)
        return;
    // Only whole steps count: from position 2, a value of 2.8 does nothing, and 4.3 brings the
    // selection forward twice.
    const std::int32_t target = WholeValue(data->GetValue());
    if (target == fSliderPosition)
        return;
    const bool forward = target > fSliderPosition;
    while (fSliderPosition != target) {
        touch_host::PerformAction(forward ? kBringForwardAction : kSendBackwardAction);
        fSliderPosition += forward ? 1 : -1;
    }
    // The steps were only counted, so the real stacking is read again, which corrects both
    // fSliderPosition and the slider if an action moved things differently.
    UpdateSlider();
}
