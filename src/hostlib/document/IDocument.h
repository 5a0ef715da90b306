#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <string>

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

    /// What the cloud knows of a document that it keeps: the reference under which it keeps it, the document's GUID in
    /// the cloud, and whether the copy here and the cloud's both changed. Set as a cloud document opens or is saved to
    /// the cloud; none for a document of this machine only.
    struct CloudState {
        std::string reference;
        std::string guid;
        bool inConflict = false;

        bool operator==(const CloudState&) const = default;
    };
    [[nodiscard]] virtual CloudState GetCloudState() const { return {}; }
    virtual void SetCloudState(const CloudState& state) { (void)state; }
    [[nodiscard]] bool IsCloudDocument() const { return !GetCloudState().reference.empty(); }
    [[nodiscard]] std::string GetCloudReference() const { return GetCloudState().reference; }
    [[nodiscard]] bool IsInCloudConflict() const { return GetCloudState().inConflict; }
    void ClearCloudConflict()
    {
        CloudState state = GetCloudState();
        state.inConflict = false;
        SetCloudState(state);
    }
};
