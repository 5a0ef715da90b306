#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/document/SwatchColour.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// Adds a swatch of the colour in its `INewColourData` to the document of its item list. Undone, the swatch goes.
inline constexpr ClassID kNewColourCmdBoss{7941};

/// On the new-colour command: the colour to make a swatch of, and, once the command is done, the swatch it made.
class INewColourData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{7937};

    virtual void SetColour(const SwatchColour& colour) = 0;
    [[nodiscard]] virtual const SwatchColour& GetColour() const = 0;
    /// The swatch made; the invalid reference before the command runs, or when it failed.
    [[nodiscard]] virtual UIDRef GetNewSwatch() const = 0;
    virtual void SetNewSwatch(const UIDRef& swatch) = 0;
};
