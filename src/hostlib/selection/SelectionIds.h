#pragma once

#include "hostlib/object_model/Ids.h"

// The numbers that the abstract selections of the views, their concrete selections and the host agree on.

/// The service whose providers make the concrete selections of an abstract selection.
inline constexpr ServiceID kCSBProviderService{274};

// The abstract selection bosses, one for each kind of view and one for the workspace.
inline constexpr ClassID kLayoutSelectionBoss{91138};
inline constexpr ClassID kWorkspaceSelectionBoss{91139};
inline constexpr ClassID kNoteViewSelectionBoss{91140};
inline constexpr ClassID kStoryEditorSelectionBoss{91141};
inline constexpr ClassID kStoryEditorGalleySelectionBoss{91142};
inline constexpr ClassID kXMLViewSelectionBoss{91144};
/// The class under which selection extensions for every abstract selection are registered.
inline constexpr ClassID kAbstractSelectionExtensionClass{359};
/// Its interfaces are enabled on an abstract selection whatever is selected.
inline constexpr ClassID kAlwaysEnabledSuitesClass{361};

// The concrete selections that the host provides.
inline constexpr ClassID kLayoutCSBBoss{11362};
inline constexpr ClassID kTextCSBBoss{41621};
inline constexpr ClassID kXMLCSBBoss{48973};
/// The concrete selection that stands for an empty selection, one for each database.
inline constexpr auto kDefaultCSBBoss = IdFromName<ClassID>("DefaultCSBBoss");

// Protocols.
/// On an abstract selection's subject: the selection or its attributes changed (`SelectionMessage`).
inline constexpr ZqIID kSelectionMessageProtocol{388};
/// On a concrete selection's subject, to its abstract selection (`InternalSelectionMessage`).
inline constexpr ZqIID kInternalSelectionProtocol{397};
/// From the selection manager to the selection extensions.
inline constexpr ZqIID kSelectionExtensionProtocol{360};

/// The boss of a layout view, which carries the view's `IViewSelection`.
inline constexpr auto kLayoutViewBoss = IdFromName<ClassID>("LayoutViewBoss");
