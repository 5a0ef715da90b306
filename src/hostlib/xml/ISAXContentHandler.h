#pragma once

#include "hostlib/object_model/IZqUnknown.h"

class SAXContentHandler;

/// On an object that keeps elements of its own inside a file that another reader parses, such as a panel's settings
/// inside the element of its palette: the enclosing reader passes it the elements that lie within its own.
class ISAXContentHandler : public IZqUnknown {
public:
    static constexpr ZqIID kIID{97282};

    /// The handler that is told of the elements that follow, up to the end of the enclosing element; the object keeps
    /// it. Null when the object reads nothing now.
    [[nodiscard]] virtual SAXContentHandler* Register() = 0;
};
