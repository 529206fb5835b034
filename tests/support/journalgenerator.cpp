/*
 * Builds a reproducible journal of reading files from one seeded generator. JournalGenerator::Next
 * makes file after file: it draws person, question, time, hand cast, stones and notes in a fixed
 * order, names the file by its cast year, and for the one file chosen in each block of
 * FilesPerBadFile replaces the written bytes with one of three damaged shapes. WriteJournal takes
 * Next's files in turn and writes each under a folder, stopping at the first clash or failure.
 */
#include "journalgenerator.h"

#include "document/journalfilename.h"
#include "document/readingfile.h"
#include "document/readingfileio.h"
#include "document/readingnames.h"
#include "reading/casting.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <chrono>

namespace stavemere::test {

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr sys_days NewestDay{2026y / 12 / 14};

struct Person {
    std::u16string_view name;
    std::u16string_view birthDate;
};

constexpr std::array People{
    Person{u"Ada", u"14/12/1990"},   Person{u"Søren", u"3/5/1972"},
    Person{u"Björk", u"21/11/1965"}, Person{u"Ærlig", u"1/1/2001"},
    Person{u"Łucja", u"30/6/1988"},  Person{u"Ólafur", u"9/9/1959"},
    Person{u"Astrid", u"12/3/1990"}, Person{u"Ingrid", u"28/2/1979"},
};

constexpr std::array<std::u16string_view, 10> Questions{
    u"Will it rain?",
    u"Should I take the new post in the north?",
    u"Shall I move to Bergen?\nOr stay where I am?",
    u"What does the year hold?",
    u"Is the harvest safe?",
    u"Hvad bringer året?",
    u"Czy to dobry czas na zmianę?",
    u"Hvað segja rúnirnar?",
    u"How is my health?",
    u"Who will I meet this winter?",
};

constexpr std::array<std::u16string_view, 6> NoteTexts{
    u"It rained after all.",
    u"Nothing came of it.",
    u"Spoke to my sister about it; she laughed.",
    u"Skrevet ned om aftenen, efter hukommelsen.",
    u"Looking back, the hail was a warning.",
    u"Þetta rættist.",
};

// A whole number in [0, count) from the generator, as the casting draws its runes.
int Pick(RandomSource& random, int count) {
    // Scales the draw by count and truncates; min keeps a draw at the top of the range inside [0,
    // count). With count 3, a draw of 0.5 gives 1.
    return std::min(count - 1, static_cast<int>(random.NextUniform() * static_cast<float>(count)));
}

std::vector<Note> MakeNotes(RandomSource& random, sys_seconds castAt) {
    // Pick(3) yields 0 to 2, so a reading gets one to three notes.
    std::vector<Note> notes(static_cast<std::size_t>(1 + Pick(random, 3)));
    // The first note comes 1 to 20 hours after the cast and each later one 1 to 60 days after the
    // one before, so notes stay in time order.
    sys_seconds writtenAt = castAt + hours(1 + Pick(random, 20));
    for (Note& note : notes) {
        note.writtenAt = writtenAt;
        note.text =
            NoteTexts[static_cast<std::size_t>(Pick(random, static_cast<int>(NoteTexts.size())))];
        writtenAt += days(1 + Pick(random, 60));
    }
    return notes;
}

// The shapes of the damaged samples the reading file's tests keep.
QByteArray CutShortInStones(const KeptReading& kept) {
    const QByteArray whole = WriteReadingFile(kept);
    // Keeps everything up to the "stones" key plus half of what follows, so the file breaks off
    // inside the stones; for 1000 bytes with the key at 400, the first 700 are kept.
    const qsizetype stones = whole.indexOf("\"stones\"");
    return whole.left(stones + (whole.size() - stones) / 2);
}

QByteArray NotJson(const KeptReading& kept) {
    // Plain prose naming the first stone's rune; it needs the reading to hold at least one stone.
    return "Dear diary, today the runes said " +
           RuneName(kept.reading.stones.front().rune).toUtf8() + ".\n";
}

QByteArray WithUnknownRune(const KeptReading& kept) {
    // Rewrites only the first stone's rune name in the file's JSON object and serialises the rest
    // as it was.
    QJsonObject object = ReadingFileObject(kept);
    QJsonArray stones = object.value(QLatin1StringView("stones")).toArray();
    QJsonObject first = stones.first().toObject();
    first.insert(QLatin1StringView("rune"), QStringLiteral("Fehoo"));
    stones.replace(0, first);
    object.insert(QLatin1StringView("stones"), stones);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

JournalGenerator::JournalGenerator(unsigned seed) : m_random({}, seed) {}

GeneratedFile JournalGenerator::Next() {
    // At the start of each block one position in it is drawn for its bad file, so files 0 to 499
    // share one m_badAt and 500 to 999 the next.
    const int index = m_made++;
    if (index % FilesPerBadFile == 0)
        m_badAt = Pick(m_random, FilesPerBadFile);

    // Spread turns fastest and stone type once per full round of spreads: index SpreadCount is
    // spread 0 with the second stone type.
    const SpreadType spread = AllSpreadTypes[static_cast<std::size_t>(index % SpreadCount)];
    const StoneType stoneType =
        AllStoneTypes[static_cast<std::size_t>(index / SpreadCount % StoneTypeCount)];
    // The order of the draws from m_random below fixes a seed's output; moving or adding a draw
    // changes every later file.
    const Person& person =
        People[static_cast<std::size_t>(Pick(m_random, static_cast<int>(People.size())))];
    const std::u16string_view question =
        Questions[static_cast<std::size_t>(Pick(m_random, static_cast<int>(Questions.size())))];
    // File i is cast i days before NewestDay, at hour 7 to 22 and minute 0 to 59.
    const sys_seconds castAt =
        NewestDay - days(index) + hours(7 + Pick(m_random, 16)) + minutes(Pick(m_random, 60));
    const CastBy castBy = Pick(m_random, 10) == 0 ? CastBy::Hand : CastBy::Program;

    GeneratedFile file;
    Reading& reading = file.kept.reading;
    reading.userName = person.name;
    reading.userBirthDate = person.birthDate;
    reading.userQuestion = question;
    reading.stoneType = stoneType;
    reading.spread = spread;
    reading.stones = CastSpread(m_random, spread);
    reading.castAt = castAt;
    reading.programVersion = "1.0";
    reading.castBy = castBy;
    // MakeNotes draws only for these readings, and its draws shift every draw after it.
    if (Pick(m_random, 5) == 0)
        file.kept.notes = MakeNotes(m_random, castAt);

    // The year folder comes from the cast's day; QTimeZone(0) keeps the name independent of the
    // machine's time zone.
    const int year = static_cast<int>(year_month_day(floor<days>(castAt)).year());
    file.relativePath =
        QString::number(year) + QLatin1Char('/') + JournalFileName(reading, 1, QTimeZone(0));
    // Every file but the block's chosen one is written whole; a bad file has drawn all the same
    // values first, so the sequence is unchanged, and kept still holds its reading.
    if (index % FilesPerBadFile != m_badAt) {
        file.bytes = WriteReadingFile(file.kept);
        return file;
    }
    // The damage rotates by block: block 0 is cut short, block 1 not JSON, block 2 an unknown
    // rune, block 3 cut short again.
    switch (index / FilesPerBadFile % 3) {
    case 0:
        file.kind = GeneratedFileKind::CutShort;
        file.bytes = CutShortInStones(file.kept);
        break;
    case 1:
        file.kind = GeneratedFileKind::NotJson;
        file.bytes = NotJson(file.kept);
        break;
    default:
        file.kind = GeneratedFileKind::UnknownRune;
        file.bytes = WithUnknownRune(file.kept);
        break;
    }
    return file;
}

std::optional<QString> WriteJournal(const QString& folder, int count, unsigned seed) {
    // A negative count is refused before the disk is touched; a count of 0 writes nothing and
    // returns nullopt.
    if (count < 0)
        return QStringLiteral("a journal cannot hold %1 readings").arg(count);
    // An existing file at the folder path is refused up front; a missing folder is fine, as mkpath
    // makes it along with the year folder.
    if (const QFileInfo info(folder); info.exists() && !info.isDir())
        return QStringLiteral("%1 is a file, not a folder").arg(folder);
    const QDir root(folder);
    JournalGenerator generator(seed);
    for (int i = 0; i < count; ++i) {
        const GeneratedFile file = generator.Next();
        const QString path = root.filePath(file.relativePath);
        // A path already present, or a symlink even with nothing behind it, stops the run so
        // nothing is replaced; files written before it stay.
        if (const QFileInfo info(path); info.exists() || info.isSymLink())
            return QStringLiteral("%1 is there already, and is left as it was").arg(path);
        if (!root.mkpath(QFileInfo(path).path()))
            return QStringLiteral("the folder %1 cannot be made").arg(QFileInfo(path).path());
        // The first failed save ends the run, with the files before it left in place.
        if (const std::optional<QString> reason = WriteFileAtomically(path, file.bytes))
            return QStringLiteral("could not save %1: %2").arg(path, *reason);
    }
    return std::nullopt;
}

} // namespace stavemere::test
