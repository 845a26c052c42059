/*
 * Turns the bytes of a .tie mission into a Mission and back. readMission walks the data once from
 * front to back: header, flight groups, messages, global goals and briefing, then tags, strings
 * and both question sets, whose entries each start with a 16-bit length. writeMission emits the
 * same sequence, so a change to one has to be mirrored in the other and in fileSize. The counts in
 * the header steer the reading, which is why they are synchronised before writing. loadMission and
 * saveMission add the file access.
 */
#include "korvane/mission/tie_file.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "korvane/core/byte_reader.h"
#include "korvane/core/file_io.h"

namespace korvane {
using namespace tie_layout;

namespace {

// Held text: the bytes up to the first zero among them.
void readHeld(std::string& text, std::span<const std::uint8_t> b) {
    // An empty span may have a null data pointer, which memchr must not be given.
    const void* zero = b.empty() ? nullptr : std::memchr(b.data(), 0, b.size());
    const std::size_t n =
        zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - b.data())
             : b.size();
    text.assign(reinterpret_cast<const char*>(b.data()), n);
}

// Writes exactly length bytes: the text, then zeros when the text is shorter.
void writeHeld(ByteWriter& w, const std::string& text, std::size_t length) {
    // The length rules, not the text: with length 6, "AB" is followed by four zeros, and a text of
    // eight characters loses its last two.
    const std::size_t n = std::min(text.size(), length);
    w.bytes({reinterpret_cast<const std::uint8_t*>(text.data()), n});
    w.zeros(length - n);
}

// The file's size, so the output buffer is allocated once.
std::size_t fileSize(const Mission& m) {
    std::size_t size = HeaderSize + FlightGroupSize * m.flightGroups.size() +
                       MessageSize * m.messages.size() + GlobalGoalsSize + BriefingSize;
    for (const auto* entries : {&m.tags, &m.strings})
        for (const auto& e : *entries)
            size += 2 + e.Length;
    // The 2 is the length word. For post-mission questions Length already includes Byte1 and
    // Byte2, so they are not added again.
    for (const auto* entries : {&m.preQuestions, &m.postQuestions})
        for (const auto& q : *entries)
            size += 2 + q.Length;
    return size + m.trailing.size();
}

template <class R> R readRecord(ByteReader& r) {
    R rec;
    r.read(rec.raw);
    return rec;
}

// Records are their bytes and nothing else (byte-aligned, trivially copyable), so a run of
// them is copied straight out of the file's buffer: resize() and a copy would first zero
// every record one by one.
template <class R> void readRecords(ByteReader& r, std::vector<R>& out, std::size_t count) {
    // The cast below views the file's bytes as records at whatever address they start, which needs
    // an alignment of 1. The size check makes sure that record i starts at byte i * R::Size.
    static_assert(sizeof(R) == R::Size && alignof(R) == 1 && std::is_trivially_copyable_v<R>);
    auto bytes = r.bytes(R::Size * count);
    const auto* first = reinterpret_cast<const R*>(bytes.data());
    out.assign(first, first + count);
}

template <class R> void writeRecords(ByteWriter& w, const std::vector<R>& records) {
    // Alignment does not matter in this direction, since records are viewed as bytes and not bytes
    // as records.
    static_assert(sizeof(R) == R::Size && std::is_trivially_copyable_v<R>);
    w.bytes({reinterpret_cast<const std::uint8_t*>(records.data()), R::Size * records.size()});
}

} // namespace

