#pragma once

#include "hostlib/object_model/ZqControllingUnknown.h"

/// The boss of every abstract selection. It hands out an interface only while the selection manager says that it is
/// enabled, so that a client holds a suite only when something selected carries it. The boss's identity, its
/// controlling unknown and its change tracker always answer.
class SelBossControllingUnknown final : public ZqControllingUnknown {
public:
    using ZqControllingUnknown::ZqControllingUnknown;

    [[nodiscard]] IZqUnknown* QueryInterface(ZqIID iid) const override;

    static IControllingUnknown* Create(ClassID bossClass);
};
