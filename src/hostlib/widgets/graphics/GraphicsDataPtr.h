#pragma once

#include "hostlib/widgets/graphics/IGraphicsContext.h"

/// What a drawer or a hit test is handed: a graphics context with its view and port at hand.
class GraphicsData {
public:
    explicit GraphicsData(IGraphicsContext& context)
        : context_(context)
    {
    }

    [[nodiscard]] IGraphicsContext& GetContext() const { return context_; }
    [[nodiscard]] IControlView* GetView() const { return context_.GetView(); }
    [[nodiscard]] lumoui::scrivet::Scrivet* GetPort() const { return context_.GetPort(); }

private:
    IGraphicsContext& context_;
};

/// The graphics data of a context, for as long as the scope that asks with it.
class [[nodiscard]] GraphicsDataPtr {
public:
    explicit GraphicsDataPtr(IGraphicsContext& context)
        : data_(context)
    {
    }
    GraphicsDataPtr(const GraphicsDataPtr&) = delete;
    GraphicsDataPtr& operator=(const GraphicsDataPtr&) = delete;

    [[nodiscard]] const GraphicsData& operator*() const { return data_; }
    [[nodiscard]] const GraphicsData* operator->() const { return &data_; }

private:
    GraphicsData data_;
};
