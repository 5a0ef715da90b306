#pragma once

#include "libs/svgterse/model/SVGRenderer.h"

#include <set>

// The tree that a document is parsed into.

namespace SVGTerse {

using ClassNames = std::set<std::string>;

enum class ElementType { kImage, kGraphic, kGroup, kReference };

struct Element {
    virtual ~Element() = default;
    [[nodiscard]] virtual ElementType Type() const = 0;

    GraphicStyle graphicStyle;
    /// What a style sheet that is lent for one render selects by.
    ClassNames classNames;
};

struct Image final : Element {
    ElementType Type() const override { return ElementType::kImage; }

    std::shared_ptr<ImageData> imageData;
    RectF clipArea;
    RectF fillArea;
};

struct Graphic final : Element {
    ElementType Type() const override { return ElementType::kGraphic; }

    FillStyle fillStyle;
    StrokeStyle strokeStyle;
    std::shared_ptr<Path> path;
};

struct Group final : Element {
    ElementType Type() const override { return ElementType::kGroup; }

    std::vector<std::shared_ptr<Element>> children;
};

/// A `use`. Its target is looked up at each render, and is drawn with its own styles.
struct Reference final : Element {
    ElementType Type() const override { return ElementType::kReference; }

    FillStyle fillStyle;
    StrokeStyle strokeStyle;
    std::string href;
};

} // namespace SVGTerse
