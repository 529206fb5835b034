/*
 * Checks the pictures that are not rune stones: stone and spread category pictures, banner, blank
 * card, application and reading-file icons, the hand cursor, and the unpacked copies built into
 * the resources. Blobs floods the non-white areas of a picture into connected regions and counts
 * greenish and lavender pixels in each. GridPattern turns the blob centres into integer grid
 * cells, so a spread diagram's layout can be compared with a short list of points. The other tests
 * sample pixels at fixed places, compare against generator output or decoded originals, or feed
 * crafted byte data to the unpacked-picture reader.
 */
#include "art/artpaths.h"
#include "art/artpictures.h"
#include "art/generator/iconartist.h"
#include "art/unpackedpicture.h"
#include "artmeasures.h"
#include "arttests.h"

#include <QImageReader>
#include <QResource>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <limits>
#include <queue>

namespace stavemere::arttest {

namespace {

// A pixel counts as white only when every channel is at least 235, so slight JPEG noise on a white
// ground still reads as white.
bool IsNearWhite(QRgb colour) {
    return std::min({qRed(colour), qGreen(colour), qBlue(colour)}) >= 235;
}

// One connected non-white region: its bounding box, the mean of its pixel positions, and how many
// of its pixels look green or lavender.
struct Blob {
    QRect bounds;
    QPointF centre;
    int greenPixels = 0;
    int lavenderPixels = 0;
};

// Connected areas of the picture that are not white (four-neighbour flood fill).
std::vector<Blob> Blobs(const QImage& image) {
    // One flag per pixel, indexed row by row; a pixel is flagged when it is queued, so no flood
    // visits it twice.
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()), false);
    auto index = [&](int x, int y) { return static_cast<std::size_t>(y * image.width() + x); };
    std::vector<Blob> blobs;
    for (int y0 = 0; y0 < image.height(); ++y0) {
        for (int x0 = 0; x0 < image.width(); ++x0) {
            // Each unvisited non-white pixel starts a new breadth-first flood; pixels already
            // taken by an earlier blob are skipped.
            if (seen[index(x0, y0)] || IsNearWhite(image.pixel(x0, y0)))
                continue;
            Blob blob;
            double sumX = 0, sumY = 0;
            int count = 0;
            std::queue<QPoint> pending;
            pending.push({x0, y0});
            seen[index(x0, y0)] = true;
            while (!pending.empty()) {
                const QPoint p = pending.front();
                pending.pop();
                const QRgb colour = image.pixel(p);
                // The bounds start as a null rectangle; uniting with each 1×1 pixel rectangle
                // grows them to the smallest box holding every pixel of the blob.
                blob.bounds |= QRect(p, QSize(1, 1));
                sumX += p.x();
                sumY += p.y();
                ++count;
                // Green means green leads red by more than 25 and blue by more than 5.
                if (qGreen(colour) > qRed(colour) + 25 && qGreen(colour) > qBlue(colour) + 5)
                    ++blob.greenPixels;
                // Lavender means blue leads green by more than 15 and red leads green by more than
                // 5; a pixel may be neither.
                if (qBlue(colour) > qGreen(colour) + 15 && qRed(colour) > qGreen(colour) + 5)
                    ++blob.lavenderPixels;
                // Only the four side neighbours join a blob, so squares that touch only at a
                // corner stay separate.
                for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = p + step;
                    if (!image.rect().contains(next) || seen[index(next.x(), next.y())] ||
                        IsNearWhite(image.pixel(next)))
                        continue;
                    seen[index(next.x(), next.y())] = true;
                    pending.push(next);
                }
            }
            blob.centre = QPointF(sumX / count, sumY / count);
            // Blobs under 20 pixels are flooded and marked seen but not kept, so they cannot form
            // part of a later blob either.
            if (count >= 20) // ignore stray compression specks
                blobs.push_back(blob);
        }
    }
    return blobs;
}

