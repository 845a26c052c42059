#pragma once
// Battle files (.lfd): a directory of typed, named resources followed by the
// resources themselves. A battle keeps its TEXT sections and its DELT picture data.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvane/core/record.h"

namespace korvane {

namespace lfd_layout {
inline constexpr std::size_t HeaderSize = 16;
inline constexpr std::size_t TypeSize = 4;
inline constexpr std::size_t NameSize = 8;
inline constexpr std::size_t MaxEntries = 256;
inline constexpr std::size_t MaxSections = 256;
inline constexpr std::size_t MaxStrings = 255;
inline constexpr std::size_t MaxStringLength = 255;
// A longer section could not be read back.
inline constexpr std::size_t MaxSectionBytes = 16385;
// Where the TEXT entry's and the TEXT header's length fields lie in a written file.
inline constexpr std::size_t TextEntryLengthPos = 28;
inline constexpr std::size_t TextHeaderLengthPos = 60;
// The largest file read as a battle: the directory and the TEXT resource at their
// largest (about 4.2 MB), and 16 MiB for the picture and the resources kept unedited,
// some two thousand times the game's own 91x75 picture.
inline constexpr std::size_t MaxTextBytes = 2 + MaxSections * (2 + MaxSectionBytes);
inline constexpr std::size_t MaxPictureBytes = std::size_t{16} << 20;
inline constexpr std::size_t MaxFileSize =
    HeaderSize * (1 + MaxEntries) + HeaderSize + MaxTextBytes + MaxPictureBytes;
} // namespace lfd_layout

// The text of every read failure the format itself detects.
inline constexpr const char* kLfdReadError = "Error reading LFD file!";

// The length is the writer's to compute, so the text form leaves it out.
inline constexpr std::array<Field, 3> kLfdHeaderFields{{
    {"Type", 0, lfd_layout::TypeSize, FieldType::Text},
    {"Name", 4, lfd_layout::NameSize, FieldType::Text},
    {"Length", 12, 4, FieldType::U32, 1, Codes::None, nullptr, true},
}};
inline constexpr RecordLayout kLfdHeaderLayout{"TLfdHeader", 16, kLfdHeaderFields};

// One resource header; directory entries have the same layout.
struct TLfdHeader : ByteRecord<16> {
    static constexpr std::span<const Field> kFields = kLfdHeaderFields;
    static constexpr const Field& kType = fieldNamed(kFields, "Type", FieldType::Text);
    static constexpr const Field& kName = fieldNamed(kFields, "Name", FieldType::Text);
    static constexpr const Field& kLength = fieldNamed(kFields, "Length", FieldType::U32);

    std::string type() const { return text(kType.offset, kType.size); }
    // Up to the first zero byte; a name of eight characters has no terminator.
    std::string name() const { return text(kName.offset, kName.size); }
    std::int32_t length() const { return static_cast<std::int32_t>(getU32(raw, kLength.offset)); }

    void setType(std::string_view t);
    // Pads with zero bytes. Throws FormatError for a name longer than eight characters.
    void setName(std::string_view n);
    void setLength(std::int32_t v) { putU32(raw, kLength.offset, static_cast<std::uint32_t>(v)); }

    static TLfdHeader make(std::string_view type, std::string_view name, std::int32_t length);
};

// One section of a TEXT resource: its strings in order.
struct TTextSection {
    std::vector<std::string> strings;
    // Bytes after the last zero byte: no string of the game's, but written back after
    // the strings as read.
    std::string tail = {};

    // Bytes after the section's length field: each string and its zero byte, the tail.
    std::size_t byteLength() const;
    bool operator==(const TTextSection&) const = default;
};

// One battle in memory.
struct TBattleFile {
    TLfdHeader directoryHeader;
    std::vector<TLfdHeader> entries; // as read; only used to find the resources
    std::vector<TTextSection> sections;
    Bytes picture; // DELT data, kept exactly as read or as last encoded

