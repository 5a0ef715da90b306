#pragma once

#include "hostlib/observers/CObserver.h"

#include <cstdint>

/// Keeps the palettes in step with what the application and the session workspace announce: a change that alters how
/// much room the palettes take lays the palettes out again around the client area, a brightness change refreshes the
/// panels' icons, a change of panel-tab size applies the new tab heights and lays the workspace out again, and a switch
/// of the workspace mode moves the document in front between its tab and the touch workspace's document container.
class PaletteMgrObserver final : public CObserver {
public:
    /// The workspace mode switch's protocol, which `AutoAttach` listens on.
    static constexpr ZqIID kWorkspaceModeProtocol{91229};

    /// What one change calls for.
    struct Reaction {
        bool refitClientArea = false;
        /// The change that the client area's users are told of; none when they are not told.
        ClassID clientAreaChange{};
        bool refreshIcons = false;
        bool applyTabHeights = false;
    };

    using CObserver::CObserver;

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;

    /// Decides the reaction; a refit that arrives before the application is ready waits, in `refitPending`, for the
    /// application's next change.
    [[nodiscard]] static Reaction ReactionTo(ClassID change, ZqIID protocol, bool applicationReady, bool& refitPending);

private:
    static void Perform(const Reaction& reaction);
    /// The workspace mode changed to `mode`.
    static void MoveFrontDocument(std::int32_t mode);
};

inline constexpr ImplementationOf<IObserver> kPaletteMgrObserverImpl{418};
