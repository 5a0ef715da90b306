#pragma once

#include "hostlib/object_model/IZqUnknown.h"

class IResizeCornerHandOver;

/// The class of the window library's resize corner, which a window puts in the corner that the user drags.
inline constexpr auto kLmResizeCornerBoss = IdFromName<ClassID>("LmResizeCornerBoss");
/// Its widget, its node's id in the window, and the resource of its icon in the plug-in that has it.
inline constexpr WidgetID kResizeCornerWidget{91176};
inline constexpr char kResizeCornerNodeId[] = "ResizeCorner";
inline constexpr ResourceID kResizeCornerIcon{91174};
inline constexpr PluginID kResizeCornerPlugIn{91137};

/// A resize corner's hold on the application's hand-over, which it is given as it is set up; without one the corner
/// only shows itself. On the corner's boss.
class IResizeCornerReceiver : public IZqUnknown {
public:
    static constexpr ZqIID kIID{32770};

    virtual void SetHandOver(IResizeCornerHandOver* handOver) = 0;
    [[nodiscard]] virtual IResizeCornerHandOver* GetHandOver() const = 0;
};
