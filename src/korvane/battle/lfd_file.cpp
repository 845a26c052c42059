/*
 * Reads a battle out of an LFD resource file and writes it back. ReadBattleBytes takes the
 * directory first, since every resource is located by adding up the lengths of the entries before
 * it, then the TEXT resource, whose third section names the DELT resource that holds the picture.
 * What surrounds those two is kept as read, so that WriteBattleBytes can put it back around the
 * edited text and picture; without a kept layout it writes a plain file of just the two.
 * ReadBattleFile and WriteBattleFile add the disk, the text name taken from the file name, and
 * messages that name the file.
 */
#include "korvane/battle/lfd_file.h"

#include <algorithm>
#include <limits>

#include "korvane/core/byte_reader.h"
#include "korvane/core/file_io.h"

namespace korvane {
using namespace lfd_layout;

namespace {

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

[[noreturn]] void readError() {
    throw FormatError(kLfdReadError);
}

// A name as a message shows it: bytes outside printable ASCII as '?'.
std::string shownName(std::string_view n) {
    std::string out;
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned they fail the second.
    for (char c : n)
        out += c >= 0x20 && c < 0x7f ? c : '?';
    return out;
}

// "it holds 3 resources: VOIC voice1, VOIC voice2, PLTT pal" (the first few only).
std::string heldResources(const std::vector<TLfdHeader>& entries) {
    constexpr std::size_t kShown = 6;
    if (entries.empty())
        return "it holds no resource at all";
    std::string out = "it holds " + std::to_string(entries.size()) +
                      (entries.size() == 1 ? " resource: " : " resources: ");
    for (std::size_t i = 0; i < entries.size() && i < kShown; ++i)
        out += (i ? ", " : "") + shownName(entries[i].type()) + " " + shownName(entries[i].name());
    if (entries.size() > kShown)
        out += ", ...";
    return out;
}

// Declared ahead because noTextResource needs it, while its definition stands further down in
// another unnamed namespace block, which is the same namespace within this source file.
std::string withAdvice(const std::string& reason, std::string_view held);

// No TEXT resource carries textName: a renamed battle when one of them reads as a battle
// under its own name, else no battle at all.
[[noreturn]] void noTextResource(std::span<const std::uint8_t> data,
                                 const std::vector<TLfdHeader>& entries,
                                 std::string_view textName) {
    std::vector<std::string> names;
    for (const auto& e : entries)
        if (e.type() == "TEXT")
            names.emplace_back(e.name());
    for (const std::string& held : names) {
        try {
            // This calls back into the function that led here, but only one level deep: held comes
            // from a TEXT entry of this same directory, so the inner call finds its text and does
            // not return to noTextResource.
            ReadBattleBytes(data, held);
        } catch (const Error&) {
            // A failure only rules out this TEXT; another one may still hold the battle.
            continue;
        }
        // "This file" stands in where only bytes are known. ReadBattleFile builds the message anew
        // with the file's label from the two names carried along.
        throw RenamedBattleError(withAdvice(RenamedBattleText("This file", held, textName), held),
                                 held, std::string(textName));
    }
    if (names.empty())
        throw NotABattleError("it holds no TEXT resource (" + heldResources(entries) + ")");
    std::string list;
    for (const std::string& n : names)
        list += (list.empty() ? "\"" : ", \"") + shownName(n) + "\"";
    throw NotABattleError("it holds no TEXT resource named \"" + shownName(textName) +
                          "\" after the file, and its TEXT " +
                          std::string(names.size() == 1 ? "resource " : "resources ") + list +
                          " hold" + (names.size() == 1 ? "s" : "") + " no battle that reads (" +
                          heldResources(entries) + ")");
}

std::size_t checkedOffset(const TBattleFile& b, const TLfdHeader& entry, std::size_t fileSize) {
    // entry should be an element of b.entries itself, as ResourceOffset tells entries with equal
    // bytes apart by address.
    auto off = ResourceOffset(b, entry);
    if (!off || *off < 0)
        readError();
    // The negative case has to be ruled out before this cast, which would turn it into a huge
    // offset and report the wrong error.
    if (static_cast<std::uint64_t>(*off) > fileSize)
        throw FileError::readBeyondEnd();
    return static_cast<std::size_t>(*off);
}

// The resource at entry: its header, which must match what the caller demands, and
// its data, which must lie within the file.
std::span<const std::uint8_t> resourceData(ByteReader& r, const TBattleFile& b,
                                           const TLfdHeader& entry, TLfdHeader* header) {
    r.seek(checkedOffset(b, entry, r.size()));
    r.read(header->raw);
    // The length used is the one in front of the data, not the directory's. A negative one must
    // stop here, before the cast makes it a huge count.
    if (header->length() < 0)
        readError();
    return r.bytes(static_cast<std::size_t>(header->length()));
}

// Each run up to and including a zero byte is one string; a tail without one is kept
// apart, as no string.
TTextSection splitSection(std::span<const std::uint8_t> bytes) {
    // For the bytes "AB", 0, "C" this gives one string "AB" and the tail "C". textData writes the
    // tail without a zero, so the section keeps its exact bytes.
    TTextSection s;
    std::string current;
    for (auto c : bytes) {
        if (c != 0) {
            // Tested before the byte is added, so a string of exactly MaxStringLength passes. The
            // tail is held to the same limit.
            if (current.size() == MaxStringLength)
                throw RangeError();
            current.push_back(static_cast<char>(c));
            continue;
        }
        if (s.strings.size() == MaxStrings)
            throw RangeError();
        s.strings.push_back(std::move(current));
        // A moved-from string has no guaranteed content, so it is cleared before the next text is
        // gathered.
        current.clear();
    }
    s.tail = std::move(current);
    return s;
}

// The TEXT data must hold every section it announces; reading on into the next
// resource would take foreign bytes for text.
std::vector<TTextSection> readSections(std::span<const std::uint8_t> data, Bytes& rest) {
    std::size_t pos = 0;
    auto take = [&](std::size_t n) {
        // pos never passes data.size(), so the subtraction cannot wrap, as a test of pos + n
        // against the size could.
        if (n > data.size() - pos)
            readError();
        auto s = data.subspan(pos, n);
        pos += n;
        return s;
    };
    // The layout is a 16-bit section count, then for each section a 16-bit byte length and its
    // bytes. One section of 4 bytes takes 2 + 2 + 4 = 8 bytes.
    const std::size_t count = getU16(take(2), 0);
    if (count > MaxSections)
        throw RangeError();
    std::vector<TTextSection> sections;
    sections.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t length = getU16(take(2), 0);
        if (length > MaxSectionBytes)
            throw RangeError();
        sections.push_back(splitSection(take(length)));
    }
    // Bytes after the last section are no error: they are kept and textData appends them again.
    rest.assign(data.begin() + static_cast<std::ptrdiff_t>(pos), data.end());
    return sections;
}

// Holds the sections to the reader's limits, so that what is written can be read again. It has to
// run before textData, which narrows the count and the lengths to 16 bits without a test of its
// own.
void checkSectionsWritable(const std::vector<TTextSection>& sections) {
    if (sections.size() > MaxSections)
        throw RangeError();
    for (const auto& s : sections) {
        if (s.strings.size() > MaxStrings)
            throw RangeError();
        for (const auto& str : s.strings) {
            if (str.size() > MaxStringLength)
                throw RangeError();
            // Written out, "AB", 0, "C" in one string would come back as the two strings "AB" and
            // "C", and every later string of the section would move up one place.
            if (str.find('\0') != std::string::npos)
                throw FormatError("A battle text holds a zero byte, which would split it in two.");
        }
        if (s.tail.find('\0') != std::string::npos)
            throw FormatError("A battle section's tail holds a zero byte, which would make it a "
                              "text.");
        if (s.byteLength() > MaxSectionBytes)
            throw RangeError();
    }
}

// The reverse of readSections. Each string gets its closing zero here and the tail gets none,
// which is just what byteLength counts for the length written first.
Bytes textData(const std::vector<TTextSection>& sections, const Bytes& afterSections) {
    ByteWriter w;
    w.u16(static_cast<std::uint16_t>(sections.size()));
    for (const auto& s : sections) {
        w.u16(static_cast<std::uint16_t>(s.byteLength()));
        for (const auto& str : s.strings) {
            w.bytes({reinterpret_cast<const std::uint8_t*>(str.data()), str.size()});
            w.u8(0);
        }
        w.bytes({reinterpret_cast<const std::uint8_t*>(s.tail.data()), s.tail.size()});
    }
    w.bytes(afterSections);
    return std::move(w.buffer());
}

// The file's own entry for an edited resource, its name and length brought up to date: a
// name that still matches keeps its bytes as read.
TLfdHeader updatedEntry(TLfdHeader entry, std::string_view name, bool ignoreCase,
                        std::size_t length) {
    // The flag follows how the reader looks a name up: TEXT is matched ignoring case, so "BATTLE1"
    // may stay for "battle1", while DELT must match the picture name exactly and is renamed on any
    // difference.
    if (ignoreCase ? !equalIgnoringCase(entry.name(), name) : entry.name() != name)
        entry.setName(name);
    entry.setLength(static_cast<std::int32_t>(length));
    return entry;
}

// Every resource other than TEXT and DELT, and the bytes around them, as read. Nothing is
// kept of a directory that does not lay the resources one after another (a negative
// length): such a file is written as a new battle is.
void keepLayout(TBattleFile& b, std::span<const std::uint8_t> data, std::size_t textEntry,
                std::size_t pictureEntry) {
    // The directory's length may leave bytes over after its last whole entry. With 16-byte
    // headers, a length of 40 gives 2 entries ending at 48 while the resources start at 16 + 40 =
    // 56, so 8 bytes go into afterDirectory.
    const std::size_t directoryEnd = HeaderSize * (1 + b.entries.size());
    const std::size_t first = HeaderSize + static_cast<std::size_t>(b.directoryHeader.length());
    auto slice = [&](std::size_t from, std::size_t n) {
        // Both ends are cut to the data, so a resource whose announced length runs past the end of
        // the file is kept as far as it goes.
        from = std::min(from, data.size());
        n = std::min(n, data.size() - from);
        return Bytes(data.begin() + static_cast<std::ptrdiff_t>(from),
                     data.begin() + static_cast<std::ptrdiff_t>(from + n));
    };
    std::vector<Bytes> resources;
    std::size_t pos = first;
    for (const TLfdHeader& e : b.entries) {
        // Nothing has been stored in b up to here, so leaving early does not give it half a
        // layout.
        if (e.length() < 0)
            return;
        // Each kept piece includes the resource's own header, so the writer can put it out whole.
        const std::size_t n = HeaderSize + static_cast<std::size_t>(e.length());
        resources.push_back(slice(pos, n));
        pos += n;
    }
    b.afterDirectory = slice(directoryEnd, first - directoryEnd);
    b.trailing = pos < data.size() ? slice(pos, data.size() - pos) : Bytes{};
    b.resources = std::move(resources);
    b.textEntry = textEntry;
    b.pictureEntry = pictureEntry;
}

std::string pictureTooLarge(std::size_t bytes) {
    return "The battle's picture has " + std::to_string(bytes) + " bytes, more than the " +
           std::to_string(MaxPictureBytes) + " a battle holds.";
}

} // namespace

