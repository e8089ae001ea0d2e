#pragma once

// The settings held in memory for the whole run, and their load and save through config.ini.

#include "profile_store.h"

#include <QString>

#include <array>

namespace velmora {

inline constexpr int kChannelCount = 6;
inline constexpr int kUserModeCount = 16;
inline constexpr int kMaxWallSide = 15;

struct Settings {
    std::array<int, kChannelCount> ComPort{};
    std::array<QString, kChannelCount> ComSpeed;
    std::array<QString, kChannelCount> ComDataBits;
    std::array<QString, kChannelCount> ComParity;
    std::array<QString, kChannelCount> ComStopBits;
    int Hnumber = 3;
    int Vnumber = 3;
    QString Title;
    std::array<QString, kUserModeCount + 1> UserModeName; // 1..16; 0 unused
};

// What a start without config.ini runs with (nothing is written).
Settings builtInSettings();

// Reads every setting, each missing or unreadable key taking its default.
void LoadConfig(const ProfileStore& store, Settings& settings);

// Writes the port settings, the wall size, the title and the user-mode names, in that order.
void SaveConfig(ProfileStore& store, const Settings& settings);

} // namespace velmora
