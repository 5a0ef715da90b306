/*
 * Paints a landscape with Cairo and hands it back as PNG bytes in a string. Draw hashes the prompt
 * together with the variation, and the painters read their shapes and brightness from numbered
 * slots of that hash through Fraction. The order of painting matters: the sky covers the whole
 * surface, the sun lies on it, and the hills hide what is behind them. No state is kept between
 * calls.
 */
#include "host/services/GeneratedPictures.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace GeneratedPictures {

namespace {

constexpr int32_t kSmallest = 8;
constexpr int32_t kLargest = 2048;
constexpr int kHills = 3;

struct Rgb {
    double red, green, blue;
};

/// FNV-1a: the prompt's words decide the picture, not the machine it runs on.
uint64_t Hash(std::string_view text, int32_t variation)
{
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended where char is
    // signed, which would give another hash there. The variation goes in as one more round after
    // the text, with a constant added so that variation 0 stirs the hash too.
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    hash ^= static_cast<uint64_t>(variation) + 0x9e3779b97f4a7c15ull;
    hash *= 1099511628211ull;
    return hash;
}

/// A number from 0 to 1 out of the hash's bits at `slot`.
double Fraction(uint64_t hash, int slot)
{
    // The shift is at most 56, at slot 8, so it stays below the 64 bits of the hash. Both 0 and 1
    // can come out, since the remainder runs from 0 to 10006.
    const uint64_t mixed = (hash >> (slot * 7 % 57)) ^ (hash * (2 * uint64_t(slot) + 1));
    return double(mixed % 10007) / 10006.0;
}

// A hue above 1 wraps round. Hue 1.25, saturation 0.5 and value 0.8 give sector 1 with chroma 0.4,
// x 0.2 and m 0.4, so the colour is 0.6, 0.8, 0.4.
Rgb FromHsv(double hue, double saturation, double value)
{
    hue = std::fmod(hue, 1.0) * 6;
    const double chroma = value * saturation;
    const double x = chroma * (1 - std::abs(std::fmod(hue, 2.0) - 1));
    const double m = value - chroma;
    const std::array<Rgb, 6> sectors{
        {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x}, {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}}};
    const Rgb& rgb = sectors[std::min(5, int(hue))];
    return {rgb.red + m, rgb.green + m, rgb.blue + m};
}

void SetColor(cairo_pattern_t* pattern, double offset, const Rgb& rgb)
{
    cairo_pattern_add_color_stop_rgb(pattern, offset, rgb.red, rgb.green, rgb.blue);
}

void DrawSky(cairo_t* cairo, double height, double hue, uint64_t hash)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
    SetColor(sky, 0, FromHsv(hue + 0.55, 0.55, 0.35 + 0.3 * Fraction(hash, 1)));
    SetColor(sky, 0.7, FromHsv(hue + 0.05, 0.45, 0.95));
    cairo_set_source(cairo, sky);
    cairo_paint(cairo);
    cairo_pattern_destroy(sky);
}

// The glow fades from 0.6 to 3 times the radius and is fully transparent beyond, so painting the
// whole surface with it leaves the far sky as it was. The solid disc goes on top.
void DrawSun(cairo_t* cairo, double width, double height, double hue, uint64_t hash)
{
    const double x = width * (0.2 + 0.6 * Fraction(hash, 2));
    const double y = height * (0.2 + 0.3 * Fraction(hash, 3));
    const double radius = std::min(width, height) * (0.08 + 0.08 * Fraction(hash, 4));
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, radius * 0.6, x, y, radius * 3);
    const Rgb light = FromHsv(hue + 0.1, 0.35, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0, light.red, light.green, light.blue, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 1, light.red, light.green, light.blue, 0);
    cairo_set_source(cairo, glow);
    cairo_paint(cairo);
    cairo_pattern_destroy(glow);
    cairo_set_source_rgb(cairo, light.red, light.green, light.blue);
    cairo_arc(cairo, x, y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cairo);
}

/// Ridges one behind the other, darker and nearer towards the bottom.
void DrawHills(cairo_t* cairo, double width, double height, double hue, uint64_t hash)
{
    // The bases lie at 0.55, 0.68 and 0.81 of the height. The slots starting at 5, 9 and 13 leave
    // room for four hills: a fifth would share slot 9 and bring the colour's value down to -0.08.
    for (int hill = 0; hill < kHills; ++hill) {
        const double base = height * (0.55 + 0.13 * hill);
        const double amplitude = height * (0.05 + 0.08 * Fraction(hash, 5 + hill));
        const double waves = 1 + 3 * Fraction(hash, 9 + hill);
        const double phase = 2 * std::numbers::pi * Fraction(hash, 13 + hill);
        // The outline starts and ends on the bottom edge, so that the fill covers everything below
        // the ridge.
        cairo_move_to(cairo, 0, height);
        for (int step = 0; step <= 64; ++step) {
            const double x = width * step / 64;
            const double angle = phase + waves * 2 * std::numbers::pi * step / 64;
            cairo_line_to(cairo, x, base - amplitude * (std::sin(angle) + 0.4 * std::sin(2.3 * angle)));
        }
        cairo_line_to(cairo, width, height);
        cairo_close_path(cairo);
        const Rgb rgb = FromHsv(hue + 0.3 + 0.05 * hill, 0.5, 0.6 - 0.17 * hill);
        cairo_set_source_rgb(cairo, rgb.red, rgb.green, rgb.blue);
        cairo_fill(cairo);
    }
}

// Cairo hands over the PNG in pieces, so each one is added to the string behind `closure`.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string Draw(std::string_view prompt, int32_t variation, int32_t width, int32_t height)
{
    // A size out of range is changed, not refused: 0 by 5000 becomes 8 by 2048.
    width = std::clamp(width, kSmallest, kLargest);
    height = std::clamp(height, kSmallest, kLargest);
    const uint64_t hash = Hash(prompt, variation);
    const double hue = Fraction(Hash(prompt, 0), 0) + 0.12 * variation;

    // Cairo answers a surface in an error state rather than null, and drawing on it does nothing,
    // so one check of the status after the painting is enough.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cairo = cairo_create(surface);
    DrawSky(cairo, height, hue, hash);
    DrawSun(cairo, width, height, hue, hash);
    DrawHills(cairo, width, height, hue, hash);
    cairo_destroy(cairo);
    std::string png;
    // A failure part of the way through may leave bytes behind; clearing them means that the
    // caller gets a whole picture or an empty string.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS
        || cairo_surface_write_to_png_stream(surface, Append, &png) != CAIRO_STATUS_SUCCESS)
        png.clear();
    cairo_surface_destroy(surface);
    return png;
}

} // namespace GeneratedPictures
