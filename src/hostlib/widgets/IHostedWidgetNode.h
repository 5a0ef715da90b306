#pragma once

#include "hostlib/base/Lifetime.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "platform/lumo/ui/UI_Node.h"

/// Gives the framework node behind a widget: what draws it and takes its input.
class IHostedWidgetNode : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3329};

    virtual void SetNode(lumoui::IntrusivePtr<lumoui::ui::UI_Node> node) = 0;
    [[nodiscard]] virtual lumoui::ui::UI_Node* GetNode() const = 0;

    /// The node as the control it is; null when it is another kind.
    /// While muted, the node's own callbacks tell no observer: a program's change is announced by the program.
    virtual void SetMuted(bool muted) = 0;
    [[nodiscard]] virtual bool IsMuted() const = 0;

    /// Lets the node's callbacks, which the node may outlive, tell whether the widget still exists.
    [[nodiscard]] Lifetime::Watcher WatchLifetime() const { return lifetime_.Watch(); }

    template <class Control>
    [[nodiscard]] Control* GetControl() const
    {
        return dynamic_cast<Control*>(GetNode());
    }

private:
    Lifetime lifetime_;
};

/// Mutes a widget's own notifications for a scope.
class MutedWidget {
public:
    explicit MutedWidget(IHostedWidgetNode& widget)
        : widget_(widget)
        , wasMuted_(widget.IsMuted())
    {
        widget_.SetMuted(true);
    }
    ~MutedWidget() { widget_.SetMuted(wasMuted_); }
    MutedWidget(const MutedWidget&) = delete;
    MutedWidget& operator=(const MutedWidget&) = delete;

private:
    IHostedWidgetNode& widget_;
    bool wasMuted_;
};
