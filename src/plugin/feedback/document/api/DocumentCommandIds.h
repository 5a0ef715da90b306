#pragma once

#include "hostlib/document/IPresentationCmdData.h"
#include "hostlib/object_model/Ids.h"

/// Announced on the window's subject, under `IDocumentPresentation`'s id, just before it closes.
inline constexpr auto kClosePresentationChange = IdFromName<ClassID>("ClosePresentationChange");
/// The signals of a window that the close-presentation command closes, sent through the document utilities: before it
/// closes, where a responder that cancels keeps it open when the command's option says so; once the command has let go
/// of it, as it is asked to go; and after, for the document with no presentation.
inline constexpr ServiceID kPresentationWillCloseSignal{91141};
inline constexpr ServiceID kPresentationClosingSignal{91142};
inline constexpr ServiceID kPresentationClosedSignal{91143};

/// Brings the first window of the document in its item list to the front.
inline constexpr auto kSetFrontDocCmdBoss = IdFromName<ClassID>("SetFrontDocCmdBoss");
/// Announced on the document list's subject, under `IOpenDocumentList`'s id, by a front-document command that named
/// no document.
inline constexpr auto kFrontDocumentChange = IdFromName<ClassID>("FrontDocumentChange");
