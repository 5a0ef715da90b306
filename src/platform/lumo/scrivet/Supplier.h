#pragma once

#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Errors.h"
#include "platform/lumo/scrivet/Paints.h"
#include "platform/lumo/scrivet/Path.h"

#include <memory>

/// Makes drawing objects that can be shared. Code that only draws may as well keep a `Path` or a `Pen` on the stack.
namespace lumoui::scrivet {

class RasterImage;

template <class Value>
class Counted final : public lumocore::utility::RefCountedObject, public Value {
public:
    explicit Counted(Value value)
        : Value(std::move(value))
    {
    }
};

using PathInterface = Counted<Path>;
using PenInterface = Counted<Pen>;
using BrushInterface = Counted<Brush>;
using LinearShaderInterface = Counted<LinearShader>;
using RadialShaderInterface = Counted<RadialShader>;

/// Holds a drawing object. Taking none throws the framework's null-pointer exception.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(const IntrusivePtr<T>& object)
        : mScPtr(&lumocore::config::Require(object.get()))
    {
    }

    T& operator*() const
    {
        ASSERT(mScPtr.get() != nullptr);
        return lumocore::config::Require(mScPtr.get());
    }
    T* operator->() const { return &**this; }

private:
    IntrusivePtr<T> mScPtr;
};

using PathP = Handle<PathInterface>;
using PenP = Handle<PenInterface>;
using BrushP = Handle<BrushInterface>;
using LinearShaderP = Handle<LinearShaderInterface>;
using RadialShaderP = Handle<RadialShaderInterface>;

class SupplierInterface {
public:
    [[nodiscard]] IntrusivePtr<PathInterface> NewPath() const;
    [[nodiscard]] IntrusivePtr<BrushInterface> NewBrush(ColorRGBA color) const;
    [[nodiscard]] IntrusivePtr<PenInterface> NewPen(ColorRGBA color, float width) const;
    /// None unless there are colours, and as many positions.
    [[nodiscard]] IntrusivePtr<LinearShaderInterface>
    NewLinearShader(PointF start, PointF end, std::vector<ColorRGBA> colors, std::vector<float> positions) const;
    [[nodiscard]] IntrusivePtr<RadialShaderInterface> NewRadialShader(PointF center, PointF edge, ColorRGBA innerColor,
                                                                      ColorRGBA outerColor) const;
    /// A copy of the pixels; none when there are none or too many.
    [[nodiscard]] IntrusivePtr<RasterImage> NewImage(const PixelView& source, float scale = 1) const;
};

[[nodiscard]] std::shared_ptr<SupplierInterface> NewOSSupplier();
/// The supplier that every context shares.
[[nodiscard]] const SupplierInterface* GetOSSupplier();

} // namespace lumoui::scrivet
