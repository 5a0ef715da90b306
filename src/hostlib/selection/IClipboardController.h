#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/selection/IHandlerPasteFlag.h"

#include <string>

class IDataBase;

/// On the session: the application's own clipboard. It holds the page items last copied as a scrap of its own
/// format, and puts their text on the desktop's clipboard beside it. A scrap that it cannot read is refused.
class IClipboardController : public IZqUnknown {
public:
    static constexpr ZqIID kIID{29972};

    /// Whether it can be used at all: false once the application has let the clipboard go.
    [[nodiscard]] virtual bool IsValid() const = 0;
    /// Set while a cut runs, so that what is cut is taken as copied rather than as cleared.
    virtual void SetCutting(bool cutting) = 0;
    [[nodiscard]] virtual bool IsCutting() const = 0;

    /// Whether it holds a scrap that it can paste.
    [[nodiscard]] virtual bool HasScrap() const = 0;
    /// Whether another program put data on the desktop's clipboard since the scrap was taken, which a paste must
    /// take in first.
    [[nodiscard]] virtual bool NeedsInternalize() const = 0;
    /// Told that the desktop's clipboard changed (`changed`) or not: a scrap that was taken in from another program is
    /// then taken in afresh at the next paste, formatting and all, even where the text reads as it did. Items copied
    /// here stay the scrap. A controller that takes nothing in from other programs has nothing to do.
    virtual void ClipboardChanged(bool changed) { (void)changed; }
    /// Gets the scrap ready for a paste: takes in what another program put on the desktop's clipboard as the new
    /// scrap. kFailure when there is then no whole scrap to paste; a paste stops there and changes nothing.
    virtual ErrorCode PrepareToPaste() = 0;
    /// The handler of what a paste brings in, which holds the paste's form; null where there is none.
    [[nodiscard]] virtual InterfacePtr<IHandlerPasteFlag> QueryActiveHandler() { return {}; }
    /// Takes the items of one document as the new scrap.
    virtual ErrorCode CopyItems(const UIDList& items) = 0;
    /// Adds a copy of the scrap's items to the document, in front, and answers them in `pasted`; with a view (the boss
    /// of one), they become its selection, and the paste's form may set them where it shows them. A scrap that is not
    /// whole changes nothing and fails.
    virtual ErrorCode PasteInto(IDataBase* dataBase, const IZqUnknown* view, UIDList& pasted) = 0;
    /// As PasteInto, where text from another program keeps the formatting it came with only when `keepFormatting`.
    virtual ErrorCode PasteIntoWithFormatting(IDataBase* dataBase, const IZqUnknown* view, UIDList& pasted,
                                              bool keepFormatting)
    {
        (void)keepFormatting;
        return PasteInto(dataBase, view, pasted);
    }
    /// Whether a paste would bring in text from another program that came with its formatting, so that pasting it
    /// with or without that formatting differs.
    [[nodiscard]] virtual bool HasFormattedText() const { return false; }

    /// The scrap as it is kept, for those that move it elsewhere.
    [[nodiscard]] virtual std::string GetScrap() const = 0;
    virtual void SetScrap(std::string scrap) = 0;

    /// What a paste would bring in, in a word for the usage log; empty when there is nothing to paste.
    [[nodiscard]] virtual ZqString GetClipboardDescription() const = 0;
};
