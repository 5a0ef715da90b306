#pragma once

#include "plugin/context_bar/hud/api/ContextBarIds.h"

#include <optional>

/// What settling a kind asks about the selection and the application.
struct ContextKindFacts {
    bool presentationMode = false;
    bool hasActiveContext = true;
    bool hasFrontDocument = false;
    /// The class of the active layout tool; none without one.
    std::optional<ClassID> activeTool;
    /// The page-item tests of the first item (false without one).
    bool itemTest2 = false;
    bool itemTest3 = false;
    bool itemTest4 = false;
    bool genAIUnavailable = true;
    bool selectionCategory = false;
    /// The first item is a generated asset and the link test rejects it.
    bool generatedAsset = false;
    bool hasExpandArea = false;
    bool expandableImage = false;
    bool effectApplicable = false;
    bool storedGenerationPrompt = false;
    bool generativeTextAvailable = false;
};

/// The settled kind and what goes with it.
struct SettledContextKind {
    ContextKind kind = ContextKinds::kNothing;
    /// The kind is written to the active context.
    bool write = false;
    std::optional<WidgetState> widgetState;
    /// The feedback utility hears that an effect is offered.
    bool effectOffered = false;
};

/// The kind that the bar shows for the kind that the selection side wrote.
[[nodiscard]] SettledContextKind SettleContextKind(ContextKind written, const ContextKindFacts& facts);
/// Whether the first item can be expanded generatively.
[[nodiscard]] bool CanExpandSelection(const ContextKindFacts& facts);
