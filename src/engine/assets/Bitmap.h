#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

/// Alpha is not multiplied in. The order is that of the screen's own memory.
struct Pixel {
    std::uint8_t B = 0;
    std::uint8_t G = 0;
    std::uint8_t R = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels, from its top left corner.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// Empty where they do not overlap.
constexpr PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int x = a.X > b.X ? a.X : b.X;
    const int y = a.Y > b.Y ? a.Y : b.Y;
    const int right = a.X + a.Width < b.X + b.Width ? a.X + a.Width : b.X + b.Width;
    const int bottom = a.Y + a.Height < b.Y + b.Height ? a.Y + a.Height : b.Y + b.Height;
    return {x, y, right - x, bottom - y};
}

/// A rectangle of a picture that something else owns, from its top left corner.
struct PixelView {
    const Pixel* First = nullptr; ///< Null when there is nothing to see.
    int Width = 0;
    int Height = 0;
    int Stride = 0; ///< Pixels from the start of a row to the start of the next.

    bool IsEmpty() const { return First == nullptr; }
    const Pixel* Row(int y) const { return First + static_cast<ptrdiff_t>(y) * Stride; }
    const Pixel& At(int x, int y) const { return Row(y)[x]; }
};

/// A picture in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

    /// Both throw with the file's path.
    static Bitmap LoadPng(const std::string& path);
    void SavePng(const std::string& path) const;

    Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
    /// Empty when the picture is, or when the area does not lie within it.
    PixelView View(const PixelRect& area) const;

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;
};

} // namespace vantrel
