#pragma once

#include "hostlib/document/IPresentationCmdData.h"
#include "hostlib/object_model/Ids.h"

/// Announced on the window's subject, under `IDocumentPresentation`'s id, just before it closes.
inline constexpr auto kClosePresentationChange = IdFromName<ClassID>("ClosePresentationChange");
/// Closes the window named by its `ICloseWinCmdData`.
inline constexpr auto kCloseWinCmdBoss = IdFromName<ClassID>("CloseWinCmdBoss");
/// Brings the first window of the document in its item list to the front.
inline constexpr auto kSetFrontDocCmdBoss = IdFromName<ClassID>("SetFrontDocCmdBoss");
/// Announced on the document list's subject, under `IOpenDocumentList`'s id, by a front-document command that named
/// no document.
inline constexpr auto kFrontDocumentChange = IdFromName<ClassID>("FrontDocumentChange");
