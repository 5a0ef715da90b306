#pragma once

#include "hostlib/object_model/Registration.h"
#include "hostlib/selection/IContextMenuSuite.h"
#include "hostlib/selection/IDragDropSourceSuite.h"
#include "hostlib/selection/IReferencePointSuite.h"
#include "hostlib/selection/IScrapSuite.h"
#include "hostlib/selection/ISelectionBoxHandleShapeSuite.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionHighlighter.h"
#include "hostlib/selection/ISelectionSnapshotSuite.h"
#include "hostlib/selection/IStepAndRepeatSuite.h"
#include "hostlib/selection/ITabPanelSuite.h"
#include "hostlib/selection/IToolChangeSuite.h"
#include "hostlib/selection/IZOrderSelectionSuite.h"
#include "plugin/selection/extensions/api/ISelectionExtension.h"

// The abstract selection's suites, and those of the default concrete selection, by their implementation ids.

inline constexpr ImplementationOf<IScrapSuite> kScrapSuiteASBImpl{67426};
inline constexpr ImplementationOf<IScrapSuite> kScrapSuiteDefaultCSBImpl{67425};
inline constexpr ImplementationOf<IReferencePointSuite> kReferencePointSuiteASBImpl{67374};
inline constexpr ImplementationOf<IContextMenuSuite> kContextMenuSuiteASBImpl{67435};
inline constexpr ImplementationOf<IContextMenuSuite> kContextMenuSuiteDefaultCSBImpl{67434};
inline constexpr ImplementationOf<IDragDropSourceSuite> kDragDropSourceSuiteASBImpl{67465};
inline constexpr ImplementationOf<ISelectionDataSuitePrivate> kSelectionDataSuiteASBImpl{67433};
inline constexpr ImplementationOf<ISelectionBoxHandleShapeSuite> kSelectionBoxHandleShapeSuiteASBImpl{67377};
inline constexpr ImplementationOf<IStepAndRepeatSuite> kStepAndRepeatSuiteASBImpl{67462};
inline constexpr ImplementationOf<IZOrderSelectionSuite> kZOrderSelectionSuiteASBImpl{67444};
inline constexpr ImplementationOf<ISelectionSnapshotSuite> kSelectionSnapshotSuiteASBImpl{67369};
inline constexpr ImplementationOf<ISelectionHighlighter> kSelectionHighlighterASBImpl{67362};
inline constexpr ImplementationOf<ISelectionExtension> kSelectionHighlighterExtensionImpl{67453};
inline constexpr ImplementationOf<IToolChangeSuite> kToolChangeSuiteASBImpl{67443};
inline constexpr ImplementationOf<IToolChangeSuite> kToolChangeSuiteDefaultCSBImpl{67448};
inline constexpr ImplementationOf<ITabPanelSuite> kTabPanelSuiteIntegratorImpl{51753};

/// What a right click over an empty selection opens.
inline constexpr char kDefaultContextMenu[] = "RtMouseDefault";
