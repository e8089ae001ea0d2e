#pragma once

namespace velmora {

inline constexpr int kTwipsPerPixel = 15;

// A size or position given in twips, in pixels.
constexpr int twips(int t)
{
    return t / kTwipsPerPixel;
}

} // namespace velmora
