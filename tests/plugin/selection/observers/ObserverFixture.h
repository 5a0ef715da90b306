#pragma once

#include "hostlib/database/DBUtils.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ICSBSelection.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/clock/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A layout view's abstract selection with one concrete selection of frames, and the default selection of a
// document, as the host gives them. Two suites of the default selection have extensions that turn changes on their
// protocols into attribute changes.

inline constexpr ZqIID kLowSuite{0x7010};
inline constexpr ZqIID kHighSuite{0x7020};
/// A suite of the abstract selection, enabled by nothing that is selected, whose extension hears the concrete
/// selections' messages for it.
inline constexpr ZqIID kAbstractSuite{0x7030};
/// The protocols on which the default selection's changes concern the two suites: the low one hears the first two,
/// the high one the last two.
inline constexpr ZqIID kFillProtocol{0x7101};
inline constexpr ZqIID kStrokeProtocol{0x7102};
inline constexpr ZqIID kTextProtocol{0x7103};

/// What the abstract selection's own observers heard on the selection protocol.
struct HeardMessage {
    ClassID change;
    const void* message;
    int type;
    std::vector<ZqIID> suites;
};

/// A concrete selection that tells the abstract selection through its subject, as the view's own selections do:
/// a change at once, and the forward of it once the user pauses.
class TestCSB : public CZqUnknown<ICSBSelection> {
public:
    using CZqUnknown::CZqUnknown;

    void Shutdown() override { }
    bool NotifyPending(const IdleInterruption*) override
    {
        Send(InternalSelectionMessage::Type::kForward);
        return true;
    }
    void SelectAll(const IZqUnknown*) override { }
    void AfterUndoRedo() override { }
    void RequestNotification(int32_t) override { AskToNotifyAtIdle(*this); }

protected:
    /// Tells that the selection changed and, unless it is empty now, that it wants the pause's notification.
    void Changed(bool asksNotify)
    {
        Send(InternalSelectionMessage::Type::kSelectionChanged);
        if (asksNotify)
            Send(InternalSelectionMessage::Type::kNeedsNotify);
    }

private:
    void Send(InternalSelectionMessage::Type type)
    {
        SelectionMessage carried(SelectionMessage::Type::kSelectionChanged);
        InternalSelectionMessage message(type, kInvalidIID, &carried, GetClass(this));
        BroadcastChange(this, GetClass(this), kInternalSelectionProtocol, &message);
    }
};

class ObserverTest : public testing::Test {
protected:
    ObserverTest();
    ~ObserverTest() override;

    /// The frames' selection changes, and they tell it as a concrete selection does.
    void SelectFrames(bool selected, UIDList items = {});
    /// A change on the default selection's subject, as a command that changes the defaults makes.
    void ChangeDefaults(ZqIID protocol);
    void RunIdle(std::chrono::milliseconds after);
    [[nodiscard]] IZqUnknown* FramesCSB() const;
    [[nodiscard]] IZqUnknown* DefaultCSB() const;
    /// The calls that the extensions' suites had.
    [[nodiscard]] static std::vector<std::string>& Calls();

    display::VirtualTime time_;
    ExecutionContext context_;
    std::shared_ptr<IDataBase> document_ = DBUtils::CreateDataBase({"TEST"});
    InterfacePtr<ISelectionManager> manager_;
    std::vector<HeardMessage> heard_;
    InterfacePtr<IObserver> listener_;
};