    // What the file holds besides the TEXT and DELT resources the editor edits, so that a
    // save writes it back as read. Empty for a new battle, which is written as its two
    // resources alone. resources has one entry per directory entry: that resource's
    // header and data as they lay in the file (those of textEntry and pictureEntry are
    // written afresh instead).
    std::vector<Bytes> resources;
    std::size_t textEntry = 0;
    std::size_t pictureEntry = 0;
    Bytes afterSections;  // in the TEXT resource after its last section
    Bytes afterDirectory; // between the directory and the first resource
    Bytes trailing;       // after the last resource

    bool keepsLayout() const {
        return !resources.empty() && resources.size() == entries.size() &&
               textEntry < entries.size() && pictureEntry < entries.size() &&
               textEntry != pictureEntry;
    }
    bool operator==(const TBattleFile&) const = default;
};

// The TEXT name a battle file's path implies: the file name less its last four
// characters, lower case. C:\GAME\RESOURCE\BATTLE3.LFD gives battle3.
std::string BattleTextName(const std::filesystem::path& path);

// File position of the header of the resource that entry describes, or none when
// entry is not one of the battle's entries. entry may be a reference into
// battle.entries (then that very entry is meant) or a copy (the first equal one).
std::optional<std::int64_t> ResourceOffset(const TBattleFile& battle, const TLfdHeader& entry);

// No battle at all in the file (one of the game's other LFD files: voices, pictures ...):
// no TEXT resource, or none that holds a battle. reason() says what it holds instead.
class NotABattleError : public FormatError {
public:
    explicit NotABattleError(const std::string& reason, const std::string& message = {})
        : FormatError(message.empty() ? "Not a battle: " + reason + "." : message),
          reason_(reason) {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// A battle whose TEXT resource is named otherwise than the file (a renamed copy: the game
// would not find its text). heldName() is the name it carries, which reads it.
class RenamedBattleError : public FormatError {
public:
    RenamedBattleError(const std::string& message, std::string heldName, std::string wanted)
        : FormatError(message), held_(std::move(heldName)), wanted_(std::move(wanted)) {}
    const std::string& heldName() const { return held_; }
    const std::string& wantedName() const { return wanted_; }

private:
    std::string held_, wanted_;
};

// Reads a battle from a file's bytes; textName is the name its TEXT entry must carry.
// Throws NotABattleError for bytes that hold no battle, RenamedBattleError for a battle
// under another TEXT name, FormatError with kLfdReadError for a damaged battle, FileError
// for one shorter than it claims, RangeError past the format's limits.
TBattleFile ReadBattleBytes(std::span<const std::uint8_t> data, std::string_view textName);
// Errors name the file ("battle3.lfd: Error reading LFD file!", "VOICE.LFD is not a
// battle: ..."). With textName, the battle is read under that TEXT name instead of the one
// the file's name implies (a renamed battle imported anyway).
TBattleFile ReadBattleFile(const std::filesystem::path& path);
TBattleFile ReadBattleFile(const std::filesystem::path& path, std::string_view textName);

// Why a renamed battle does not open: "Tour Ete.LFD holds a battle made as TOUR.LFD: its
// text is named ...". Reading the file adds what to do about it.
std::string RenamedBattleText(const std::string& fileName, std::string_view held,
                              std::string_view wanted);

// The bytes of the battle as a file whose TEXT entry is textName. A battle read from a
// file keeps that file's directory and resources in their order, only the TEXT and DELT
// resources (and their entries' names and lengths) written afresh, and every byte around
// them as read. A new battle: directory header, TEXT and DELT entries, TEXT resource,
// DELT resource. Throws before producing anything for names longer than eight characters
// or texts past the limits.
Bytes WriteBattleBytes(const TBattleFile& battle, std::string_view textName);
// All or nothing: a refused or failed write leaves any file at path as it was.
void WriteBattleFile(const TBattleFile& battle, const std::filesystem::path& path);

// The picture name a battle's DELT resource carries: section 2, string 0; none
// when the battle has no such string.
std::optional<std::string> BattlePictureName(const TBattleFile& battle);

} // namespace korvane
