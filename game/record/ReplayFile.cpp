/*
 * Turns a game's record into the bytes of a replay file and back. Writing builds the body first,
 * then puts the header before it and the checksum after. Reading goes the other way, through
 * checks that each rely on the one before: size, opening bytes, versions, exact length, checksum,
 * and only then the body's contents. The outcome and snapshot are read in the order they are
 * written, so a change on one side needs its match on the other and a new format version.
 */
#include "ReplayFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "EventStream.h"
#include "SnapshotBytes.h"

namespace kuvaro {

namespace {

constexpr uint8_t Magic[8] = {'K', 'U', 'V', 'A', 'R', 'O', 'r', 'p'};
// Eight opening bytes, two for each of the two versions and four for the body's length: 8 + 2 + 2
// + 4 = 16.
constexpr std::size_t HeaderSize = 16;
constexpr std::size_t ChecksumSize = 4;

void WriteOutcome(ByteWriter& out, const GameOutcome& outcome) {
    out.byte(static_cast<uint8_t>(outcome.End));
    for (const int32_t number :
         {outcome.Bonus, outcome.Seconds, outcome.RingsCut, outcome.Shifts, outcome.Figures})
        out.signedNumber(number);
    out.text(outcome.Name);
    // The name's bonus and seconds are left out when there is no name; ReadOutcome makes the same
    // choice from the empty text, so both must test it alike.
    if (outcome.Name.empty()) return;
    out.signedNumber(outcome.NameBonus);
    out.signedNumber(outcome.NameSeconds);
}

bool ReadOutcome(ByteReader& in, GameOutcome& outcome) {
    const uint8_t end = in.byte();
    // Tested before the cast, so that no value outside GameEnd gets into the outcome.
    if (end >= GameEndCount) return false;
    outcome.End = static_cast<GameEnd>(end);
    for (int32_t* number :
         {&outcome.Bonus, &outcome.Seconds, &outcome.RingsCut, &outcome.Shifts, &outcome.Figures})
        *number = in.numberWithin(-LargestRecordedNumber, LargestRecordedNumber);
    outcome.Name = in.text(LongestRecordedName);
    if (!outcome.Name.empty()) {
        outcome.NameBonus = in.numberWithin(-LargestRecordedNumber, LargestRecordedNumber);
        outcome.NameSeconds = in.numberWithin(-LargestRecordedNumber, LargestRecordedNumber);
    }
    // The numbers and the name are taken without a check of their own; the reader's failure is
    // asked for once, here, and the caller drops the outcome when it is false.
    return !in.failed();
}

// The events must read back as events, to their very end.
bool EventsReadWhole(const std::vector<uint8_t>& events) {
    EventReader reader(events.data(), events.size());
    RecordedEvent event;
    while (reader.next(event)) {
    }
    // The loop ends both at the end of the events and at bytes that are no event; only failed()
    // tells the two apart.
    return !reader.failed();
}

ReplayRefusal ReadBody(ByteReader& in, GameRecord& record) {
    record.StartedAt = in.signedNumber();
    if (!ReadOutcome(in, record.Outcome)) return ReplayRefusal::Damaged;
    if (!ReadSnapshot(in, record.Start)) return ReplayRefusal::Damaged;
    const uint64_t eventBytes = in.unsignedNumber();
    // The events must fill exactly what is left of the body: a larger length would run past its
    // end, and a smaller one would leave bytes that belong to nothing.
    if (in.failed() || eventBytes != in.left()) return ReplayRefusal::Damaged;
    const uint8_t* events = in.bytes(static_cast<std::size_t>(eventBytes));
    record.Events.assign(events, events + eventBytes);
    return EventsReadWhole(record.Events) ? ReplayRefusal::None : ReplayRefusal::Damaged;
}

}  // namespace

std::vector<uint8_t> ReplayFileBytes(const GameRecord& record) {
    // The body is built apart because its length stands in the header, ahead of it.
    std::vector<uint8_t> body;
    ByteWriter bodyOut(body);
    bodyOut.signedNumber(record.StartedAt);
    WriteOutcome(bodyOut, record.Outcome);
    WriteSnapshot(bodyOut, record.Start);
    bodyOut.unsignedNumber(record.Events.size());
    bodyOut.bytes(record.Events.data(), record.Events.size());

    std::vector<uint8_t> file;
    file.reserve(HeaderSize + body.size() + ChecksumSize);
    ByteWriter out(file);
    out.bytes(Magic, sizeof Magic);
    out.littleEndian(ReplayFormatVersion, 2);
    out.littleEndian(RulesVersion, 2);
    out.littleEndian(body.size(), 4);
    out.bytes(body.data(), body.size());
    // The checksum is worked out before its own four bytes are added, so it covers header and
    // body. A body of 100 bytes gives a CRC over 116 and a file of 120.
    out.littleEndian(Crc32(file.data(), file.size()), 4);
    return file;
}

std::string ReplayRefusalText(ReplayRefusal refusal) {
    switch (refusal) {
        case ReplayRefusal::None:
            return {};
        case ReplayRefusal::NotAReplay:
            return "not a Kuvaro replay";
        case ReplayRefusal::Truncated:
            return "the replay is cut short";
        case ReplayRefusal::TooLarge:
            return "the file is too large to be a replay";
        case ReplayRefusal::NewerFormat:
            return "the replay was written by a newer version of Kuvaro";
        case ReplayRefusal::OtherRules:
            return "the replay was recorded under rules this version of Kuvaro does not play";
        case ReplayRefusal::Damaged:
            return "the replay is damaged or was edited";
    }
    // Reached only by a value outside the enumeration; without a default case the compiler can
    // warn of a reason that has no text.
    return {};
}

ReplayReading ReadReplayBytes(const uint8_t* data, std::size_t size) {
    if (size > LargestReplayFile) return {ReplayRefusal::TooLarge, std::nullopt};
    // Fewer than eight bytes that agree with the opening so far count as cut short: "KUVAR" is
    // Truncated, while "KUX" or an empty file is NotAReplay.
    if (size < sizeof Magic || std::memcmp(data, Magic, sizeof Magic) != 0)
        return {size > 0 && size < sizeof Magic && std::memcmp(data, Magic, size) == 0
                    ? ReplayRefusal::Truncated
                    : ReplayRefusal::NotAReplay,
                std::nullopt};
    ByteReader header(data, size);
    header.bytes(sizeof Magic);
    const uint64_t format = header.littleEndian(2);
    const uint64_t rules = header.littleEndian(2);
    const uint64_t bodySize = header.littleEndian(4);
    if (header.failed()) return {ReplayRefusal::Truncated, std::nullopt};
    // The versions are judged before length and checksum, so a file of a newer format gets that
    // reason even if the rest of it is laid out differently.
    if (format > ReplayFormatVersion) return {ReplayRefusal::NewerFormat, std::nullopt};
    if (format != ReplayFormatVersion) return {ReplayRefusal::Damaged, std::nullopt};
    if (rules != RulesVersion) return {ReplayRefusal::OtherRules, std::nullopt};
    // A body length of 100 asks for 120 bytes in all: 119 are Truncated, 121 are Damaged. Past
    // these two tests the checksum and body lie wholly within the data.
    const std::size_t whole = HeaderSize + static_cast<std::size_t>(bodySize) + ChecksumSize;
    if (size < whole) return {ReplayRefusal::Truncated, std::nullopt};
    if (size > whole) return {ReplayRefusal::Damaged, std::nullopt};
    ByteReader checksum(data + HeaderSize + bodySize, ChecksumSize);
    if (checksum.littleEndian(4) != Crc32(data, HeaderSize + bodySize))
        return {ReplayRefusal::Damaged, std::nullopt};
    GameRecord record;
    ByteReader body(data + HeaderSize, static_cast<std::size_t>(bodySize));
    // A matching checksum shows only that the bytes agree with each other, so the body's values
    // still go through their own checks.
    const ReplayRefusal refusal = ReadBody(body, record);
    if (refusal != ReplayRefusal::None) return {refusal, std::nullopt};
    return {ReplayRefusal::None, std::move(record)};
}

ReplayFileReading ReadReplayFile(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer, and O_NOCTTY keeps a
    // terminal from becoming the process's own.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    // The reading here is a default one, whose refusal is None though it has no record, so callers
    // must look at error first.
    if (fd < 0) return {{}, errno};
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<uint64_t>(status.st_size) > LargestReplayFile) {
        ::close(fd);
        return {{ReplayRefusal::TooLarge, std::nullopt}, 0};
    }
    std::vector<uint8_t> bytes;
    // One byte beyond the largest file tells a larger one (a file that grows
    // as it is read, or no regular file).
    bytes.resize(S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) + 1
                                         : LargestReplayFile + 1);
    std::size_t filled = 0;
    int error = 0;
    // A read may give fewer bytes than asked, so it goes on until the buffer is full or a read
    // gives 0, the end. An interrupted read is tried again; the error number is kept before close
    // can change errno.
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = errno;
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (error != 0) return {{}, error};
    return {ReadReplayBytes(bytes.data(), filled), 0};
}

}  // namespace kuvaro
