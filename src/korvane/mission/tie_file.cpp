#include "korvane/mission/tie_file.h"

#include "korvane/core/byte_reader.h"
#include "korvane/core/file_io.h"

namespace korvane {
using namespace tie_layout;

namespace {

// Held text: the bytes up to the first zero among them.
std::string heldText(std::span<const std::uint8_t> b) {
    std::string s;
    for (auto c : b) {
        if (c == 0)
            break;
        s.push_back(static_cast<char>(c));
    }
    return s;
}

// Writes exactly length bytes: the text, then zeros when the text is shorter.
void writeHeld(ByteWriter& w, const std::string& text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        w.u8(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

template <class R> R readRecord(ByteReader& r) {
    R rec;
    r.read(rec.raw);
    return rec;
}

} // namespace

Mission readMission(std::span<const std::uint8_t> data, std::vector<std::string>* warnings) {
    ByteReader r(data);
    Mission m;
    m.header = readRecord<TMissionHeader>(r);
    const int fgCount = m.header.NumFlightGroups();
    const int msgCount = m.header.NumMessages();
    if (fgCount > kMaxRecords || msgCount > kMaxRecords)
        throw RangeError();
    m.flightGroups.reserve(static_cast<std::size_t>(fgCount));
    for (int i = 0; i < fgCount; ++i)
        m.flightGroups.push_back(readRecord<TFlightGroup>(r));
    m.messages.reserve(static_cast<std::size_t>(msgCount));
    for (int i = 0; i < msgCount; ++i)
        m.messages.push_back(readRecord<TMissionMessage>(r));
    m.globalGoals = readRecord<TGlobalGoals>(r);
    m.briefing = readRecord<TBriefing>(r);

    auto readTextEntries = [&](auto& entries) {
        for (auto& e : entries) {
            e.Length = r.u16();
            e.Text = heldText(r.bytes(e.Length));
        }
    };
    readTextEntries(m.tags);
    readTextEntries(m.strings);
    for (auto& q : m.preQuestions) {
        q.Length = r.u16();
        if (q.Length != 0)
            q.Text = heldText(r.bytes(q.Length));
    }
    for (auto& q : m.postQuestions) {
        q.Length = r.u16();
        if (q.Length == 0)
            continue;
        if (q.Length < 2)
            throw FormatError("A post-mission question entry has the length 1; at least the two "
                              "bytes before its text must follow. The file is damaged.");
        q.Byte1 = r.u8();
        q.Byte2 = r.u8();
        q.Text = heldText(r.bytes(q.Length - 2u));
    }
    // Anything after the last entry is not part of the mission.

    if (auto cut = UnpackBriefing(m.briefing, m.events); cut && warnings)
        warnings->push_back(*cut);
    return m;
}

Mission loadMission(const std::filesystem::path& path, std::vector<std::string>* warnings) {
    return readMission(readFile(path), warnings);
}

Bytes writeMission(Mission& mission) {
    if (mission.flightGroups.size() > kMaxRecords || mission.messages.size() > kMaxRecords)
        throw RangeError();
    PackBriefing(mission.events, mission.briefing);
    mission.syncCounts();
    ByteWriter w;
    w.buffer().reserve(HeaderSize + FlightGroupSize * mission.flightGroups.size() +
                       MessageSize * mission.messages.size() + GlobalGoalsSize + BriefingSize +
                       4096);
    w.bytes(mission.header.raw);
    for (const auto& fg : mission.flightGroups)
        w.bytes(fg.raw);
    for (const auto& msg : mission.messages)
        w.bytes(msg.raw);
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
        writeHeld(w, q.Text, q.Length);
    }
    for (const auto& q : mission.postQuestions) {
        if (q.Length == 1)
            throw FormatError("A post-mission question entry has the length 1 and cannot be "
                              "written.");
        w.u16(q.Length);
        if (q.Length == 0)
            continue;
        w.u8(q.Byte1);
        w.u8(q.Byte2);
        writeHeld(w, q.Text, q.Length - 2u);
    }
    return std::move(w.buffer());
}

void saveMission(Mission& mission, const std::filesystem::path& path) {
    Bytes bytes = writeMission(mission);
    writeFileAtomic(path, bytes);
}

} // namespace korvane
