#pragma once

#include "hostlib/object_model/Ids.h"

/// The host's tip-registration service: the bosses that provide it are the ones whose tips the host registers.
inline constexpr ServiceID kTipRegisterService{25601};
/// The plug-in's provider of that service.
inline constexpr auto kTipRegisterProviderBoss = IdFromName<ClassID>("TipRegisterProviderBoss");