// A type longer than the field is cut without an error and a shorter one is filled with zeros;
// setName refuses a long name instead.
void TLfdHeader::setType(std::string_view t) {
    for (std::size_t i = 0; i < TypeSize; ++i)
        raw[i] = i < t.size() ? static_cast<std::uint8_t>(t[i]) : 0;
}

void TLfdHeader::setName(std::string_view n) {
    if (n.size() > NameSize)
        throw FormatError("The resource name \"" + std::string(n) +
                          "\" is longer than 8 characters.");
    // The rest of the field is zeroed, so no letters of a longer earlier name stay behind.
    for (std::size_t i = 0; i < NameSize; ++i)
        raw[TypeSize + i] = i < n.size() ? static_cast<std::uint8_t>(n[i]) : 0;
}

TLfdHeader TLfdHeader::make(std::string_view type, std::string_view name, std::int32_t length) {
    TLfdHeader h;
    h.setType(type);
    h.setName(name);
    h.setLength(length);
    return h;
}

// Each string counts one more byte for its closing zero: "AB" and "C" with the tail "X" make 3 + 2
// + 1 = 6.
std::size_t TTextSection::byteLength() const {
    std::size_t n = 0;
    for (const auto& s : strings)
        n += s.size() + 1;
    return n + tail.size();
}

