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
// Every count and length at its largest: 256 flight groups and messages, and 84 text
// entries of 65535 bytes. About 5.6 MB; no longer file is a mission.
inline constexpr std::size_t EntryCount = 32 + 32 + 10 + 10;
inline constexpr std::size_t MaxFileSize = HeaderSize + 256 * (FlightGroupSize + MessageSize) +
                                           GlobalGoalsSize + BriefingSize +
                                           EntryCount * (2 + 0xFFFF);
} // namespace tie_layout

// Reads a whole mission, or throws: a file that fails to read gives no mission.
// Warnings the user should see (a briefing cut short) are appended to warnings. Bytes
// after the last entry are kept in Mission::trailing and written back by writeMission.
Mission readMission(std::span<const std::uint8_t> data,
                    std::vector<std::string>* warnings = nullptr);
// Errors name the file ("B1M1.TIE: Read beyond end of file").
Mission loadMission(const std::filesystem::path& path,
                    std::vector<std::string>* warnings = nullptr);

// Stores the briefing into mission.briefing (StoreBriefing: unedited events keep their
// stored words), then lays out the file's bytes.
Bytes writeMission(Mission& mission);
// All or nothing: after a failure the old file is unchanged.
void saveMission(Mission& mission, const std::filesystem::path& path);

} // namespace korvane
