/*
 * Gathers the constants of the asset panel's code: the event types that the handlers match or
 * send, the keys of the import and progress texts, and the ids under which its implementations are
 * registered.
 */
#pragma once

#include "hostlib/extensions/IZekVeskExtension.h"
#include "hostlib/object_model/Registration.h"

#include <string_view>

// The asset panel's names, as it and the host speak them.
namespace vesk {

// This id and kRelinkModeEvent reuse the host's own constants, so the two sides cannot drift
// apart.
inline constexpr std::string_view kPluginId = kVeskPluginId;
inline constexpr std::string_view kReadyEvent = "com.corvane.vesk.ready";
inline constexpr std::string_view kPlaceEvent = "com.corvane.vesk.place";
inline constexpr std::string_view kEmbedEvent = "com.corvane.vesk.embed";
inline constexpr std::string_view kRelinkEvent = "com.corvane.vesk.relink";
inline constexpr std::string_view kRelinkModeEvent = kVeskRelinkModeEvent;
inline constexpr std::string_view kHostApplicationCode = "TYPX";
inline constexpr std::string_view kImportSource = "com.corvane.vesk";
inline constexpr char16_t kAssetScheme[] = u"qxms";

inline constexpr char kImportSequenceName[] = "Import";
inline constexpr char kProgressTitleKey[] = "kImportingVeskAsset";
// Once translated, this text takes the asset's file name as its parameter.
inline constexpr char kProgressMessageKey[] = "kImportingFileName";

/// The only relink mode kind that is told to the panel.
inline constexpr int32_t kRelinkModeKind = 1;

} // namespace vesk

inline constexpr ImplementationOf<IZekVeskExtensionContext> kZekVeskExtensionContextImpl{137450};
inline constexpr ImplementationOf<IZekVeskExtensionEventsWrapper> kZekVeskExtensionEventsWrapperImpl{137451};
inline constexpr ImplementationOf<IZekVeskExtensionImportHelper> kZekVeskExtensionImportHelperImpl{137452};
