#pragma once

#include "hostlib/object_model/Ids.h"
#include "hostlib/selection/ActiveSelectionObserver.h"

#include <cstdint>

/// Keeps the generative-AI panel in step with the active selection: with no document open it has the panel clear
/// itself, and otherwise it has it refresh whenever what it last reported may no longer hold. It also tells the host's
/// generative features of each change and of a selection that they may work on.
class GenAIPanelSelectionObserver final : public ActiveSelectionObserver {
public:
    static constexpr auto kBoss = IdFromName<ClassID>("GenAIPanelSelectionObserverBoss");

    using ActiveSelectionObserver::ActiveSelectionObserver;

    void AutoAttach() override { ActiveSelectionObserver::AutoAttach(); }
    void AutoDetach() override { ActiveSelectionObserver::AutoDetach(); }

    void HandleSelectionChanged(const SelectionMessage* message) override;
    /// Only while the selection's idle task delivers what it held back.
    void HandleSelectionAttributeChanged(const SelectionMessage* message) override;

private:
    /// What the panel was last told of.
    struct Reported {
        bool eligible = false;
        bool statusFlag = false;
        bool contextFlag = false;
        std::uint32_t documentKey = 0;
        std::int32_t statusState = 0;
    };

    void UpdateGenAIPanel();
    [[nodiscard]] bool HasPanelStateChanged(std::uint32_t documentKey) const;
    /// One page item of the front document is selected, and it is a picture frame, an empty graphic frame or a text
    /// frame.
    [[nodiscard]] static bool IsSelectionEligible();

    Reported reported_;
};
