#pragma once

#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "plugin/context_bar/hud/api/ContextBarHUDHelperDecls.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"

#include <cstdint>
#include <string>

/// The kind of context that the session's active context holds, or nothing without one.
inline ContextKind CurrentContextKind()
{
    const auto context = FromSession<IContextBarActiveContext>();
    return context ? ContextKind(context->GetContextKind()) : ContextKinds::kNothing;
}

inline void SetCurrentContextKind(ContextKind kind)
{
    if (const auto context = FromSession<IContextBarActiveContext>())
        context->SetContextKind(static_cast<std::int32_t>(kind));
}

/// The feature that usage events name for a kind that names none of its own.
inline constexpr char kDefaultKindFeature[] = "Text To Image";

/// The generative feature that the kind stands for in usage events.
inline std::string KindFeatureName(ContextKind kind)
{
    const auto found = kContextBarHUDKindFeatureNameMap.find(kind);
    return found != kContextBarHUDKindFeatureNameMap.end() ? found->second : kDefaultKindFeature;
}
