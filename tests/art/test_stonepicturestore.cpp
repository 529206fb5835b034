/*
 * Checks StonePictures, the store that returns a QPixmap for a stone type and rune. The tests
 * check that its pixels equal the committed art file and that every set and rune loads at the
 * logical picture size. They also check which rendering it picks for a screen's pixel ratio, and
 * that it decodes lazily and keeps what it decoded, as counted by DecodedCount. Each test builds
 * its own store, so no state carries over between tests.
 */
#include "art/artpaths.h"
#include "art/stonepictures.h"
#include "artmeasures.h"
#include "arttests.h"

#include <QTest>

namespace stavemere::arttest {

void TestStonePictureStore::returnsTheStoredPicture_data() {
    QTest::addColumn<int>("stoneType");
    QTest::addColumn<int>("rune");
    QTest::newRow("first set, first rune") << 0 << 1;
    QTest::newRow("ice Blank") << 1 << 4;
    QTest::newRow("jade Ingwaz") << 2 << 11;
    QTest::newRow("spirit Kenaz") << 3 << 14;
    QTest::newRow("last set, last rune") << 4 << 25;
}

void TestStonePictureStore::returnsTheStoredPicture() {
    QFETCH(int, stoneType);
    QFETCH(int, rune);
    // Ratio 1.0 picks the plain rendering, so its pixels line up one to one with the file LoadArt
    // reads. The conversion gives the comparison a fixed pixel format, whatever format the pixmap
    // holds internally.
    const StonePictures pictures(1.0);
    const QImage shown = pictures.StonePicture(StoneTypeAt(stoneType).value(), rune)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, LoadArt(art::StonePictureFile(StoneTypeAt(stoneType).value(), rune)));
}

void TestStonePictureStore::loadsEveryPictureAtItsLogicalSize() {
    const StonePictures pictures(1.0);
    for (const StoneType stoneType : AllStoneTypes) {
        for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
            const QPixmap picture = pictures.StonePicture(stoneType, rune);
            QVERIFY2(
                !picture.isNull(),
                qPrintable(QStringLiteral("set %1 rune %2").arg(ToIndex(stoneType)).arg(rune)));
            QCOMPARE(picture.deviceIndependentSize().toSize(), art::StonePictureSize);
        }
    }
    // Every pair was requested once, so the count must equal StoneTypeCount times RuneCount: each
    // picture decoded and none decoded twice.
    QCOMPARE(pictures.DecodedCount(), StoneTypeCount * RuneCount);
}

void TestStonePictureStore::picksTheRenderingForTheScreen_data() {
    QTest::addColumn<qreal>("screenRatio");
    QTest::addColumn<qreal>("pictureRatio");
    QTest::newRow("ordinary screen") << 1.0 << 1.0;
    // A fractional screen ratio gets the next larger stored rendering rather than a scaled one, so
    // 1.25 yields a pixmap of ratio 2.0 whose pixel size is twice StonePictureSize.
    QTest::newRow("125 percent") << 1.25 << 2.0;
    QTest::newRow("double density") << 2.0 << 2.0;
}

void TestStonePictureStore::picksTheRenderingForTheScreen() {
    QFETCH(qreal, screenRatio);
    QFETCH(qreal, pictureRatio);
    const QPixmap picture = StonePictures(screenRatio).StonePicture(StoneType::Jade, 9);
    QCOMPARE(picture.devicePixelRatio(), pictureRatio);
    QCOMPARE(picture.size(), art::StonePictureSize * pictureRatio);
    QCOMPARE(picture.deviceIndependentSize().toSize(), art::StonePictureSize);
}

void TestStonePictureStore::keepsDecodedPictures() {
    const StonePictures pictures(1.0);
    // An equal cacheKey shows the second request returned the kept pixmap; a different rune or a
    // different set must give another one.
    const qint64 first = pictures.StonePicture(StoneType::Spirit, 20).cacheKey();
    QCOMPARE(pictures.StonePicture(StoneType::Spirit, 20).cacheKey(), first);
    QVERIFY(pictures.StonePicture(StoneType::Spirit, 21).cacheKey() != first);
    QVERIFY(pictures.StonePicture(StoneType::Stone, 20).cacheKey() != first);
}

void TestStonePictureStore::decodesOnlyWhatIsAskedFor() {
    const StonePictures pictures(1.0);
    // A fresh store has decoded nothing; repeating a request adds nothing, while the same rune in
    // another set adds one.
    QCOMPARE(pictures.DecodedCount(), 0);
    pictures.StonePicture(StoneType::Ice, 7);
    QCOMPARE(pictures.DecodedCount(), 1);
    pictures.StonePicture(StoneType::Ice, 7);
    QCOMPARE(pictures.DecodedCount(), 1);
    pictures.StonePicture(StoneType::Gold, 7);
    QCOMPARE(pictures.DecodedCount(), 2);
}

} // namespace stavemere::arttest
