/*
 * Keeps one affine matrix, the identity until it is changed, and lends it by reference to
 * ScrivetSVGRenderer, which applies it to the surface or to a gradient's points. Set discards what
 * was there, while Rotate and Concat combine with it, so the order of the calls matters.
 */
#pragma once

#include "libs/svgterse/model/SVGRenderer.h"
#include "platform/lumo/core/Matrix.h"

namespace SVGTerse {

/// A transform as one of the drawing layer's matrices.
class ScrivetSVGTransform final : public Transform {
public:
    using Matrix3x3 = lumocore::geom::Matrix3x3;

    void Set(float a, float b, float c, float d, float tx, float ty) override
    {
        matrix_ = lumocore::geom::AffineMatrix(a, b, c, d, tx, ty);
    }
    // The angle comes in degrees and is turned into radians for the matrix: 90 becomes about
    // 1.571.
    void Rotate(float degrees) override { Prepend(lumocore::geom::RotationMatrix(degrees * kRadiansPerDegree)); }
    void Translate(float tx, float ty) override { Append(lumocore::geom::TranslationMatrix(tx, ty)); }
    void Scale(float sx, float sy) override { Append(lumocore::geom::ScalingMatrix(sx, sy)); }
    void Concat(float a, float b, float c, float d, float tx, float ty) override
    {
        Prepend(lumocore::geom::AffineMatrix(a, b, c, d, tx, ty));
    }

    [[nodiscard]] const Matrix3x3& Matrix() const { return matrix_; }

private:
    void Prepend(Matrix3x3 first) { matrix_ = lumocore::geom::ConcatMatrix3x3(first, matrix_); }
    void Append(const Matrix3x3& last) { lumocore::geom::ConcatMatrix3x3(matrix_, last); }

    Matrix3x3 matrix_ = lumocore::geom::kIdentityMatrix;
};

} // namespace SVGTerse
