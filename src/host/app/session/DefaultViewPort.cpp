// The session's default view port: pixels of its own, clipped to nothing, so that a context bound to it answers
// where things would land without marking any window.
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/graphics/IViewPort.h"
#include "hostlib/widgets/graphics/IViewPortHolder.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <array>
#include <cstdint>

namespace {

constexpr auto kDefaultViewPortBoss = IdFromName<ClassID>("DefaultViewPortBoss");

class DefaultViewPort final : public CZqUnknown<IViewPort> {
public:
    explicit DefaultViewPort(IZqUnknown* boss)
        : CZqUnknown(boss)
        , port_(lumoui::scrivet::PixelView{pixels_.data(), 1, 1, 1})
    {
        port_.ClipToRect({});
    }

    [[nodiscard]] lumoui::scrivet::Scrivet& GetPort() override { return port_; }

private:
    std::array<std::uint32_t, 1> pixels_{};
    lumoui::scrivet::Scrivet port_;
};

const BossClass kDefaultViewPortClass{kDefaultViewPortBoss, {Implementation<DefaultViewPort>()}};

class DefaultViewPortHolder final : public CZqUnknown<IViewPortHolder> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] InterfacePtr<IZqUnknown> QueryDefaultViewPort() override
    {
        if (!port_)
            port_ = InterfacePtr<IZqUnknown>(CreateObject<IViewPort>(kDefaultViewPortBoss).get());
        return port_;
    }

private:
    InterfacePtr<IZqUnknown> port_;
};

const AddIn kOnSession{kSessionBoss, {Implementation<DefaultViewPortHolder>()}};

} // namespace
