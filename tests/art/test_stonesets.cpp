/*
 * Checks the committed stone picture art and the generator that draws it. Most checks compare a
 * carved rune's picture with its set's Blank, pixel by pixel, inside and outside masks that
 * PaintedMask paints from GlyphArea and GlyphCore. Together they require a stone that fills a
 * white frame, and changes from the Blank only along the glyph. They require ink in the strokes
 * that the Blank lacks, and the same glyph in every set. They also require committed files that
 * match StonePictureArtist within JPEG losses, and an artist that draws the same image each time.
 */
#include "art/artpaths.h"
#include "art/generator/stonepictureartist.h"
#include "artmeasures.h"
#include "arttests.h"

#include <QTest>
#include <array>

namespace stavemere::arttest {

namespace {

// Every pixel loop below walks this size, so each loaded picture must be at least this large.
const QSize PictureSize = art::StonePictureSize;

QImage StoneImage(StoneType stoneType, RuneIndex rune) {
    return LoadArt(art::StonePictureFile(stoneType, rune));
}

// All three channels must reach 248, so slight JPEG noise on the background still counts as white:
// (250, 249, 255) is white, (250, 247, 255) is not.
bool IsWhite(QRgb colour) {
    return qRed(colour) >= 248 && qGreen(colour) >= 248 && qBlue(colour) >= 248;
}

// One row per stone type, named after its folder and carrying the index that StoneTypeAt turns
// back into the type.
void AddSetRows() {
    QTest::addColumn<int>("stoneType");
    for (const StoneType stoneType : AllStoneTypes)
        QTest::newRow(qPrintable(art::StoneFolder(stoneType))) << ToIndex(stoneType);
}

// Pixels that a glyph changes: where the picture and the Blank of its set clearly differ.
std::vector<bool> GlyphFootprint(StoneType stoneType, RuneIndex rune) {
    const QImage blank = StoneImage(stoneType, BlankRune);
    const QImage picture = StoneImage(stoneType, rune);
    // The flags are pushed row by row, so index y * width + x is the same pixel in any two
    // footprints and Overlap can pair them by index. A luma change must exceed 25: 100 against 126
    // is marked, 100 against 125 is not.
    std::vector<bool> footprint;
    for (int y = 0; y < PictureSize.height(); ++y)
        for (int x = 0; x < PictureSize.width(); ++x)
            footprint.push_back(std::abs(Luma(picture.pixel(x, y)) - Luma(blank.pixel(x, y))) > 25);
    return footprint;
}

// Intersection over union of two footprints of equal length. For example, 10 marked in a, 8 in b
// and 6 shared give 6 / 12 = 0.5. It is 0 when neither marks anything.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0;
    int either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i] ? 1 : 0;
        either += a[i] || b[i] ? 1 : 0;
    }
    return either == 0 ? 0.0 : double(both) / either;
}

} // namespace

void TestStoneSets::stoneFillsTheFrameOnWhite_data() {
    AddSetRows();
}

void TestStoneSets::stoneFillsTheFrameOnWhite() {
    QFETCH(int, stoneType);
    for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
        const QImage image = StoneImage(StoneTypeAt(stoneType).value(), rune);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            QVERIFY2(IsWhite(image.pixel(corner)), qPrintable(QStringLiteral("rune %1").arg(rune)));
        // A default QRect is null, and uniting a null rect with another gives the other, so this
        // grows into the bounding box of all non-white pixels.
        QRect stone;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!IsWhite(image.pixel(x, y)))
                    stone |= QRect(x, y, 1, 1);
        // Integer arithmetic: a 200 by 250 picture needs a box at least 150 wide and 200 high.
        QVERIFY2(stone.width() >= image.width() * 3 / 4 && stone.height() >= image.height() * 4 / 5,
                 qPrintable(QStringLiteral("rune %1: stone covers only %2 x %3")
                                .arg(rune)
                                .arg(stone.width())
                                .arg(stone.height())));
        // The middle pixel must be stone too, not only the area inside the bounding box.
        QVERIFY(!IsWhite(image.pixel(image.rect().center())));
    }
}

void TestStoneSets::pictureDiffersFromBlankOnlyAlongItsGlyph_data() {
    QTest::addColumn<int>("stoneType");
    QTest::addColumn<int>("rune");
    for (const StoneType stoneType : AllStoneTypes) {
        for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
            // The Blank is the reference every carved picture is compared with, so it gets no row
            // of its own.
            if (rune == BlankRune)
                continue;
            QTest::addRow("%s %d", qPrintable(art::StoneFolder(stoneType)), rune)
                << ToIndex(stoneType) << int(rune);
        }
    }
}

