#pragma once

#include "hostlib/selection/ActiveSelectionObserver.h"

#include <cstdint>
#include <memory>

class AcquireModalCursor;
class IAbortableCmdSeq;
class IControlView;

/// The observer on the arrange slider of the touch context menu. The slider's value is how many page items of its
/// layers stand behind the selection, its maximum that number and how many stand in front; dragging it brings the
/// selection forward or sends it backward a step for each unit, and one drag is one step of the history,
/// "Arrange_Object".
class TouchArrangeSliderObserver final : public ActiveSelectionObserver {
public:
    using ActiveSelectionObserver::ActiveSelectionObserver;
    ~TouchArrangeSliderObserver() override;

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    /// Sets the slider to where the selection stands now; leaves it as it is when that cannot be told.
    void UpdateSlider();
    [[nodiscard]] std::int32_t GetSliderPosition() const { return fSliderPosition; }
    [[nodiscard]] bool IsDragging() const { return fArrangeSequence != nullptr; }

protected:
    void HandleSelectionChanged(const SelectionMessage*) override { UpdateSlider(); }
    void HandleSelectionAttributeChanged(const SelectionMessage*) override { UpdateSlider(); }

private:
    void ApplySliderValue(IControlView* slider);

    std::int32_t fSliderPosition = 0;
    IAbortableCmdSeq* fArrangeSequence = nullptr;
    std::unique_ptr<AcquireModalCursor> fModalCursor;
};
