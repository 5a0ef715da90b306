#pragma once

#include "hostlib/widgets/LmIconSuiteView.h"

/// An icon view that is a button: a press released over it is a click, told to the widget's observers as turned on
/// (kTrueStateMessage on the IBooleanControlData protocol).
class LmIconSuiteButtonView : public LmIconSuiteView {
public:
    using LmIconSuiteView::LmIconSuiteView;

protected:
    bool HandleMouse(const lumoui::ui::MouseEvent& event) override;
};
