/*
 * Turns a KeptReading into a JSON object and turns raw bytes back into one. Reading goes in
 * stages: ReadReadingFile refuses empty text, text that is not UTF-8 and raw control bytes, then
 * parses the JSON; IsUtf8CutShort and EndsEarly tell a save that stopped part way from other bad
 * input. A ReadingFileParser then checks the kind and version, the text fields, the names it
 * resolves through the lore, the stones against the spread, and the optional castBy and notes,
 * stopping at the first problem. Each failure comes back as a plain-words reason instead of a
 * reading. Times use one fixed UTC form, written by IsoUtc and read by ParseIsoUtc.
 */
#include "document/readingfile.h"

#include "document/readingnames.h"
#include "reading/casting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace stavemere {

namespace {

namespace field {
// Keys of the JSON object; ReadingFileObject writes and the parser reads these same constants, so
// changing one changes the file format on both sides.
constexpr QLatin1StringView Format("format");
constexpr QLatin1StringView Version("version");
constexpr QLatin1StringView Name("name");
constexpr QLatin1StringView BirthDate("birthDate");
constexpr QLatin1StringView Question("question");
constexpr QLatin1StringView StoneType("stoneType");
constexpr QLatin1StringView Spread("spread");
constexpr QLatin1StringView Stones("stones");
constexpr QLatin1StringView Slot("slot");
constexpr QLatin1StringView Rune("rune");
constexpr QLatin1StringView Facing("facing");
constexpr QLatin1StringView CastAt("castAt");
constexpr QLatin1StringView ProgramVersion("programVersion");
constexpr QLatin1StringView CastBy("castBy");
constexpr QLatin1StringView Notes("notes");
constexpr QLatin1StringView Text("text");
constexpr QLatin1StringView WrittenAt("writtenAt");
} // namespace field

// castBy's values; a file without the field was cast by the program.
constexpr QLatin1StringView CastByHand("hand");
// ReadCastBy refuses any castBy text other than these two.
constexpr QLatin1StringView CastByProgram("program");

// A quoted piece of the file inside a message: short, and with nothing in it that would
// disturb the line it is shown on.
QString Quoted(QString text) {
    // A 45-character name shows as its first 40 characters followed by an ellipsis (U+2026).
    constexpr qsizetype MostShown = 40;
    if (text.size() > MostShown)
        text = text.left(MostShown) + QChar(0x2026);
    // Runs after the cut so that a surrogate pair split at character 40 is replaced too; each
    // UTF-16 unit is tested alone, so both halves of an intact pair become replacement characters
    // as well.
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c.isSurrogate())
            c = QChar::ReplacementCharacter;
    }
    // Wrapped in curly quotes, U+201C and U+201D.
    return QChar(0x201C) + text + QChar(0x201D);
}

// Lets the field-name constants be quoted in messages the same way as text from the file.
QString Quoted(QLatin1StringView name) {
    return Quoted(QString(name));
}

// A JSON value's type in plain words for messages; Null and Undefined both fall through to "null".
QString Describe(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool:
        return QStringLiteral("true or false");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("text");
    case QJsonValue::Array:
        return QStringLiteral("a list");
    case QJsonValue::Object:
        return QStringLiteral("a group of fields");
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("null");
}

QString TwoDigits(unsigned value) {
    // Zero-padded to two digits: 7 becomes "07".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString IsoUtc(std::chrono::sys_seconds time) {
    // floor, unlike a plain cast, rounds times before 1970 down, so one second before the epoch
    // gives day 1969-12-31 and a remainder of 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{time - day};
    return QStringLiteral("%1-%2-%3T%4:%5:%6Z")
        .arg(static_cast<int>(date.year()), 4, 10, QLatin1Char('0'))
        .arg(TwoDigits(static_cast<unsigned>(date.month())))
        .arg(TwoDigits(static_cast<unsigned>(date.day())))
        .arg(TwoDigits(static_cast<unsigned>(clock.hours().count())))
        .arg(TwoDigits(static_cast<unsigned>(clock.minutes().count())))
        .arg(TwoDigits(static_cast<unsigned>(clock.seconds().count())));
}

