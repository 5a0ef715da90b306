#pragma once

#include "hostlib/generative/TySDMEvent.h"

#include <cstdint>
#include <vector>

/// Online image editing as this machine knows it: whether the network counts as reachable (the editor is a panel here,
/// so nothing is reached either way), the feedback that the user sent, and how often the feedback dialog opened.
class LocalImageEditing {
public:
    [[nodiscard]] static LocalImageEditing& Instance();

    bool online = true;
    std::vector<TySDMEvent> feedbackEvents;
    int32_t feedbackPreparations = 0;
    int32_t feedbackDialogsOpened = 0;

    void Reset() { *this = LocalImageEditing(); }
};