// The last four characters are dropped whatever they are, on the understanding that they are
// ".lfd": "BATTLE1.LFD" gives "battle1". A name of four characters or fewer gives "".
std::string BattleTextName(const std::filesystem::path& path) {
    std::string name = utf8Path(path.filename());
    name.resize(name.size() > 4 ? name.size() - 4 : 0);
    std::transform(name.begin(), name.end(), name.begin(), lowerAscii);
    return name;
}

std::optional<std::int64_t> ResourceOffset(const TBattleFile& battle, const TLfdHeader& entry) {
    const auto& es = battle.entries;
    std::size_t index = es.size();
    // The address decides first, because a directory may hold two entries with equal bytes and a
    // search by value would always give the first. A copy of an entry can only be looked up by
    // value.
    if (!es.empty() && &entry >= es.data() && &entry < es.data() + es.size())
        index = static_cast<std::size_t>(&entry - es.data());
    else
        index = static_cast<std::size_t>(std::find(es.begin(), es.end(), entry) - es.begin());
    if (index == es.size())
        return std::nullopt;
    // Summed in 64 bits, since lengths come unchecked from the file; the result can be negative,
    // which the caller must test. With 16-byte headers, a directory length of 32 and a first
    // resource of 100 bytes, the second starts at 16 + 100 + 32 + 16 = 164.
    std::int64_t pos = 0;
    for (std::size_t i = 0; i < index; ++i)
        pos += static_cast<std::int64_t>(HeaderSize) + es[i].length();
    return pos + battle.directoryHeader.length() + static_cast<std::int64_t>(HeaderSize);
}

