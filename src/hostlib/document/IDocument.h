#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// A document: the root boss of its database. Its undo history is its database's, so the document is also the target
/// that Edit > Undo works on while it is in front.
class IDocument : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3586};

    /// The file's name without its folder, or "Untitled-N" until the document is first saved.
    [[nodiscard]] virtual ZqString GetName() const = 0;
    virtual void SetName(const ZqString& name) = 0;
    /// True while there are changes that no save holds.
    [[nodiscard]] virtual bool IsModified() const = 0;
};
