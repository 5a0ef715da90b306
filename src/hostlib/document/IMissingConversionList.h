#pragma once

#include "hostlib/document/IPlugInReferences.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <vector>

/// On the session: the conversions that the document being opened needs and that no plug-in of the program makes,
/// while the program says so.
class IMissingConversionList : public IZqUnknown {
public:
    static constexpr ZqIID kIID{353};

    [[nodiscard]] virtual const std::vector<ConversionReference>& GetConversions() const = 0;
    /// Adds a conversion by a provider that is not listed yet.
    virtual void AddConversion(ConversionReference conversion) = 0;
    virtual void Clear() = 0;
};