// Blob centres as cells of a grid whose pitch is the closest spacing between two of them.
QList<QPoint> GridPattern(const std::vector<Blob>& blobs) {
    // The pitch is the smallest larger-axis gap between any two centres. For example, centres
    // (10,10), (30,10) and (20,30) give 20 for every pair. They map to cells (0,0), (2,0) and
    // (1,1), since qRound(0.5) is 1. That is the Fork row's layout.
    double pitch = std::numeric_limits<double>::max();
    for (std::size_t a = 0; a < blobs.size(); ++a)
        for (std::size_t b = a + 1; b < blobs.size(); ++b)
            pitch = std::min(pitch, std::max(std::abs(blobs[a].centre.x() - blobs[b].centre.x()),
                                             std::abs(blobs[a].centre.y() - blobs[b].centre.y())));
    double left = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::max();
    for (const Blob& blob : blobs) {
        left = std::min(left, blob.centre.x());
        top = std::min(top, blob.centre.y());
    }
    QList<QPoint> cells;
    for (const Blob& blob : blobs) {
        // A single blob has no pair to set the pitch, so it goes straight to cell (0,0); no blobs
        // gives an empty list.
        cells << (blobs.size() == 1 ? QPoint(0, 0)
                                    : QPoint(qRound((blob.centre.x() - left) / pitch),
                                             qRound((blob.centre.y() - top) / pitch)));
    }
    // Sorted by row, then column, so the data rows list their cells in reading order.
    std::sort(cells.begin(), cells.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    return cells;
}

} // namespace

// Each row gives a stone type index and the rune index its category picture must match.
void TestOtherPictures::stoneCategoryShowsItsStoneAndRune_data() {
    QTest::addColumn<int>("stoneType");
    QTest::addColumn<int>("rune");
    QTest::newRow("Gold with Algiz") << 0 << 1;
    QTest::newRow("Ice with Fehu") << 1 << 8;
    QTest::newRow("Jade with Berkano") << 2 << 3;
    QTest::newRow("Spirit with Hagalaz") << 3 << 10;
    QTest::newRow("Stone with Dagaz") << 4 << 5;
}

void TestOtherPictures::stoneCategoryShowsItsStoneAndRune() {
    QFETCH(int, stoneType);
    QFETCH(int, rune);
    const QImage category = LoadArt(art::StoneCategoryFile(StoneTypeAt(stoneType).value()));
    QCOMPARE(category.size(), art::CategoryPictureSize);
    // The category is a small copy of one stone picture: find the picture it is closest to.
    double best = std::numeric_limits<double>::max();
    int bestStoneType = -1;
    int bestRune = -1;
    for (const StoneType candidateType : AllStoneTypes) {
        for (RuneIndex candidateRune = 1; candidateRune <= RuneCount; ++candidateRune) {
            const QImage reduced =
                LoadArt(art::StonePictureFile(candidateType, candidateRune))
                    .scaled(category.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double difference = MeanDifference(category, reduced);
            if (difference < best) {
                best = difference;
                bestStoneType = ToIndex(candidateType);
                bestRune = candidateRune;
            }
        }
    }
    QCOMPARE(bestStoneType, stoneType);
    QCOMPARE(bestRune, rune);
}

void TestOtherPictures::spreadDiagramIsLaidOutAsTheSpread_data() {
    QTest::addColumn<int>("spreadType");
    QTest::addColumn<QList<QPoint>>("cells");
    // Cells are given in reading order, as GridPattern sorts them.
    QTest::newRow("Cross: a plus") << 0 << QList<QPoint>{{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}};
    QTest::newRow("Diamond: top, left, right, bottom")
        << 1 << QList<QPoint>{{1, 0}, {0, 1}, {2, 1}, {1, 2}};
    QTest::newRow("Fork: two above, one centred below")
        << 2 << QList<QPoint>{{0, 0}, {2, 0}, {1, 1}};
    QTest::newRow("Norn: three in a row") << 3 << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}};
    QTest::newRow("Single: one") << 4 << QList<QPoint>{{0, 0}};
}

void TestOtherPictures::spreadDiagramIsLaidOutAsTheSpread() {
    QFETCH(int, spreadType);
    QFETCH(QList<QPoint>, cells);
    // The dense rendering keeps clear white gaps between neighbouring squares.
    const QImage diagram =
        LoadArt(art::HiDpiFile(art::SpreadCategoryFile(SpreadTypeAt(spreadType).value())));
    const std::vector<Blob> blobs = Blobs(diagram);
    QCOMPARE(GridPattern(blobs), cells);
    for (const Blob& blob : blobs) {
        const double aspect = double(blob.bounds.width()) / blob.bounds.height();
        // The accepted width-to-height ratio lies between 0.85 and 1.18.
        QVERIFY2(aspect > 0.85 && aspect < 1.18, "not a square");
        QVERIFY2(blob.greenPixels > 0, "square without a green stone");
        // Each square must hold some green stone and more lavender than green, so a stone with no
        // lavender ground around it fails.
        QVERIFY2(blob.lavenderPixels > blob.greenPixels, "square not lavender");
    }
}

