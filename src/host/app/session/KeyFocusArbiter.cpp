#include "host/app/session/KeyFocusArbiter.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/window/IKeyFocusArbiter.h"
#include "platform/windows/window/Windows.h"

void KeyFocusSuspension::Suspend()
{
    if (depth_++ == 0)
        focus_ = ::GetFocus();
}

void KeyFocusSuspension::Resume()
{
    if (depth_ == 0 || --depth_ > 0)
        return;
    // A dialog that closed may have left the focus with a window that has gone, or with none.
    if (focus_ && ::IsWindow(focus_) && ::GetFocus() != focus_)
        ::SetFocus(focus_);
    focus_ = nullptr;
}

namespace {

class HostKeyFocusArbiter final : public CZqUnknown<IKeyFocusArbiter> {
public:
    using CZqUnknown::CZqUnknown;

    void SuspendKeyFocus(bool suspend) override
    {
        if (suspend) {
            const bool first = !suspension_.IsSuspended();
            suspension_.Suspend();
            if (first)
                BroadcastChange(this, kKeyFocusSuspendedChange, IHostApplication::kIID);
        } else
            suspension_.Resume();
    }
    [[nodiscard]] bool IsKeyFocusSuspended() const override { return suspension_.IsSuspended(); }

private:
    KeyFocusSuspension suspension_;
};

const AddIn kOnApplication{kApplicationBoss, {Implementation<HostKeyFocusArbiter>()}};

} // namespace