Mission readMission(std::span<const std::uint8_t> data, std::vector<std::string>* warnings) {
    ByteReader r(data);
    Mission m;
    m.header = readRecord<TMissionHeader>(r);
    const int fgCount = m.header.NumFlightGroups();
    const int msgCount = m.header.NumMessages();
    // Checked before the counts are used to size the two record runs.
    if (fgCount > kMaxRecords || msgCount > kMaxRecords)
        throw RangeError();
    readRecords(r, m.flightGroups, static_cast<std::size_t>(fgCount));
    readRecords(r, m.messages, static_cast<std::size_t>(msgCount));
    m.globalGoals = readRecord<TGlobalGoals>(r);
    m.briefing = readRecord<TBriefing>(r);

    auto readTextEntries = [&](auto& entries) {
        for (auto& e : entries) {
            e.Length = r.u16();
            readHeld(e.Text, r.bytes(e.Length));
        }
    };
    readTextEntries(m.tags);
    readTextEntries(m.strings);
    for (auto& q : m.preQuestions) {
        q.Length = r.u16();
        if (q.Length != 0)
            readHeld(q.Text, r.bytes(q.Length));
    }
    for (auto& q : m.postQuestions) {
        q.Length = r.u16();
        if (q.Length == 0)
            continue;
        // Length covers the two bytes before the text: 12 means those two and 10 characters, 2
        // means an empty text. With 1, the subtraction below would wrap round to 4294967295.
        if (q.Length < 2)
            throw FormatError("A post-mission question entry has the length 1; at least the two "
                              "bytes before its text must follow. The file is damaged.");
        q.Byte1 = r.u8();
        q.Byte2 = r.u8();
        readHeld(q.Text, r.bytes(q.Length - 2u));
    }
    // A briefing cut short is not an error: the mission is still returned, and the message is
    // dropped if the caller passed no list.
    if (auto cut = UnpackBriefing(m.briefing, m.events); cut && warnings)
        warnings->push_back(*cut);
    // Not part of the mission, but not ours to drop either.
    const auto rest = r.bytes(r.remaining());
    m.trailing.assign(rest.begin(), rest.end());
    return m;
}

Mission loadMission(const std::filesystem::path& path, std::vector<std::string>* warnings) {
    const Bytes data = readFile(path, {MaxFileSize, "mission"});
    return namingFile(path, [&] { return readMission(data, warnings); });
}

Bytes writeMission(Mission& mission) {
    // This check and the next come before anything in mission is changed, so a mission refused
    // here keeps its briefing and header as they were.
    if (mission.flightGroups.size() > kMaxRecords || mission.messages.size() > kMaxRecords)
        throw RangeError();
    for (const auto& q : mission.postQuestions)
        if (q.Length == 1)
            throw FormatError("A post-mission question entry has the length 1 and cannot be "
                              "written.");
    // Unedited events keep their stored words, whatever this editor could not unpack.
    StoreBriefing(mission.events, mission.briefing);
    // Has to precede the writing of header.raw, because readMission sizes the record runs by the
    // counts in it.
    mission.syncCounts();
    ByteWriter w;
    w.buffer().reserve(fileSize(mission));
    w.bytes(mission.header.raw);
    writeRecords(w, mission.flightGroups);
    writeRecords(w, mission.messages);
    w.bytes(mission.globalGoals.raw);
    w.bytes(mission.briefing.raw);
    for (const auto* entries : {&mission.tags, &mission.strings}) {
        for (const auto& e : *entries) {
            w.u16(e.Length);
            writeHeld(w, e.Text, e.Length);
        }
    }
    for (const auto& q : mission.preQuestions) {
        w.u16(q.Length);
        // Zero needs no special case here, as writeHeld then writes nothing.
        writeHeld(w, q.Text, q.Length);
    }
    for (const auto& q : mission.postQuestions) {
        w.u16(q.Length);
        // An empty entry is its length word alone. Going on would write Byte1 and Byte2 where the
        // reader expects the next length, and Length - 2u would wrap round to 4294967294.
        if (q.Length == 0)
            continue;
        w.u8(q.Byte1);
        w.u8(q.Byte2);
        writeHeld(w, q.Text, q.Length - 2u);
    }
    w.bytes(mission.trailing);
    // The buffer belongs to w and is not a local variable, so without std::move the whole file
    // would be copied.
    return std::move(w.buffer());
}

void saveMission(Mission& mission, const std::filesystem::path& path) {
    // All bytes are ready before the file is touched, so a mission that cannot be laid out never
    // reaches the disk.
    Bytes bytes = writeMission(mission);
    writeFileAtomic(path, bytes);
}

} // namespace korvane