void TestOtherPictures::bannerRunsOffEveryEdge() {
    const QImage banner = LoadArt(art::BannerFile());
    QCOMPARE(banner.size(), art::BannerSize);
    // The share of non-white pixels along a straight run of count pixels from start, moving by
    // step.
    auto coveredShare = [&](QPoint start, QPoint step, int count) {
        int covered = 0;
        for (int i = 0; i < count; ++i)
            covered += IsNearWhite(banner.pixel(start + step * i)) ? 0 : 1;
        return double(covered) / count;
    };
    const int right = banner.width() - 1;
    const int bottom = banner.height() - 1;
    // Top, bottom, left and right edges are each checked to be more than 30% covered.
    QVERIFY(coveredShare({0, 0}, {1, 0}, banner.width()) > 0.3);
    QVERIFY(coveredShare({0, bottom}, {1, 0}, banner.width()) > 0.3);
    QVERIFY(coveredShare({0, 0}, {0, 1}, banner.height()) > 0.3);
    QVERIFY(coveredShare({right, 0}, {0, 1}, banner.height()) > 0.3);
    int covered = 0;
    for (int y = 0; y < banner.height(); ++y)
        for (int x = 0; x < banner.width(); ++x)
            covered += IsNearWhite(banner.pixel(x, y)) ? 0 : 1;
    // Integer arithmetic: the covered count must exceed seven tenths of the pixel count, rounded
    // down.
    QVERIFY2(covered > banner.width() * banner.height() * 7 / 10,
             "the stones leave too much white");
}

void TestOtherPictures::blankCardIsPlainWhite_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << art::BlankCardFile();
    QTest::newRow("@2x") << art::HiDpiFile(art::BlankCardFile());
}

// Every pixel needs all channels at or above 250; the check stops at the first failing pixel.
void TestOtherPictures::blankCardIsPlainWhite() {
    QFETCH(QString, file);
    const QImage card = LoadArt(file);
    QVERIFY(!card.isNull());
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            QVERIFY2(std::min({qRed(card.pixel(x, y)), qGreen(card.pixel(x, y)),
                               qBlue(card.pixel(x, y))}) >= 250,
                     "not white");
}

void TestOtherPictures::iconHasEveryDesktopSize_data() {
    QTest::addColumn<int>("size");
    for (int size : art::IconSizes)
        QTest::addRow("%d", size) << size;
}

// The icon must be offered at this size and its PNG must have transparent top corners and an
// opaque centre.
void TestOtherPictures::iconHasEveryDesktopSize() {
    QFETCH(int, size);
    QVERIFY(art::ApplicationIcon().availableSizes().contains(QSize(size, size)));
    const QImage icon = QImageReader(art::ResourcePath(art::IconFile(size)))
                            .read()
                            .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(size, size));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size - 1, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    // A mask of only the fully opaque pixels, so the colour average ignores the antialiased rim.
    QImage opaque(icon.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            opaque.setPixel(x, y, qAlpha(icon.pixel(x, y)) == 255 ? 0xFFFFFFFF : 0);
    const QRgb stone = MeanColour(icon, opaque);
    // Golden here means red exceeds blue by more than 60 and green exceeds blue by more than 30.
    QVERIFY2(qRed(stone) > qBlue(stone) + 60 && qGreen(stone) > qBlue(stone) + 30, "not golden");
}

void TestOtherPictures::readingFileIconIsASheetBearingTheIconStone_data() {
    QTest::addColumn<int>("size");
    for (int size : art::IconSizes)
        QTest::addRow("%d", size) << size;
}

// A file manager shows it beside other documents: it must read as a sheet of paper, and as this
// program's by the application icon's golden stone; and it must be what the generator draws.
void TestOtherPictures::readingFileIconIsASheetBearingTheIconStone() {
    QFETCH(int, size);
    const QImage icon = QImageReader(art::ResourcePath(art::ReadingFileIconFile(size)))
                            .read()
                            .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(size, size));
    // Samples at fractions of the icon size, so the same check places work for every size.
    auto at = [&](double x, double y) { return icon.pixel(int(x * size), int(y * size)); };
    // Clear beside the sheet and where its corner is folded down.
    QCOMPARE(qAlpha(at(0.05, 0.5)), 0);
    QCOMPARE(qAlpha(at(0.95, 0.5)), 0);
    QCOMPARE(qAlpha(icon.pixel(size - 1, 0)), 0);
    // Opaque, pale paper at the top left, inside the outline.
    const QRgb paper = at(0.22, 0.1);
    QCOMPARE(qAlpha(paper), 255);
    QVERIFY2(Luma(paper) > 220, "the sheet is not pale");
    // The stone in the lower middle is gold, as on the application icon.
    QImage stoneArea(icon.size(), QImage::Format_Grayscale8);
    stoneArea.fill(0);
    // The stone is averaged over a fixed box from 40% to 60% across and 50% to 72% down.
    for (int y = int(0.5 * size); y < int(0.72 * size); ++y)
        for (int x = int(0.4 * size); x < int(0.6 * size); ++x)
            stoneArea.setPixel(x, y, 0xFFFFFFFF);
    const QRgb stone = MeanColour(icon, stoneArea);
    QVERIFY2(qRed(stone) > qBlue(stone) + 60 && qGreen(stone) > qBlue(stone) + 30, "not golden");

    // The generator draws the icon afresh for comparison with the committed PNG.
    const QImage drawn = artgen::IconArtist().DrawReadingFile(size);
    QCOMPARE(drawn.size(), icon.size());
    // PNG loses nothing: only rounding in another build of the drawing code may differ, while a
    // stale icon differs far more somewhere.
    const double difference = WorstBlockDifference(drawn, icon);
    QVERIFY2(difference < 4,
             qPrintable(
                 QStringLiteral("worst block differs from the generator's by %1").arg(difference)));
}

