#pragma once

class IControlSet;

/// The customize dialog of a kit: a row for each enabled control set, checked while it shows. OK gives the checked
/// ones to the kit, which is laid out again; it is refused while none is checked.
namespace CustomizeKitDialog {

void Open(IControlSet& kit);

} // namespace CustomizeKitDialog
