#pragma once

#include "hostlib/object_model/Ids.h"
#include "hostlib/selection/ActiveSelectionObserver.h"

#include <cstdint>
#include <string>

class IMediaSuite;

/// Tells the media panel what the active selection holds of film or sound: one message for each change, whose type
/// says what is selected and whose data carries the media's flags, and last the interface locale's flag.
class MediaPanelSelectionObserver final : public ActiveSelectionObserver {
public:
    static constexpr auto kBoss = IdFromName<ClassID>("MediaPanelSelectionObserverBoss");

    using ActiveSelectionObserver::ActiveSelectionObserver;

    void HandleSelectionChanged(const SelectionMessage* message) override;
    /// Only while the selection's idle task delivers what it held back.
    void HandleSelectionAttributeChanged(const SelectionMessage* message) override;

    /// The data of a film's message, and of a sound's: each begins with a comma.
    [[nodiscard]] static std::string VideoData(const IMediaSuite& media, bool locale);
    [[nodiscard]] static std::string AudioData(const IMediaSuite& media, bool locale);
    /// The poster's name in a message; empty for a number that names none.
    [[nodiscard]] static const char* PosterName(std::int32_t poster);
};