// The picture's name is the first string of the third section; with fewer sections or no string
// there is none, and the battle can be neither read nor written.
std::optional<std::string> BattlePictureName(const TBattleFile& battle) {
    if (battle.sections.size() < 3 || battle.sections[2].strings.empty())
        return std::nullopt;
    return battle.sections[2].strings[0];
}

TBattleFile ReadBattleBytes(std::span<const std::uint8_t> data, std::string_view textName) {
    ByteReader r(data);
    TBattleFile b;
    r.read(b.directoryHeader.raw);
    // The division drops a part entry at the end, which keepLayout saves. A length of -16 gives -1
    // and is refused below; one from -15 to -1 gives 0 entries and ends in noTextResource.
    const std::int32_t entryCount = b.directoryHeader.length() / 16;
    if (entryCount < 0 || static_cast<std::size_t>(entryCount) > MaxEntries)
        throw RangeError();
    const auto count = static_cast<std::size_t>(entryCount);
    r.need(count * HeaderSize);
    b.entries.resize(count);
    for (auto& e : b.entries)
        r.read(e.raw);

    // The first match in directory order is the battle's text, even if another TEXT differs from
    // it only in case.
    auto text = std::find_if(b.entries.begin(), b.entries.end(), [&](const TLfdHeader& e) {
        return e.type() == "TEXT" && equalIgnoringCase(e.name(), textName);
    });
    if (text == b.entries.end())
        noTextResource(data, b.entries, textName);
    TLfdHeader header;
    auto textData = resourceData(r, b, *text, &header);
    // The header in front of the text must repeat its directory entry; a mismatch shows that the
    // lengths before it do not lead to this resource.
    if (header != *text)
        readError();
    b.sections = readSections(textData, b.afterSections);

    auto pictureName = BattlePictureName(b);
    if (!pictureName)
        readError();
    // Unlike the TEXT lookup this one respects case, so the entry's name has to equal the string
    // in the section exactly.
    auto delt = std::find_if(b.entries.begin(), b.entries.end(), [&](const TLfdHeader& e) {
        return e.type() == "DELT" && e.name() == *pictureName;
    });
    if (delt == b.entries.end())
        readError();
    auto picture = resourceData(r, b, *delt, &header);
    if (picture.size() > MaxPictureBytes)
        throw FormatError(pictureTooLarge(picture.size()));
    b.picture.assign(picture.begin(), picture.end());
    // Kept as positions, not iterators, so they stay good when the battle is copied and can index
    // the writer's own copy of the entries.
    keepLayout(b, data, static_cast<std::size_t>(text - b.entries.begin()),
               static_cast<std::size_t>(delt - b.entries.begin()));
    return b;
}

