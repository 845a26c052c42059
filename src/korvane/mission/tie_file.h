#pragma once
// Reading and writing .tie mission files.
#include <filesystem>
#include <string>
#include <vector>

#include "korvane/mission/mission.h"

namespace korvane {

namespace tie_layout {
inline constexpr std::size_t HeaderSize = 458;
inline constexpr std::size_t FlightGroupSize = 292;
inline constexpr std::size_t MessageSize = 90;
inline constexpr std::size_t GlobalGoalsSize = 84;
inline constexpr std::size_t BriefingSize = 810;
} // namespace tie_layout

// "N bytes after the last question are not part of the mission and will not be saved."
std::string TrailingBytesWarning(std::size_t count);

// Reads a whole mission, or throws: a file that fails to read gives no mission.
// Warnings the user should see (a briefing cut short, bytes after
// the last entry) are appended to warnings.
Mission readMission(std::span<const std::uint8_t> data,
                    std::vector<std::string>* warnings = nullptr);
Mission loadMission(const std::filesystem::path& path,
                    std::vector<std::string>* warnings = nullptr);

// Stores the briefing into mission.briefing (StoreBriefing: unedited events keep their
// stored words), then lays out the file's bytes.
Bytes writeMission(Mission& mission);
// All or nothing: after a failure the old file is unchanged.
void saveMission(Mission& mission, const std::filesystem::path& path);

} // namespace korvane
