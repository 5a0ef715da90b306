#pragma once

#include "hostlib/widgets/views/LmIconSuiteView.h"

/// An icon view that is a button: a press released over it is a click, told to the widget's observers as turned on
/// (kTrueStateMessage on the IBooleanControlData protocol).
class LmIconSuiteButtonView : public LmIconSuiteView {
public:
    using LmIconSuiteView::LmIconSuiteView;

    /// Each sets the button up afresh.
    void Init(WidgetID widget, const ZqRect& frame, ResourceID resource) override;
    void ReadWrite(IZqStream& stream, ImplementationID implementation) override;

protected:
    bool HandleMouse(const lumoui::ui::MouseEvent& event) override;
};