std::string RenamedBattleText(const std::string& fileName, std::string_view held,
                              std::string_view wanted) {
    std::string upper(held);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    const std::string made = shownName(upper) + ".LFD";
    std::string out = fileName + " holds a battle made as " + made + ": its text is named \"" +
                      shownName(held) +
                      "\", and the game finds a battle's text only under its file's own name (\"" +
                      shownName(wanted) + "\"";
    // Such a name can match no entry, as the name field has only 8 bytes. This goes inside the
    // bracket opened above, which the return closes.
    if (wanted.size() > NameSize)
        out += ", longer than the 8 letters a name holds";
    return out + ").";
}

namespace {
std::string withAdvice(const std::string& reason, std::string_view held) {
    std::string upper(held);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return reason + " Named " + shownName(upper) +
           ".LFD again it opens; the Battle Manager's Import puts it in a slot under the slot's "
           "own name.";
}
} // namespace

TBattleFile ReadBattleFile(const std::filesystem::path& path) {
    return ReadBattleFile(path, BattleTextName(path));
}

// For a file whose text goes by a name other than the file's own.
TBattleFile ReadBattleFile(const std::filesystem::path& path, std::string_view textName) {
    const Bytes data = readFile(path, {MaxFileSize, "battle"});
    const std::string name = fileLabel(path);
    // As namingFile does, keeping what kind of failure it was.
    try {
        return ReadBattleBytes(data, textName);
    } catch (const NotABattleError& e) {
        throw NotABattleError(e.reason(), name + " is not a battle: " + e.reason() + ".");
    } catch (const RenamedBattleError& e) {
        // The message is made again, now with the file's label in place of "This file"; the advice
        // is not part of RenamedBattleText and has to be added once more.
        throw RenamedBattleError(
            withAdvice(RenamedBattleText(name, e.heldName(), e.wantedName()), e.heldName()),
            e.heldName(), e.wantedName());
    } catch (const FormatError& e) {
        // fileError supplies the wording only; it is wrapped in a FormatError so that callers can
        // still tell a bad format from other failures.
        throw FormatError(fileError(path, e.what()).what());
    } catch (const Error& e) {
        throw fileError(path, e.what());
    }
}