void TestOtherPictures::handPointsWithItsFingertipAtTheHotSpot_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");
    QTest::newRow("plain") << art::HandCursorFile() << 1;
    QTest::newRow("@2x") << art::HiDpiFile(art::HandCursorFile()) << 2;
}

void TestOtherPictures::handPointsWithItsFingertipAtTheHotSpot() {
    QFETCH(QString, file);
    QFETCH(int, scale);
    const QImage hand =
        QImageReader(art::ResourcePath(file)).read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(hand.size(), art::HandCursorSize * scale);
    // The hot spot is given in logical pixels, so it is scaled for the @2x file.
    const QPoint hotSpot = art::HandHotSpot * scale;
    // The black outline of the fingertip at the hot spot, nothing above it, white below.
    QVERIFY(qAlpha(hand.pixel(hotSpot)) >= 160);
    QVERIFY(Luma(hand.pixel(hotSpot)) < 80);
    // Every row above the hot spot must be nearly transparent (alpha under 40) across the whole
    // width.
    for (int y = 0; y < hotSpot.y(); ++y)
        for (int x = 0; x < hand.width(); ++x)
            QVERIFY2(qAlpha(hand.pixel(x, y)) < 40, "something above the fingertip");
    // Four logical pixels below the hot spot lies the white inside of the finger.
    const QPoint insideFinger = hotSpot + QPoint(0, 4 * scale);
    QCOMPARE(qAlpha(hand.pixel(insideFinger)), 255);
    QVERIFY(Luma(hand.pixel(insideFinger)) > 240);
    // Five logical pixels to each side, just below the tip, must be fully clear, so the fingertip
    // is narrower than that.
    QCOMPARE(qAlpha(hand.pixel(hotSpot + QPoint(-5 * scale, 2 * scale))), 0);
    QCOMPARE(qAlpha(hand.pixel(hotSpot + QPoint(5 * scale, 2 * scale))), 0);

    // The cursor takes its hot spot and size in logical pixels, whatever the rendering used.
    const QCursor cursor = art::HandCursor();
    QCOMPARE(cursor.hotSpot(), art::HandHotSpot);
    QCOMPARE(cursor.pixmap().deviceIndependentSize().toSize(), art::HandCursorSize);
}

void TestOtherPictures::loadPictureKeepsTheLogicalSize_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("screenRatio");
    const std::vector<std::pair<QString, QSize>> pictures{
        {art::StoneCategoryFile(StoneType::Spirit), art::CategoryPictureSize},
        {art::SpreadCategoryFile(SpreadType::Fork), art::CategoryPictureSize},
        {art::BannerFile(), art::BannerSize},
        {art::BlankCardFile(), art::StonePictureSize},
        {art::HandCursorFile(), art::HandCursorSize}};
    for (const auto& [file, size] : pictures) {
        // Each picture is loaded for a plain and a double-density screen.
        for (qreal ratio : {1.0, 2.0})
            QTest::addRow("%s at %g", qPrintable(file), ratio) << file << size << ratio;
    }
}

void TestOtherPictures::loadPictureKeepsTheLogicalSize() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(qreal, screenRatio);
    // At ratio 2.0 the pixmap must hold twice the logical size in pixels yet report the logical
    // size for layout.
    const QPixmap picture = art::LoadPicture(file, screenRatio);
    QCOMPARE(picture.devicePixelRatio(), screenRatio);
    QCOMPARE(picture.size(), size * screenRatio);
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
}

