#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/commands/IData.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <memory>

class AbstractOnCanvasOptionsHandler;

/// A utility: shows the options on the canvas after a paste or an import.
class IOnCanvasOptionsWidgetHelper : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91279};

    /// What brought the new content in.
    enum TriggerKind : uint32_t {
        kImportText = 0,
        kImportTextAsFrame = 1,
        kPasteText = 2,
        kPasteFrame = 3,
        kPasteTextFromTessary = 4,
        kPasteFrameFromTessary = 5,
    };

    /// The options for text that `items` brought in. `nudgeRect` is where the nudge belongs, in pasteboard points of
    /// the front view; it may be empty. `deferred` shows them once the caller's work is done, from the main loop.
    /// `pasteOptions` says whether pasting with or without formatting would differ.
    virtual void ShowOptionsForText(const UIDList& items, uint32_t trigger, const ZqRect& nudgeRect, bool deferred,
                                    bool pasteOptions) = 0;
    /// Takes the handler; it lives until its nudge has gone, or goes at once when nothing is to be shown.
    virtual void ShowOptions(std::unique_ptr<AbstractOnCanvasOptionsHandler> handler, bool deferred) = 0;
};

/// On the session: what brought in the content that options on the canvas were last made for (a
/// `IOnCanvasOptionsWidgetHelper::TriggerKind`).
class IOnCanvasOptionsTrigger : public IData<uint32_t> {
public:
    static constexpr ZqIID kIID{143443};
};