void TestStoneSets::pictureDiffersFromBlankOnlyAlongItsGlyph() {
    QFETCH(int, stoneType);
    QFETCH(int, rune);
    const QImage blank = StoneImage(StoneTypeAt(stoneType).value(), BlankRune);
    const QImage picture = StoneImage(StoneTypeAt(stoneType).value(), rune);
    // The groove's walls and JPEG's blocks reach a little beyond the stroke itself.
    const QImage nearGlyph = PaintedMask(GlyphArea(rune, PictureSize), PictureSize, 3.0);
    // The core is the stroke alone, with no widening, so the faintness check measures only where
    // the glyph is cut.
    const QImage core = PaintedMask(GlyphCore(rune, PictureSize), PictureSize);
    int worstOutside = 0;
    double outsideSum = 0;
    int outsideCount = 0;
    double coreSum = 0;
    int coreCount = 0;
    for (int y = 0; y < PictureSize.height(); ++y) {
        for (int x = 0; x < PictureSize.width(); ++x) {
            const QRgb a = picture.pixel(x, y);
            const QRgb b = blank.pixel(x, y);
            if (!InMask(nearGlyph, x, y)) {
                worstOutside = std::max(worstOutside, ChannelDifference(a, b));
                outsideSum += ChannelDifference(a, b);
                ++outsideCount;
            }
            if (InMask(core, x, y)) {
                coreSum += std::abs(Luma(a) - Luma(b));
                ++coreCount;
            }
        }
    }
    // Both limits are needed. One stray bright block can leave the mean under 1.5 but breaks the
    // worst limit of 40, while a faint wash over the whole stone stays under 40 but lifts the
    // mean.
    QVERIFY2(worstOutside <= 40 && outsideSum / outsideCount < 1.5,
             qPrintable(QStringLiteral("off the glyph: worst %1, mean %2")
                            .arg(worstOutside)
                            .arg(outsideSum / outsideCount)));
    // The mean luma change over the core pixels must be at least 30.
    QVERIFY2(coreSum / coreCount >= 30,
             qPrintable(QStringLiteral("glyph too faint: %1").arg(coreSum / coreCount)));
}

void TestStoneSets::blankShowsTheBareStone_data() {
    AddSetRows();
}

// Each stroke area of each carved rune must look mostly like ink on that rune's picture, and
// mostly like stone on the Blank. Ink and stone are the two reference colours, and each pixel is
// counted by whichever it is nearer to.
void TestStoneSets::blankShowsTheBareStone() {
    QFETCH(int, stoneType);
    const QImage blank = StoneImage(StoneTypeAt(stoneType).value(), BlankRune);
    // The glyph's ink, taken from the carved pictures; the stone's own colour from the Blank.
    QImage allCores(PictureSize, QImage::Format_Grayscale8);
    allCores.fill(0);
    double red = 0, green = 0, blue = 0;
    for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
        if (rune == BlankRune)
            continue;
        const QRgb ink = MeanColour(StoneImage(StoneTypeAt(stoneType).value(), rune),
                                    PaintedMask(GlyphCore(rune, PictureSize), PictureSize));
        red += qRed(ink);
        green += qGreen(ink);
        blue += qBlue(ink);
    }
    // Every rune but the Blank was averaged, so the sum of means is divided by one less than
    // RuneCount.
    const int carved = RuneCount - 1;
    const QRgb ink = qRgb(int(red / carved), int(green / carved), int(blue / carved));
    QPainterPath face;
    // An ellipse centred on the picture with radii of 32 and 36 percent, so 64 by 72 pixels on a
    // 200 by 200 picture, stays on the stone's face for the Blank's colour.
    face.addEllipse(QRectF(QPointF(0, 0), PictureSize).center(), PictureSize.width() * 0.32,
                    PictureSize.height() * 0.36);
    const QRgb stone = MeanColour(blank, PaintedMask(face, PictureSize));

    // Fraction of the mask's pixels whose colour lies nearer the averaged ink than the stone
    // colour.
    auto inkLikeShare = [&](const QImage& image, const QImage& mask) {
        int inkLike = 0;
        int total = 0;
        for (int y = 0; y < PictureSize.height(); ++y) {
            for (int x = 0; x < PictureSize.width(); ++x) {
                if (!InMask(mask, x, y))
                    continue;
                const QRgb pixel = image.pixel(x, y);
                inkLike += ColourDistance(pixel, ink) < ColourDistance(pixel, stone) ? 1 : 0;
                ++total;
            }
        }
        return double(inkLike) / total;
    };
    // Speckles and grains may look like ink here and there; a glyph fills its strokes with it.
    for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
        if (rune == BlankRune)
            continue;
        const QImage core = PaintedMask(GlyphCore(rune, PictureSize), PictureSize);
        const double onBlank = inkLikeShare(blank, core);
        const double onCarved =
            inkLikeShare(StoneImage(StoneTypeAt(stoneType).value(), rune), core);
        // Under 40 percent ink-like on the Blank and over 70 percent on the carved picture.
        QVERIFY2(onBlank < 0.4 && onCarved > 0.7,
                 qPrintable(QStringLiteral("strokes of rune %1: ink-like on the Blank %2, on its "
                                           "own picture %3")
                                .arg(rune)
                                .arg(onBlank)
                                .arg(onCarved)));
    }
}

