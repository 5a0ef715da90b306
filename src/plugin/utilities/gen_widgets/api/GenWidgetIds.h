#pragma once

#include "hostlib/object_model/Ids.h"

// The generative widgets that the context bar places: each is a widget boss that its view names by class, so that
// the bar builds it from the view and the boss brings its own drawing and event handling.

/// The icon that opens the sample effects. Its boss must carry the bar's `IGraphicEffectsData`.
inline constexpr ResourceID kSampleEffectsIconView{2700};
/// The button that stands for the generative text effects.
inline constexpr ResourceID kTextGenEffectButtonView{2710};
/// The text-to-copy split button: its default action on the left, its options behind the chevron.
inline constexpr ResourceID kTextToCopyDropdownView{2720};
/// The progress dialog of a generative request, with a tip. Whoever opens it puts the request's kind in its string
/// value first ("generateImage", "generateExpand", "generateEffect", "generateText" or a text request's name).
inline constexpr ResourceID kGenAIProgressDialogView{2750};

inline constexpr auto kSampleEffectsWidgetBoss = IdFromName<ClassID>("SampleEffectsWidgetBoss");
inline constexpr auto kTextGenEffectButtonBoss = IdFromName<ClassID>("TextGenEffectButtonBoss");
inline constexpr auto kTextToCopyDropdownBoss = IdFromName<ClassID>("TextToCopyDropdownBoss");
inline constexpr auto kGenAIProgressBarDialogBoss = IdFromName<ClassID>("GenAIProgressBarDialogBoss");

// The bar's own widgets, which the sample-effects popup fills in.
/// The prompt box: its text through `ITextControlData`.
inline constexpr WidgetID kPromptTextWidget{148996};
/// The prompt's submit button, which the bar enables only while the prompt holds text.
inline constexpr WidgetID kPromptSubmitWidget{148997};

/// The tip of the progress dialog.
inline constexpr WidgetID kGenAITipWidget{149015};
