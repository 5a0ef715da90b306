#pragma once

#include "libs/scripting_ui/DisplayProperties.h"

namespace Velt {

/// The display manager of windows: a window starts hidden, and its show and hide are the window's own (a dialog's
/// show runs its modal loop and answers how it was closed).
class WindowDisplayProperties : public DisplayProperties {
public:
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
    void initDefaults(ElementBase& element) override;
};

} // namespace Velt