void TestStoneSets::sameRuneHasTheSameGlyphInEverySet_data() {
    QTest::addColumn<int>("rune");
    for (RuneIndex rune = 1; rune <= RuneCount; ++rune)
        if (rune != BlankRune)
            QTest::addRow("rune %d", rune) << int(rune);
}

void TestStoneSets::sameRuneHasTheSameGlyphInEverySet() {
    QFETCH(int, rune);
    // Each set's footprint is stored at its ToIndex slot, and each unordered pair of sets is then
    // compared once, needing an overlap above 0.6.
    std::array<std::vector<bool>, StoneTypeCount> footprints;
    for (const StoneType stoneType : AllStoneTypes)
        footprints[static_cast<std::size_t>(ToIndex(stoneType))] = GlyphFootprint(stoneType, rune);
    for (std::size_t a = 0; a < footprints.size(); ++a) {
        for (std::size_t b = a + 1; b < footprints.size(); ++b) {
            const double overlap = Overlap(footprints[a], footprints[b]);
            QVERIFY2(
                overlap > 0.6,
                qPrintable(
                    QStringLiteral("sets %1 and %2 overlap by %3").arg(a).arg(b).arg(overlap)));
        }
    }
}

// The scale column picks the committed rendering: 1 reads the plain file, 2 reads its HiDpiFile
// and has the artist draw at twice PictureSize.
void TestStoneSets::committedPicturesMatchTheGenerator_data() {
    QTest::addColumn<int>("stoneType");
    QTest::addColumn<int>("rune");
    QTest::addColumn<int>("scale");
    QTest::newRow("gold Algiz") << 0 << 1 << 1;
    QTest::newRow("ice Blank") << 1 << 4 << 1;
    QTest::newRow("jade Jera @2x") << 2 << 13 << 2;
    QTest::newRow("spirit Sowilo") << 3 << 21 << 1;
    QTest::newRow("stone Wunjo @2x") << 4 << 25 << 2;
}

void TestStoneSets::committedPicturesMatchTheGenerator() {
    QFETCH(int, stoneType);
    QFETCH(int, rune);
    QFETCH(int, scale);
    const QString file = art::StonePictureFile(StoneTypeAt(stoneType).value(), rune);
    const QImage committed = LoadArt(scale == 2 ? art::HiDpiFile(file) : file);
    const QImage drawn = artgen::StonePictureArtist(StoneTypeAt(stoneType).value())
                             .Draw(rune, PictureSize * scale)
                             .convertToFormat(QImage::Format_RGB32);
    // Sizes must agree first, since the block comparison pairs the two images pixel for pixel.
    QCOMPARE(drawn.size(), committed.size());
    // Only JPEG's losses may separate them; a stale picture differs far more somewhere.
    const double difference = WorstBlockDifference(drawn, committed);
    // The worst block difference must stay below 15.
    QVERIFY2(difference < 15,
             qPrintable(QStringLiteral("worst block differs by %1").arg(difference)));
}

void TestStoneSets::generatorDrawsTheSamePictureEveryTime() {
    const artgen::StonePictureArtist artist(StoneType::Spirit);
    // Two draws of the same rune from one artist must be identical. Otherwise the comparison with
    // the committed files would have no fixed picture to match.
    QCOMPARE(artist.Draw(18, PictureSize), artist.Draw(18, PictureSize));
}

} // namespace stavemere::arttest
