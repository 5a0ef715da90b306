#pragma once

#include "hostlib/dataexchange/Flavors.h"

/// A handler's or a data item's answer to whether it can take some data.
struct DataExchangeResponse {
    /// Non-zero when the answering party can take the data.
    std::uint16_t accept = 0;
    PMFlavor flavor = kNoFlavor;
    /// The answering handler's own value, passed on unchanged.
    std::uint32_t handlerValue = 0;
    /// The weight of the answer: the highest wins.
    std::uint16_t rank = 0;

    friend bool operator==(const DataExchangeResponse&, const DataExchangeResponse&) = default;

    /// No handler was found.
    static const DataExchangeResponse kInvalidDataExchangeResponse;
};

inline constexpr DataExchangeResponse DataExchangeResponse::kInvalidDataExchangeResponse{};

namespace DragDrop {

enum DropAction : std::uint32_t { kNoAction = 0, kCopyAction = 1, kMoveAction = 2, kLinkAction = 4 };

/// A drop target's answer to a drag over it.
struct TargetResponse {
    DataExchangeResponse response;
    /// DropAction bits; 0 means that a drop would do nothing.
    std::uint32_t dropActions = kNoAction;
    /// 1 asks the platform to show that the target accepts.
    std::uint32_t highlightRequest = 0;
    /// 1 when the target shows its own drag feedback, and the cursor is left alone.
    std::uint32_t ownFeedback = 0;
    /// 1 when the target holds on to the drag while the pointer is over nothing else that takes it.
    std::uint32_t keepTarget = 0;

    friend bool operator==(const TargetResponse&, const TargetResponse&) = default;
};

/// There is no target.
inline constexpr TargetResponse kInvalidTargetResponse{};
/// The target refuses.
inline constexpr TargetResponse kWontAcceptTargetResponse{{0, kNoFlavor, 0, 0}, kNoAction};

} // namespace DragDrop
