#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ITool.h"

/// The toolbox utilities: the rest of the system looks tools up and switches them here, over the application's tool
/// manager.
class ToolBoxUtilsImpl final : public CZqUnknown<IToolBoxUtils> {
public:
    /// The widget id of the toolbox panel.
    static constexpr WidgetID kToolBoxPanel{4353};

    using CZqUnknown::CZqUnknown;

    [[nodiscard]] InterfacePtr<ITool> QueryCurrentTool(ZqIID toolType) override;
    bool SetActiveToolAndNotify(ITool* tool, ClassID toolType) override;
    [[nodiscard]] InterfacePtr<ITool> QueryPreviousActiveTool(ClassID toolType) override;
    [[nodiscard]] InterfacePtr<ITool> QueryRememberedToolA() override;
    [[nodiscard]] InterfacePtr<ITool> QueryRememberedToolB() override;
    [[nodiscard]] InterfacePtr<ITool> QueryToolByClass(ClassID toolClass) override;
    [[nodiscard]] std::int32_t GetNumTools() override;
    [[nodiscard]] InterfacePtr<ITool> QueryNthTool(std::int32_t n) override;
    void EnableToolsForViewClass(std::int32_t viewClass) override;
    [[nodiscard]] bool IsToolEnabled(ITool* tool) override;

private:
    std::int32_t lastViewClass_ = 0;
};