namespace {

// Exactly YYYY-MM-DDTHH:MM:SSZ: the one form the program writes.
std::optional<std::chrono::sys_seconds> ParseIsoUtc(const QString& text) {
    // Each '0' marks a place that must hold a digit; every other character must match exactly.
    static constexpr char16_t Pattern[] = u"0000-00-00T00:00:00Z";
    // The array's length less its terminating null: 20.
    constexpr qsizetype Length = sizeof(Pattern) / sizeof(Pattern[0]) - 1;
    if (text.size() != Length)
        return std::nullopt;
    for (qsizetype i = 0; i < Length; ++i) {
        const bool digitWanted = Pattern[i] == u'0';
        const QChar c = text[i];
        if (digitWanted ? !(c >= u'0' && c <= u'9') : c != QChar(Pattern[i]))
            return std::nullopt;
    }
    // Every place it reads was checked as a digit above, so toInt always gets a number.
    const auto number = [&text](qsizetype from, qsizetype length) {
        return text.mid(from, length).toInt();
    };
    const std::chrono::year_month_day date{std::chrono::year{number(0, 4)},
                                           std::chrono::month{static_cast<unsigned>(number(5, 2))},
                                           std::chrono::day{static_cast<unsigned>(number(8, 2))}};
    const int hours = number(11, 2);
    const int minutes = number(14, 2);
    const int seconds = number(17, 2);
    // date.ok() refuses month 00, day 00 and days a month lacks (2026-02-30 fails, 2024-02-29
    // passes); hour 24 and second 60 are refused here as well.
    if (!date.ok() || hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    return std::chrono::sys_days{date} + std::chrono::hours{hours} + std::chrono::minutes{minutes} +
           std::chrono::seconds{seconds};
}

QString FromU16(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string ToU16(const QString& text) {
    // The UTF-16 units are taken as they are, with no check that surrogates pair up.
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

bool IsUtf8(QByteArrayView bytes) {
    // Stateless, so the decoder keeps no partial character between calls; the decoded text itself
    // is only needed to run the check.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes);
    return !decoder.hasError();
}

// UTF-8 up to a character cut off at the end, as a save that stopped part way leaves it.
bool IsUtf8CutShort(const QByteArray& bytes) {
    // Tries cutting one, two and then three bytes off the end, never more than the file holds. A
    // file ending E2 82, two bytes of a three-byte character: cut 1 lands on 82, a continuation
    // byte, and is skipped; cut 2 lands on E2, a lead byte (0xC2 or above), and the rest is valid,
    // so it is cut short.
    constexpr qsizetype LongestCut = 3; // of a character's four bytes
    for (qsizetype cut = 1; cut <= std::min(LongestCut, bytes.size()); ++cut) {
        const auto lead = static_cast<unsigned char>(bytes[bytes.size() - cut]);
        if (lead >= 0xC2 && IsUtf8(QByteArrayView(bytes).chopped(cut)))
            return true;
    }
    return false;
}

// JSON allows no control character but tab, line feed and carriage return between its
// tokens, and none at all inside a string: there it is written as an escape. Returns the byte
// offset of the first one out of place.
std::optional<qsizetype> StrayControlCharacter(const QByteArray& bytes) {
    // Tracks whether the scan is inside a string, and whether the previous byte was a backslash
    // inside one, so that \" does not end the string.
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Tested before the escape state, so a backslash followed by a raw line feed inside a
        // string is still caught.
        if (byte < 0x20 && (inString || (byte != '\t' && byte != '\n' && byte != '\r')))
            return i;
        if (escaped)
            escaped = false;
        else if (inString && byte == '\\')
            escaped = true;
        else if (byte == '"')
            inString = !inString;
    }
    return std::nullopt;
}

// An escape cut off at the end: a backslash, perhaps a u and up to three hex digits.
constexpr qsizetype LongestEscapeCut = 5;
bool EndsInPartOfAnEscape(QByteArrayView text) {
    // Starts at the last backslash; with none, the tail is the whole text, does not start with a
    // backslash and is refused.
    const QByteArrayView tail = text.sliced(std::max<qsizetype>(text.lastIndexOf('\\'), 0));
    if (!tail.startsWith('\\') || tail.size() > LongestEscapeCut ||
        (tail.size() > 1 && tail[1] != 'u'))
        return false;
    // For a lone backslash nothing follows the first two places, and all_of on nothing is true.
    return std::ranges::all_of(tail.sliced(std::min<qsizetype>(tail.size(), 2)), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// The parser ran off the end of the text that began a reading: a save stopped part way.
bool EndsEarly(const QByteArray& bytes, const QJsonParseError& error) {
    // end is the length without trailing whitespace: the last byte the parser could have read.
    qsizetype end = bytes.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(bytes[end - 1])))
        --end;
    // A reading is an object, so only text opening with '{' can be a cut-off reading.
    if (!bytes.trimmed().startsWith('{'))
        return false;
    switch (error.error) {
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::UnterminatedString:
    case QJsonParseError::TerminationByNumber:
        // An error reported at or past the last non-space byte means the parser wanted more text
        // than there was.
        return error.offset >= end;
    case QJsonParseError::IllegalEscapeSequence:
        // A broken escape counts only when reported within the last five bytes and the text really
        // ends in part of an escape.
        return error.offset >= end - LongestEscapeCut &&
               EndsInPartOfAnEscape(QByteArrayView(bytes).first(end));
    default:
        return false;
    }
}

// Reads one reading out of a parsed document, stopping at the first thing wrong; m_reason
// then says what it is.
class ReadingFileParser {
public:
    KeptReadingOrReason Parse(const QJsonObject& root);

private:
    // The only place m_reason is set; returning false lets callers write return Fail(...) in one
    // step.
    bool Fail(const QString& reason) {
        m_reason = reason;
        return false;
    }
    bool CheckKindAndVersion(const QJsonObject& root);
    bool ReadField(const QJsonObject& object, QLatin1StringView name, QJsonValue::Type type,
                   QJsonValue& value, const QString& where = {});
    bool ReadText(const QJsonObject& object, QLatin1StringView name, QString& text);
    bool ReadStones(const QJsonArray& stones, SpreadType spread, std::vector<Stone>& read);
    bool ReadStone(const QJsonValue& value, const QString& where, SpreadType spread, Stone& stone);
    bool ReadCastBy(const QJsonObject& root, CastBy& castBy);
    bool ReadNotes(const QJsonObject& root, std::vector<Note>& notes);
    bool ReadNote(const QJsonValue& value, const QString& where, Note& note);

    // Holds the first failure only, since every reader returns as soon as one fails; Parse hands
    // it back.
    QString m_reason;
};

// With no where, a missing field reads "the field “name” is missing"; with where "stone 2" it
// reads "stone 2 has no “rune”". A field present with the wrong type reads, for example, "stone
// 2's “slot” should be a number, but it is text".
bool ReadingFileParser::ReadField(const QJsonObject& object, QLatin1StringView name,
                                  QJsonValue::Type type, QJsonValue& value, const QString& where) {
    const QString subject = where.isEmpty()
                                ? QStringLiteral("the field %1").arg(Quoted(name))
                                : QStringLiteral("%1 has no %2").arg(where, Quoted(name));
    if (!object.contains(name))
        return Fail(where.isEmpty() ? subject + QStringLiteral(" is missing") : subject);
    value = object.value(name);
    if (value.type() == type)
        return true;
    // A default value of the wanted type, built only so that Describe can name that type.
    const QString wanted = Describe(QJsonValue(type));
    const QString field =
        where.isEmpty() ? Quoted(name) : where + QStringLiteral("'s ") + Quoted(name);
    return Fail(
        QStringLiteral("%1 should be %2, but it is %3").arg(field, wanted, Describe(value)));
}

// Used only for top-level fields, so its messages have no where.
bool ReadingFileParser::ReadText(const QJsonObject& object, QLatin1StringView name, QString& text) {
    QJsonValue value;
    if (!ReadField(object, name, QJsonValue::String, value))
        return false;
    text = value.toString();
    return true;
}

bool ReadingFileParser::CheckKindAndVersion(const QJsonObject& root) {
    // toString gives empty text when format is missing or not text, and that lands in the "some
    // other kind" message.
    const QString kind = root.value(field::Format).toString();
    if (kind != QLatin1StringView(ReadingFileKind)) {
        // Any kind starting "stavemere-" other than a reading is another of the program's own file
        // kinds.
        if (kind.startsWith(QLatin1StringView("stavemere-")))
            return Fail(QStringLiteral("it is a Stavemere file of another kind (%1), not a reading")
                            .arg(Quoted(kind)));
        return Fail(
            QStringLiteral("it is not a Stavemere reading (it is JSON of some other kind)"));
    }
    QJsonValue value;
    if (!ReadField(root, field::Version, QJsonValue::Double, value))
        return false;
    // JSON numbers arrive as doubles; 1 compares equal to version 1.
    const double version = value.toDouble();
    // Version 2 gets the newer-program message; 0, -1 or 0.5 get the never-written one.
    if (version > ReadingFileVersion)
        return Fail(
            QStringLiteral("it was saved by a newer Stavemere (reading file version %1; this "
                           "Stavemere reads version %2)")
                .arg(version)
                .arg(ReadingFileVersion));
    if (version != ReadingFileVersion)
        return Fail(
            QStringLiteral("its version (%1) is not one Stavemere ever wrote").arg(version));
    return true;
}

bool ReadingFileParser::ReadStone(const QJsonValue& value, const QString& where, SpreadType spread,
                                  Stone& stone) {
    if (!value.isObject())
        return Fail(QStringLiteral("%1 should be a group of fields, but it is %2")
                        .arg(where, Describe(value)));
    const QJsonObject object = value.toObject();
    QJsonValue slot, rune, facing;
    // Fields are checked in the order slot, rune, facing, and then the names, the facing rules and
    // the slot number, so a stone with several faults reports the first in that order.
    if (!ReadField(object, field::Slot, QJsonValue::Double, slot, where) ||
        !ReadField(object, field::Rune, QJsonValue::String, rune, where) ||
        !ReadField(object, field::Facing, QJsonValue::String, facing, where))
        return false;

    const std::optional<RuneIndex> runeIndex = RuneNamed(rune.toString());
    if (!runeIndex)
        return Fail(QStringLiteral("%1 names a rune that does not exist: %2")
                        .arg(where, Quoted(rune.toString())));
    const std::optional<Facing> facingIndex = FacingNamed(facing.toString());
    if (!facingIndex)
        return Fail(
            QStringLiteral("%1 lies in a way that does not exist: %2 (a stone lies Upright, "
                           "Merkstave or Reversed)")
                .arg(where, Quoted(facing.toString())));
    const QString runeName = RuneName(*runeIndex);
    // The rune's facing group limits its facings: the Blank lies only Upright, a TwoWay rune never
    // Reversed, a ThreeWay rune any way.
    switch (FacingGroupOf(*runeIndex)) {
    case FacingGroup::Blank:
        if (*facingIndex != Upright)
            return Fail(QStringLiteral("%1 is the Blank rune lying %2, but the Blank only lies "
                                       "Upright")
                            .arg(where, FacingName(*facingIndex)));
        break;
    case FacingGroup::TwoWay:
        if (*facingIndex == Reversed)
            return Fail(QStringLiteral("%1 is %2 lying Reversed, but %2 never lies Reversed")
                            .arg(where, runeName));
        break;
    case FacingGroup::ThreeWay:
        break;
    }

    const double slotNumber = slot.toDouble();
    // 2.5 is refused here; 2.0 passes.
    if (slotNumber != std::floor(slotNumber))
        return Fail(
            QStringLiteral("%1's slot (%2) is not a whole number").arg(where).arg(slotNumber));
    // The bounds are tested before the cast, and || stops at the first true, so GridSlot never
    // receives a negative or too-large value; -1 and GridSlotCount are both refused before
    // SlotInSpread is asked.
    if (slotNumber < 0 || slotNumber >= GridSlotCount ||
        !SlotInSpread(spread, static_cast<GridSlot>(slotNumber)))
        return Fail(QStringLiteral("%1 lies in slot %2, which the %3 spread does not have")
                        .arg(where)
                        .arg(slotNumber)
                        .arg(SpreadName(spread)));
    stone = {static_cast<GridSlot>(slotNumber), *runeIndex, *facingIndex};
    return true;
}

bool ReadingFileParser::ReadStones(const QJsonArray& stones, SpreadType spread,
                                   std::vector<Stone>& read) {
    const auto slotCount = static_cast<qsizetype>(SpreadSlots(spread).size());
    // The count must match exactly; for example, 2 stones in a spread of 3 gives "it holds 2
    // stones, but the … spread has 3".
    if (stones.size() != slotCount)
        return Fail(
            QStringLiteral("it holds %1 %2, but the %3 spread has %4")
                .arg(stones.size())
                .arg(stones.size() == 1 ? QStringLiteral("stone") : QStringLiteral("stones"))
                .arg(SpreadName(spread))
                .arg(slotCount));
    for (qsizetype i = 0; i < stones.size(); ++i) {
        // Stones are numbered from 1 in messages, as they stand in the file.
        const QString where = QStringLiteral("stone %1").arg(i + 1);
        Stone stone;
        if (!ReadStone(stones[i], where, spread, stone))
            return false;
        // Each new stone is compared with every earlier one; a repeat names both, such as "stones
        // 1 and 3".
        for (std::size_t earlier = 0; earlier < read.size(); ++earlier) {
            const QString both = QStringLiteral("stones %1 and %2").arg(earlier + 1).arg(i + 1);
            if (read[earlier].slot == stone.slot)
                return Fail(QStringLiteral("%1 both lie in slot %2").arg(both).arg(stone.slot));
            if (read[earlier].rune == stone.rune)
                return Fail(QStringLiteral("%1 are both %2, but a rune is cast only once")
                                .arg(both, RuneName(stone.rune)));
        }
        read.push_back(stone);
    }
    // With the count equal to the spread's, each slot in the spread and none repeated, the stones
    // hold as many distinct slots as the spread has; sorting by slot makes their order independent
    // of the file's.
    std::ranges::sort(read, {}, &Stone::slot);
    return true;
}

bool ReadingFileParser::ReadCastBy(const QJsonObject& root, CastBy& castBy) {
    // A file without castBy leaves the value the Reading already holds.
    if (!root.contains(field::CastBy))
        return true;
    QJsonValue value;
    if (!ReadField(root, field::CastBy, QJsonValue::String, value))
        return false;
    const QString name = value.toString();
    // "program" also leaves castBy as it was.
    if (name == CastByHand)
        castBy = CastBy::Hand;
    else if (name != CastByProgram)
        return Fail(QStringLiteral("%1 should be %2 or %3, but it is %4")
                        .arg(Quoted(field::CastBy), Quoted(CastByHand), Quoted(CastByProgram),
                             Quoted(name)));
    return true;
}

// Both text and writtenAt are required, and writtenAt must be in the fixed time form.
bool ReadingFileParser::ReadNote(const QJsonValue& value, const QString& where, Note& note) {
    if (!value.isObject())
        return Fail(QStringLiteral("%1 should be a group of fields, but it is %2")
                        .arg(where, Describe(value)));
    const QJsonObject object = value.toObject();
    QJsonValue text, writtenAt;
    if (!ReadField(object, field::Text, QJsonValue::String, text, where) ||
        !ReadField(object, field::WrittenAt, QJsonValue::String, writtenAt, where))
        return false;
    // Any time at all: a person may write down today what a reading told them years ago, or
    // date a note before the cast it belongs to.
    const std::optional<std::chrono::sys_seconds> time = ParseIsoUtc(writtenAt.toString());
    if (!time)
        return Fail(QStringLiteral("%1's time %2 is not a date and time like 2026-12-14T10:30:00Z")
                        .arg(where, Quoted(writtenAt.toString())));
    note = {*time, ToU16(text.toString())};
    return true;
}

// Optional: a reading with no notes leaves the field out.
bool ReadingFileParser::ReadNotes(const QJsonObject& root, std::vector<Note>& notes) {
    if (!root.contains(field::Notes))
        return true;
    QJsonValue value;
    if (!ReadField(root, field::Notes, QJsonValue::Array, value))
        return false;
    const QJsonArray list = value.toArray();
    // Notes are kept in file order, numbered from 1 in messages as "note 1", "note 2".
    for (qsizetype i = 0; i < list.size(); ++i) {
        Note note;
        if (!ReadNote(list[i], QStringLiteral("note %1").arg(i + 1), note))
            return false;
        notes.push_back(std::move(note));
    }
    return true;
}

KeptReadingOrReason ReadingFileParser::Parse(const QJsonObject& root) {
    // Checked first, so a file of another kind is named as such rather than as one missing a
    // field.
    if (!CheckKindAndVersion(root))
        return m_reason;

    Reading reading;
    QString name, birthDate, question, stoneTypeName, spreadName, castAt, programVersion;
    // Every text field is read before any name is looked up, so a missing field is reported before
    // an unknown name.
    if (!ReadText(root, field::Name, name) || !ReadText(root, field::BirthDate, birthDate) ||
        !ReadText(root, field::Question, question) ||
        !ReadText(root, field::StoneType, stoneTypeName) ||
        !ReadText(root, field::Spread, spreadName) || !ReadText(root, field::CastAt, castAt) ||
        !ReadText(root, field::ProgramVersion, programVersion))
        return m_reason;

    const std::optional<StoneType> stoneType = StoneTypeNamed(stoneTypeName);
    // These failures come straight back as reasons without going through Fail, so m_reason is not
    // set.
    if (!stoneType)
        return QStringLiteral("it names a stone type that does not exist: %1")
            .arg(Quoted(stoneTypeName));
    const std::optional<SpreadType> spread = SpreadNamed(spreadName);
    if (!spread)
        return QStringLiteral("it names a spread that does not exist: %1").arg(Quoted(spreadName));
    const std::optional<std::chrono::sys_seconds> castTime = ParseIsoUtc(castAt);
    if (!castTime)
        return QStringLiteral("its cast time %1 is not a date and time like 2026-12-14T10:30:00Z")
            .arg(Quoted(castAt));

    // The stones are read only after the spread is known, since ReadStones checks counts and slots
    // against it.
    QJsonValue stones;
    if (!ReadField(root, field::Stones, QJsonValue::Array, stones) ||
        !ReadStones(stones.toArray(), *spread, reading.stones) || !ReadCastBy(root, reading.castBy))
        return m_reason;
    std::vector<Note> notes;
    if (!ReadNotes(root, notes))
        return m_reason;

    // The reading is filled in only after every check has passed, so a failure never gives back
    // part of a reading.
    reading.userName = ToU16(name);
    reading.userBirthDate = ToU16(birthDate);
    reading.userQuestion = ToU16(question);
    reading.stoneType = *stoneType;
    reading.spread = *spread;
    reading.castAt = *castTime;
    // toStdString stores the program version as UTF-8.
    reading.programVersion = programVersion.toStdString();
    return KeptReading{std::move(reading), std::move(notes)};
}

// One message serves both ways a save stopped part way is found: a character cut off in the UTF-8
// and JSON that ends too soon.
QString CutShort() {
    return QStringLiteral("the file is cut short: it ends before the reading does");
}

} // namespace

QJsonObject ReadingFileObject(const KeptReading& kept) {
    const Reading& reading = kept.reading;
    QJsonArray stones;
    // Stones are written in the order the reading holds them.
    for (const Stone& stone : reading.stones) {
        // The slot goes out as a JSON number, which ReadStone reads back as a double and checks is
        // whole.
        stones.append(QJsonObject{{field::Slot, stone.slot},
                                  {field::Rune, RuneName(stone.rune)},
                                  {field::Facing, FacingName(stone.facing)}});
    }
    QJsonObject root{
        {field::Format, QLatin1StringView(ReadingFileKind)},
        {field::Version, ReadingFileVersion},
        {field::Name, FromU16(reading.userName)},
        {field::BirthDate, FromU16(reading.userBirthDate)},
        {field::Question, FromU16(reading.userQuestion)},
        {field::StoneType, StoneTypeName(reading.stoneType)},
        {field::Spread, SpreadName(reading.spread)},
        {field::Stones, stones},
        {field::CastAt, IsoUtc(reading.castAt)},
        {field::ProgramVersion, QString::fromStdString(reading.programVersion)},
    };
    // Left out when they say nothing, so that such a reading's file is the one the first version
    // of the program wrote.
    if (reading.castBy == CastBy::Hand)
        root.insert(field::CastBy, CastByHand);
    // Notes are left out when there are none, as ReadNotes expects.
    if (!kept.notes.empty()) {
        QJsonArray notes;
        for (const Note& note : kept.notes)
            notes.append(QJsonObject{{field::Text, FromU16(note.text)},
                                     {field::WrittenAt, IsoUtc(note.writtenAt)}});
        root.insert(field::Notes, notes);
    }
    return root;
}

QByteArray WriteReadingFile(const KeptReading& kept) {
    // Indented JSON, which toJson gives as UTF-8 bytes.
    return QJsonDocument(ReadingFileObject(kept)).toJson(QJsonDocument::Indented);
}

KeptReadingOrReason ReadReadingFile(const QByteArray& bytes) {
    // Whitespace alone also counts as empty.
    if (bytes.trimmed().isEmpty())
        return QStringLiteral("the file is empty");
    // The UTF-8 test comes before parsing, so a binary file gets a plain reason rather than a JSON
    // error.
    if (!IsUtf8(bytes)) {
        // Invalid UTF-8 is taken for a cut-off save only when the text opens like a reading and is
        // valid up to a final partial character.
        if (bytes.trimmed().startsWith('{') && IsUtf8CutShort(bytes))
            return CutShort();
        return QStringLiteral("it is not a Stavemere reading (it is not UTF-8 text)");
    }
    // Checked before parsing so the reason names the raw byte; the offset is shown counting from
    // 1.
    if (const std::optional<qsizetype> at = StrayControlCharacter(bytes))
        return QStringLiteral("it is not a Stavemere reading (it holds a raw control character, "
                              "byte %1 of the file)")
            .arg(*at + 1);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // A parse error at the very end of text that opened as an object is reported as a cut-off
        // save, not as bad JSON.
        if (EndsEarly(bytes, error))
            return CutShort();
        return QStringLiteral("it is not a Stavemere reading (it is not JSON: %1 at byte %2)")
            .arg(error.errorString())
            .arg(error.offset + 1);
    }
    // Valid JSON whose top level is a list, or anything other than an object, is refused here.
    if (!document.isObject())
        return QStringLiteral("it is not a Stavemere reading (it is JSON of some other kind)");
    // A fresh parser each time, so no reason is left over from an earlier file.
    return ReadingFileParser().Parse(document.object());
}

} // namespace stavemere
