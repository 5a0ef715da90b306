/*
 * Numbers under which the implementations of the selection interfaces are registered. Each
 * constant carries its interface in its type. ViewSelection.cpp and WorkspaceSelection.cpp use
 * them to register their classes and to add them to a boss, so a changed number changes both
 * places at once.
 */
#pragma once

#include "hostlib/object_model/Registration.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/IViewSelection.h"
#include "plugin/selection/api/IPrimaryCSB.h"
#include "plugin/selection/api/IPrivateSelectionAccess.h"

inline constexpr ImplementationOf<ISelectionManager> kSelectionManagerImpl{491};
inline constexpr ImplementationOf<IPrivateSelectionAccess> kPrivateSelectionAccessImpl{67484};
inline constexpr ImplementationOf<IWorkspaceSelection> kWorkspaceSelectionImpl{493};

/* One interface, four holders: each kind of view has a number of its own, because the holders
   differ in the abstract selection class they make. */
inline constexpr ImplementationOf<IViewSelection> kLayoutViewSelectionImpl{1841};
inline constexpr ImplementationOf<IViewSelection> kNoteViewSelectionImpl{48041};
inline constexpr ImplementationOf<IViewSelection> kStoryEditorViewSelectionImpl{137152};
inline constexpr ImplementationOf<IViewSelection> kXMLViewSelectionImpl{49116};

inline constexpr ImplementationOf<IPrimaryCSB> kPrimaryLayoutDocumentCSBImpl{91140};
inline constexpr ImplementationOf<IPrimaryCSB> kPrimaryWorkspaceCSBImpl{91141};
inline constexpr ImplementationOf<IPrimaryCSB> kPrimaryNoteTextCSBImpl{91142};
inline constexpr ImplementationOf<IPrimaryCSB> kPrimaryGalleyDocumentCSBImpl{91143};
inline constexpr ImplementationOf<IPrimaryCSB> kPrimaryStoryEditorCSBImpl{91144};
inline constexpr ImplementationOf<IPrimaryCSB> kPrimaryXMLDocumentCSBImpl{91145};