void TestOtherPictures::unpackedPicturesAreTheDecodedOriginals_data() {
    QTest::addColumn<QString>("file");
    // The unpacked copies checked are the banner, the hand cursor and the icon at the first of
    // IconSizes, plus @2x copies of the banner and hand.
    for (const QString& file :
         {art::BannerFile(), art::HandCursorFile(), art::IconFile(art::IconSizes.front())})
        QTest::newRow(qPrintable(file)) << file;
    for (const QString& file : {art::BannerFile(), art::HandCursorFile()})
        QTest::newRow(qPrintable(art::HiDpiFile(file))) << art::HiDpiFile(file);
}

// The first screen's pictures are compiled in unpacked at build time; they must hold the very
// pixels Qt decodes from the committed files.
void TestOtherPictures::unpackedPicturesAreTheDecodedOriginals() {
    QFETCH(QString, file);
    const QResource unpacked(art::ResourcePath(art::UnpackedFile(file)));
    QVERIFY2(unpacked.isValid(), "not compiled in unpacked");
    // Uncompressed storage is needed, because FromUnpacked reads the resource's bytes in place.
    QCOMPARE(unpacked.compressionAlgorithm(), QResource::NoCompression);
    QImage shown = art::FromUnpacked(unpacked.data(), unpacked.size());
    QVERIFY2(!shown.isNull(), "unpacked data rejected");
    const QImage decoded = QImageReader(art::ResourcePath(file)).read();
    shown.setDevicePixelRatio(decoded.devicePixelRatio()); // the reader reads it from "@2x"
    QCOMPARE(shown, decoded);
}

void TestOtherPictures::unpackedDataIsCheckedBeforeUse_data() {
    // Small pictures with one pixel unlike the rest, so an error in rows or stride would show.
    QImage opaque(3, 2, QImage::Format_RGB32);
    opaque.fill(qRgb(10, 200, 30));
    opaque.setPixel(2, 1, qRgb(255, 0, 0));
    QImage seeThrough(2, 2, QImage::Format_ARGB32);
    seeThrough.fill(qRgba(0, 0, 0, 0));
    seeThrough.setPixel(1, 0, qRgba(40, 50, 60, 128));
    const QByteArray good = art::Unpacked(opaque);
    // Overwrites the 32-bit word at index word (byte offset word × 4) in the machine's byte order,
    // leaving all else as Unpacked wrote it.
    auto withWord = [&good](int word, std::uint32_t value) {
        QByteArray changed = good;
        std::memcpy(changed.data() + word * 4, &value, 4);
        return changed;
    };

    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QImage>("expected"); // null: the data must be refused
    QTest::newRow("opaque") << good << 0 << opaque;
    QTest::newRow("with alpha") << art::Unpacked(seeThrough) << 0 << seeThrough;
    QTest::newRow("other format, converted")
        << art::Unpacked(opaque.convertToFormat(QImage::Format_RGB888)) << 0 << opaque;
    // A leading byte shifts the data to an odd address; the reader must still accept it once given
    // the offset.
    QTest::newRow("at an odd address") << QByteArray(1, '\0') + good << 1 << opaque;
    // Rows from here to the end change the data's size or its header words, and each expects a
    // null image.
    QTest::newRow("cut short") << good.chopped(1) << 0 << QImage();
    QTest::newRow("with a byte over") << good + QByteArray(1, '\0') << 0 << QImage();
    QTest::newRow("header only") << good.left(int(sizeof(art::UnpackedHeader))) << 0 << QImage();
    QTest::newRow("shorter than a header") << good.left(5) << 0 << QImage();
    QTest::newRow("other signature") << withWord(0, 0x53524d34) << 0 << QImage();
    // A valid QImage format that is not one of those the reader takes as is.
    QTest::newRow("a format drawn by conversion")
        << withWord(1, QImage::Format_RGB16) << 0 << QImage();
    QTest::newRow("rows narrower than the width") << withWord(2, 9) << 0 << QImage();
}

void TestOtherPictures::unpackedDataIsCheckedBeforeUse() {
    QFETCH(QByteArray, data);
    QFETCH(int, offset);
    QFETCH(QImage, expected);
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData()) + offset;
    // The offset skips the prefix byte, and the length shrinks by the same amount.
    const QImage picture = art::FromUnpacked(bytes, data.size() - offset);
    QCOMPARE(picture.isNull(), expected.isNull());
    // Refusal is judged by null-ness alone; an accepted picture is converted to the expected
    // format first, so an RGB888 input passes when its pixels match.
    if (!expected.isNull())
        QCOMPARE(picture.convertToFormat(expected.format()), expected);
}

} // namespace stavemere::arttest
