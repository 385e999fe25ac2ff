// Sizes in the design are twips; 15 twips make one pixel at 96 dpi.
#pragma once

inline constexpr int twipsPerPixel = 15;

[[nodiscard]] constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel
                      : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}
[[nodiscard]] constexpr int pixelsToTwips(int pixels) { return pixels * twipsPerPixel; }
