#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// On the utilities boss: the host's side of the generative features, told what the context bar offers and does and
/// what the user selects, so that it can follow how they are used.
class IGenerativeFeatureUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{143449};

    /// The context bar was hidden, by the user or because it had nothing to offer.
    virtual void NoteContextBarHidden() = 0;
    /// The context bar offered a generative effect for the selection.
    virtual void NoteEffectOffered() = 0;
    /// The selection became one the generative features may work on: a caret in text, or one picture frame.
    virtual void NoteSelectionTakesGeneration() = 0;
    /// A text request goes to the generative panel.
    virtual void NoteTextRequest() { }
    /// The text of a request that a generative panel is about to make, as the panel hands it on.
    virtual void NoteRequestText(const std::string& /*text*/) { }
    /// The generative panel switches the host action that it drives on or off.
    virtual void SetPanelActionSwitch(bool /*on*/) { }
};
