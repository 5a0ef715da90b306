/*
 * Holds the keys by which the data model reads and writes the bar's cells, so the strings matter
 * and not the constants' own names. Each constant is an inline const object, one instance shared
 * by all the files that include it, which lets the data model keep tables of pointers to them and
 * compare by value. A string changed here has to change in the sheet that defines the cell as
 * well.
 */
#pragma once

// The names of the application bar's cells and of the actions its controls raise.

#include "libs/property_model/values/AnyRegular.h"

namespace app_bar_cells {

using corvane::name_t;

inline const name_t kZoomLevel{"zoom_level"};
inline const name_t kEnableZoom{"enable_zoom"};
inline const name_t kLayoutMenu{"layout_menu"};
inline const name_t kShowRulers{"show_rulers"};
inline const name_t kShowGuides{"show_guides"};
inline const name_t kShowFrameEdges{"show_frameedges"};
inline const name_t kShowBaselineGrid{"show_baselinegrid"};
inline const name_t kShowSmartGuides{"show_smartguides"};
inline const name_t kShowHiddenCharacters{"show_hiddencharacters"};
inline const name_t kShowParagraphBreakMarks{"show_paragraphbreakmarks"};
inline const name_t kShowNotes{"show_notes"};
inline const name_t kShowTrackChanges{"show_trackchanges"};
inline const name_t kShowDepthRuler{"show_depthruler"};
// Normal, preview, bleed and slug are four separate booleans, not one value; the data model fills
// each from the checked state of its own host action.
inline const name_t kNormal{"normal"};
inline const name_t kPreview{"preview"};
inline const name_t kBleed{"bleed"};
inline const name_t kSlug{"slug"};
inline const name_t kEnableScreenMode{"enable_screen_mode"};
inline const name_t kFullScreen{"fullscreen"};
inline const name_t kEnableFullScreen{"enable_fullscreen"};
inline const name_t kEnableNUpLayout{"enable_nup_layout"};
inline const name_t kNUpLayout{"nup_layout"};
// The data model lists these six in this order and reaches them by index, so the cell for k
// windows sits at index k - 1.
inline const name_t kEnable1UpLayout{"enable_1_up_layout"};
inline const name_t kEnable2UpLayout{"enable_2_up_layout"};
inline const name_t kEnable3UpLayout{"enable_3_up_layout"};
inline const name_t kEnable4UpLayout{"enable_4_up_layout"};
inline const name_t kEnable5UpLayout{"enable_5_up_layout"};
inline const name_t kEnable6UpLayout{"enable_6_up_layout"};
inline const name_t kPublishDocumentState{"publish_document_state"};
inline const name_t kPublishDocumentVisible{"publish_document_visible"};
inline const name_t kAIAssistantVisible{"ai_assistant_visible"};
inline const name_t kAIAssistantShowBlueDot{"ai_assistant_show_blue_dot"};
inline const name_t kGpuIconVisible{"gpu_icon_visible"};
inline const name_t kGpuIconState{"gpu_icon_state"};
inline const name_t kVaultaVisible{"vaulta_visible"};
// From here on several strings follow other patterns than their constants, so search for the
// string when tracing a cell.
inline const name_t kTouchWorkspaceVisible{"tws_visible"};
inline const name_t kWhatsNewVisible{"WhatsNewButtonPanel_visible"};
inline const name_t kFeedbackVisible{"FeedbackButtonPanel_visible"};
inline const name_t kPresenceVisible{"PresenceButtonPanel_visible"};
inline const name_t kAccountAvatarVisible{"UAMAvatarPanel_visible"};
inline const name_t kLearnVisible{"learn_visible"};

} // namespace app_bar_cells