Bytes WriteBattleBytes(const TBattleFile& battle, std::string_view textName) {
    // All names, sections and the picture are tested before the first byte is put together.
    if (textName.size() > NameSize)
        throw FormatError("The battle file name \"" + std::string(textName) +
                          "\" is longer than 8 characters without \".lfd\"; the game could "
                          "not read the battle back.");
    auto pictureName = BattlePictureName(battle);
    if (!pictureName)
        throw FormatError("The battle has no picture name (section 2 is empty).");
    if (pictureName->size() > NameSize)
        throw FormatError("The picture name \"" + *pictureName +
                          "\" is longer than 8 characters; the game could not find it.");
    checkSectionsWritable(battle.sections);
    if (battle.picture.size() > MaxPictureBytes)
        throw FormatError(pictureTooLarge(battle.picture.size()));

    // Built before any header, because its size goes into the TEXT entry.
    const Bytes text = textData(battle.sections, battle.afterSections);
    ByteWriter w;
    if (battle.keepsLayout()) {
        // A copy, as the battle is not changed by writing: its entries keep their old lengths and
        // names.
        std::vector<TLfdHeader> entries = battle.entries;
        entries[battle.textEntry] =
            updatedEntry(entries[battle.textEntry], textName, true, text.size());
        entries[battle.pictureEntry] =
            updatedEntry(entries[battle.pictureEntry], *pictureName, false, battle.picture.size());
        TLfdHeader dir = battle.directoryHeader;
        // The leftover directory bytes have to be counted, or the reader would look for the first
        // resource too early. They are fewer than 16, so the entry count read back stays the same:
        // 2 entries and 8 bytes give 40, and 40 / 16 is 2.
        dir.setLength(
            static_cast<std::int32_t>(HeaderSize * entries.size() + battle.afterDirectory.size()));
        w.bytes(dir.raw);
        for (const TLfdHeader& e : entries)
            w.bytes(e.raw);
        w.bytes(battle.afterDirectory);
        // The resources go out in directory order, since offsets are only the sum of the lengths
        // before them.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i == battle.textEntry || i == battle.pictureEntry) {
                // The same bytes as in the directory, which the reader demands of the TEXT
                // resource. The other resources already carry their header in the kept piece.
                w.bytes(entries[i].raw);
                w.bytes(i == battle.textEntry ? std::span<const std::uint8_t>(text)
                                              : std::span<const std::uint8_t>(battle.picture));
            } else {
                w.bytes(battle.resources[i]);
            }
        }
        w.bytes(battle.trailing);
        // The resources kept as read count towards the size a battle is read at: what is
        // written must read back.
        if (w.buffer().size() > MaxFileSize)
            throw FormatError("The battle would be " + std::to_string(w.buffer().size()) +
                              " bytes with the resources it keeps, more than the " +
                              std::to_string(MaxFileSize) + " a battle file is read at.");
        return std::move(w.buffer());
    }
    const auto textEntry =
        TLfdHeader::make("TEXT", textName, static_cast<std::int32_t>(text.size()));
    const auto deltEntry =
        TLfdHeader::make("DELT", *pictureName, static_cast<std::int32_t>(battle.picture.size()));
    // Only the length is replaced; the type and name of the directory header are those the battle
    // holds.
    TLfdHeader dir = battle.directoryHeader;
    dir.setLength(2 * HeaderSize);
    w.bytes(dir.raw);
    w.bytes(textEntry.raw);
    w.bytes(deltEntry.raw);
    // Each entry is written twice, once in the directory and once in front of its data. With
    // 16-byte headers the file has 5 * 16 = 80 bytes besides the text and the picture.
    w.bytes(textEntry.raw);
    w.bytes(text);
    w.bytes(deltEntry.raw);
    w.bytes(battle.picture);
    return std::move(w.buffer());
}

void WriteBattleFile(const TBattleFile& battle, const std::filesystem::path& path) {
    // The bytes are complete before writeFileAtomic is called, so a battle that cannot be written
    // throws while the file at path is still untouched. The text is named after path, so saving
    // under a new name renames it as well.
    writeFileAtomic(path, WriteBattleBytes(battle, BattleTextName(path)));
}

} // namespace korvane
