#pragma once

#include "hostlib/object_model/Ids.h"

#include <cstdint>

// The numbers of the floating context bar: its kinds, widget states, widgets, actions and command classes.

/// What the bar works on, as the selection side classifies it; the bar may settle it into another kind.
using ContextKind = std::uint32_t;

namespace ContextKinds {
inline constexpr ContextKind kNothing = 0;
inline constexpr ContextKind kNoLayoutView = 1;
inline constexpr ContextKind kNoSelection = 2;
inline constexpr ContextKind kGraphic = 4;
inline constexpr ContextKind kOtherSelection = 6;
inline constexpr ContextKind kGeneratedImage = 7;
inline constexpr ContextKind kGraphicUnsettled = 8;
inline constexpr ContextKind kGeneratedImageAlternate = 10;
inline constexpr ContextKind kTextFrame = 24;
inline constexpr ContextKind kText = 26;
inline constexpr ContextKind kTextUnsettled = 27;
inline constexpr ContextKind kTextEffect = 36;
inline constexpr ContextKind kGenExpand = 42;
inline constexpr ContextKind kGenFill = 43;
inline constexpr ContextKind kGenerateText = 45;
} // namespace ContextKinds

/// Which of a kind's widget lists the bar shows: 1 by default, 2 and 3 in the steps of a generation.
using WidgetState = std::uint32_t;
inline constexpr WidgetState kDefaultWidgetState = 1;

namespace ContextBarWidgets {
inline constexpr WidgetID kMainPanel{148993};
inline constexpr WidgetID kRibbon{149043};
inline constexpr WidgetID kGripper{148994};
inline constexpr WidgetID kOptions{149040};
inline constexpr WidgetID kTextFormatting{149030};
inline constexpr WidgetID kFontSize{26903};
inline constexpr WidgetID kFontNameMenu{26904};
inline constexpr WidgetID kFontStyleMenu{26905};
inline constexpr WidgetID kFontName{26919};
inline constexpr WidgetID kFontStyle{26920};
inline constexpr WidgetID kNoSelectionGroup{149038};
inline constexpr WidgetID kAssistantUnselected{149066};
/// The generated-text group, which offers one of its two children: the text-to-copy button or the way to the
/// generative panel.
inline constexpr WidgetID kVariationsGroup{149061};
inline constexpr WidgetID kTextToCopy{149062};
inline constexpr WidgetID kOpenGenerativePanel{149067};
inline constexpr WidgetID kAssistantSelected{149065};
inline constexpr WidgetID kEditOnline{149060};
inline constexpr WidgetID kAddFrame{149025};
inline constexpr WidgetID kTypeTool{149027};
inline constexpr WidgetID kDocumentSettings{149028};
inline constexpr WidgetID kAddPage{149029};
inline constexpr WidgetID kEmptyOptions{149026};
inline constexpr WidgetID kTextToImage{149006};
inline constexpr WidgetID kGenExpand{149018};
inline constexpr WidgetID kGenFill{149022};
inline constexpr WidgetID kBack{149007};
inline constexpr WidgetID kDone{149013};
inline constexpr WidgetID kImportFile{149009};
inline constexpr WidgetID kRelinkFile{149012};
inline constexpr WidgetID kAlign{149036};
inline constexpr WidgetID kStyles{149058};
} // namespace ContextBarWidgets

namespace ContextBarActions {
inline constexpr ActionID kOpenGenAIPanel{148992};
inline constexpr ActionID kGuidelines{148993};
inline constexpr ActionID kHide{148994};
inline constexpr ActionID kPin{148995};
inline constexpr ActionID kShowHide{148997};
inline constexpr ActionID kLikeVariation{148998};
inline constexpr ActionID kDislikeVariation{148999};
inline constexpr ActionID kReportVariation{149000};
inline constexpr ActionID kProperties{149009};
inline constexpr ActionID kTemplates{149010};
inline constexpr ActionID kTextFrameOptions{149011};
// The generative panel's entry points in other menus and in the Properties panel.
inline constexpr ActionID kGenAIPanelFromFileMenu{149003};
inline constexpr ActionID kGenAIPanelFromContextMenu{149006};
inline constexpr ActionID kGenAIPanelFromProperties{149007};
inline constexpr ActionID kGenFillFromProperties{149096};
inline constexpr ActionID kGenerateTextFromProperties{149100};
inline constexpr ActionID kGenerateTextFromContextMenu{149101};
inline constexpr ActionID kGenerateTextFromTypeMenu{149102};
// The AI assistant's: from the File menu, the Help menu and two quick actions.
inline constexpr ActionID kAssistantFromFileMenu{149104};
inline constexpr ActionID kAssistantFromHelpMenu{149105};
inline constexpr ActionID kAssistantQuickAction{149106};
inline constexpr ActionID kAssistantQuickActionAlternate{149107};
inline constexpr ActionID kEditOnline{149098};
} // namespace ContextBarActions

/// The menu that the bar's options drop-down shows.
inline constexpr char kContextBarOptionsMenu[] = "Hud_Optn_Type_Menu";

namespace ContextBarCommands {
inline constexpr ClassID kSetIsVisible{91391};
inline constexpr ClassID kSetIsPinned{137217};
inline constexpr ClassID kSetPosition{137218};
} // namespace ContextBarCommands

/// The bar's window boss, made with its view resource 7021.
inline constexpr auto kContextBarWindowBoss = IdFromName<ClassID>("ContextBarHUDPanelWindowBoss");
inline constexpr ResourceID kContextBarWindowResource{7021};

/// The session value that turns the generative features off for the session.
inline constexpr std::int32_t kGenAIOffSessionKey = 56;
