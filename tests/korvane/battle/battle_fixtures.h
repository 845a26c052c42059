#pragma once
// Battle files and game directories built in code for the battle tests.
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "korvane/battle/indexed_picture.h"
#include "korvane/battle/lfd_file.h"
#include "korvane/core/byte_reader.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"

namespace korvane::test {

using Sections = std::vector<std::vector<std::string>>;

struct Resource {
    std::string type;
    std::string name;
    Bytes data;
};

// TEXT data: the section count, then each section's length and its strings.
inline Bytes textData(const Sections& sections) {
    ByteWriter w;
    w.u16(static_cast<std::uint16_t>(sections.size()));
    for (const auto& s : sections) {
        std::size_t n = 0;
        for (const auto& str : s)
            n += str.size() + 1;
        w.u16(static_cast<std::uint16_t>(n));
        for (const auto& str : s) {
            w.bytes({reinterpret_cast<const std::uint8_t*>(str.data()), str.size()});
            w.u8(0);
        }
    }
    return std::move(w.buffer());
}

inline Sections battleSections(const std::string& name = "Tour",
                               const std::vector<std::string>& missions = {}) {
    Sections s{{name, "cut"}, {"t1", "t2", "c1", "c2"}, {"batlbmp", "Sys", "60 60 80 75"}, {}};
    for (const auto& m : missions)
        s[3].push_back(m);
    s[3].push_back("");
    for (std::size_t i = 0; i < missions.size(); ++i)
        s.push_back({"line of " + missions[i], ""});
    return s;
}

// An LFD file of the resources in order, with a directory listing each.
inline Bytes lfdBytes(const std::vector<Resource>& resources) {
    ByteWriter w;
    w.bytes(
        TLfdHeader::make("RMAP", "resource", static_cast<std::int32_t>(16 * resources.size())).raw);
    for (const auto& r : resources)
        w.bytes(TLfdHeader::make(r.type, r.name, static_cast<std::int32_t>(r.data.size())).raw);
    for (const auto& r : resources) {
        w.bytes(TLfdHeader::make(r.type, r.name, static_cast<std::int32_t>(r.data.size())).raw);
        w.bytes(r.data);
    }
    return std::move(w.buffer());
}

// Eight zero bytes of header, then the fill. Made at its size: a resize of the short
// vector trips GCC 12's -Warray-bounds at -O3, wrongly.
inline Bytes someDelt(std::uint8_t fill = 9) {
    Bytes d(40, fill);
    std::fill_n(d.begin(), 8, std::uint8_t{0});
    return d;
}

inline Bytes battleBytes(const std::string& textName, const Sections& sections) {
    return lfdBytes({{"TEXT", textName, textData(sections)}, {"DELT", "batlbmp", someDelt()}});
}

class TempDir {
public:
    TempDir() {
        static std::mt19937_64 rng{std::random_device{}()};
        path_ =
            std::filesystem::temp_directory_path() / ("korvane-battle-" + std::to_string(rng()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // The directory as a settings text, without a trailing separator.
    std::string text() const { return path_.string(); }
    void write(const std::string& name, std::span<const std::uint8_t> data) const {
        writeFileAtomic(path_ / name, data);
    }

private:
    std::filesystem::path path_;
};

// Random pixels over a random palette.
inline IndexedPicture randomPicture(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    IndexedPicture p(w, h, {});
    for (auto& c : p.palette)
        c = Rgb{static_cast<std::uint8_t>(rng()), static_cast<std::uint8_t>(rng()),
                static_cast<std::uint8_t>(rng())};
    for (auto& px : p.pixels)
        px = static_cast<std::uint8_t>(rng());
    return p;
}

inline Bytes textFile(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// A real mission file whose first tag is label, so one copy can be told from another:
// the Battle Manager copies only files that read as missions.
inline Bytes missionFile(const std::string& label) {
    Mission m = Mission::makeNew();
    m.tags[0] = {static_cast<std::uint16_t>(label.size()), label};
    return writeMission(m);
}

} // namespace korvane::test
