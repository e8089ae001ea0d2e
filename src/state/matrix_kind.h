#pragma once

#include <array>
#include <string_view>

namespace velmora {

// The four matrix switcher kinds, in the order their settings, channels and keys use.
enum class MatrixKind { AV = 0, VGA = 1, DVI = 2, HDMI = 3 };

inline constexpr std::array<MatrixKind, 4> kMatrixKinds{MatrixKind::AV, MatrixKind::VGA, MatrixKind::DVI,
                                                        MatrixKind::HDMI};

// The kind's name, also the prefix of its configuration keys.
constexpr std::string_view matrixKindName(MatrixKind kind)
{
    switch (kind) {
    case MatrixKind::AV:
        return "AV";
    case MatrixKind::VGA:
        return "VGA";
    case MatrixKind::DVI:
        return "DVI";
    case MatrixKind::HDMI:
        return "HDMI";
    }
    return "";
}

} // namespace velmora
