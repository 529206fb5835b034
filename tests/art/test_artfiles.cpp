/*
 * Checks the committed picture files as bytes and as decoded images. ShownPictures lists every
 * JPEG the windows display with its logical size. The tests then check that each file and its @2x
 * twin are baseline 8-bit JPEGs of the right size without chroma subsampling. They also check that
 * each stone folder holds exactly its rune pictures, and that a scaled-down @2x rendering still
 * shows the same picture as the plain file.
 */
#include "art/artpaths.h"
#include "artmeasures.h"
#include "arttests.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <vector>

namespace stavemere::arttest {

namespace {

// One picture the windows show: its art file name and its logical size in pixels.
struct ShownPicture {
    QString file;
    QSize size;
};

// Every JPEG the windows show, at its logical size; each also has an @2x rendering.
std::vector<ShownPicture> ShownPictures() {
    // The stone pictures of every set and rune come first, then category pictures, banner and
    // blank card; data slots turn each entry into rows.
    std::vector<ShownPicture> pictures;
    for (const StoneType stoneType : AllStoneTypes)
        for (RuneIndex rune = 1; rune <= RuneCount; ++rune)
            pictures.push_back({art::StonePictureFile(stoneType, rune), art::StonePictureSize});
    for (const StoneType stoneType : AllStoneTypes)
        pictures.push_back({art::StoneCategoryFile(stoneType), art::CategoryPictureSize});
    for (const SpreadType spreadType : AllSpreadTypes)
        pictures.push_back({art::SpreadCategoryFile(spreadType), art::CategoryPictureSize});
    pictures.push_back({art::BannerFile(), art::BannerSize});
    pictures.push_back({art::BlankCardFile(), art::StonePictureSize});
    return pictures;
}

} // namespace

// Each picture yields two rows: the plain file at its logical size and its @2x file at twice that
// size.
void TestArtFiles::jpegPicturesAreBaselineFullColour_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    for (const ShownPicture& picture : ShownPictures()) {
        QTest::newRow(qPrintable(picture.file)) << picture.file << picture.size;
        const QString denser = art::HiDpiFile(picture.file);
        QTest::newRow(qPrintable(denser)) << denser << picture.size * 2;
    }
}

void TestArtFiles::jpegPicturesAreBaselineFullColour() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFile resource(art::ResourcePath(file));
    QVERIFY2(resource.open(QIODevice::ReadOnly), "picture missing from the resources");
    // The frame header is read from the raw bytes, because a decoded QImage no longer shows
    // whether the file was progressive or subsampled.
    const std::optional<JpegFrame> frame = ReadJpegFrame(resource.readAll());
    QVERIFY2(frame.has_value(), "no JPEG frame header");
    QCOMPARE(frame->marker, 0xC0); // baseline sequential, not progressive
    QCOMPARE(frame->precision, 8);
    QCOMPARE(frame->size, size);
    // Three components each with factor 0x11 (one horizontal, one vertical) means full-resolution
    // colour, no chroma subsampling.
    QCOMPARE(frame->samplingFactors, (std::vector<int>{0x11, 0x11, 0x11}));

    QImageReader reader(art::ResourcePath(file));
    // QImageReader detects the format from the content, so this also catches a non-JPEG file given
    // a .jpg name.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QVERIFY(!image.hasAlphaChannel());
}

void TestArtFiles::eachSetHoldsExactlyItsPictures_data() {
    QTest::addColumn<int>("stoneType");
    for (const StoneType stoneType : AllStoneTypes)
        QTest::newRow(qPrintable(art::StoneFolder(stoneType))) << ToIndex(stoneType);
}

// Builds the file names a set must hold: each rune's plain and @2x picture, without the folder
// part.
void TestArtFiles::eachSetHoldsExactlyItsPictures() {
    QFETCH(int, stoneType);
    QStringList expected;
    for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
        const QString file = art::StonePictureFile(StoneTypeAt(stoneType).value(), rune);
        expected << file.section(QLatin1Char('/'), -1)
                 << art::HiDpiFile(file).section(QLatin1Char('/'), -1);
    }
    // Sorted so it lines up with the name-ordered directory listing below.
    expected.sort();
    const QString folder = art::ResourcePath(QStringLiteral("stones/") +
                                             art::StoneFolder(StoneTypeAt(stoneType).value()));
    // Any extra, missing or misnamed file in the folder makes the lists differ.
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
}

void TestArtFiles::hiDpiRenderingShowsTheSamePicture_data() {
    QTest::addColumn<QString>("file");
    for (const ShownPicture& picture : ShownPictures())
        QTest::newRow(qPrintable(picture.file)) << picture.file;
}

void TestArtFiles::hiDpiRenderingShowsTheSamePicture() {
    QFETCH(QString, file);
    const QImage plain = LoadArt(file);
    // Smooth scaling averages the dense pixels so they compare with the plain file pixel for
    // pixel.
    const QImage reduced =
        LoadArt(art::HiDpiFile(file))
            .scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    // Both are drawn from the same geometry; only sampling and compression differ, which
    // leaves no block far apart (another picture's glyph would).
    const double difference = WorstBlockDifference(plain, reduced);
    // The limit of 30 is on the worst 8×8 block's mean of the largest channel gap.
    QVERIFY2(difference < 30,
             qPrintable(QStringLiteral("worst block differs by %1").arg(difference)));
}

} // namespace stavemere::arttest
