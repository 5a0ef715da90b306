#pragma once

#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/scrivet/TextLayout.h"

/// A line of text at a size of its own, in the interface's text colour: the labels that the generative popups place
/// at fixed points.
[[nodiscard]] lumoui::IntrusivePtr<lumoui::controls::Label>
MakeStaticText(std::u16string text, float fontSize,
               lumoui::scrivet::TextAlignment alignment = lumoui::scrivet::TextAlignment::kLeft);
