/*
 * Declares the four picture test objects that main runs in turn. QTest calls each private slot as
 * a test; a slot ending in _data fills rows that QTest then feeds, one run per row, to the slot of
 * the same name without the suffix. Slots without such a partner run once. The slot bodies live in
 * the test_*.cpp files of this folder.
 */
#pragma once

#include <QObject>

namespace stavemere::arttest {

// The committed picture files: what is there, their sizes and their encoding.
class TestArtFiles : public QObject {
    Q_OBJECT
private slots:
    // Rows hold each shown picture and its @2x rendering, with the pixel size each must have.
    void jpegPicturesAreBaselineFullColour_data();
    void jpegPicturesAreBaselineFullColour();
    void eachSetHoldsExactlyItsPictures_data();
    void eachSetHoldsExactlyItsPictures();
    // Compares each picture with its @2x rendering scaled down, block by block.
    void hiDpiRenderingShowsTheSamePicture_data();
    void hiDpiRenderingShowsTheSamePicture();
};

// The content of the five stone picture sets.
class TestStoneSets : public QObject {
    Q_OBJECT
private slots:
    void stoneFillsTheFrameOnWhite_data();
    void stoneFillsTheFrameOnWhite();
    void pictureDiffersFromBlankOnlyAlongItsGlyph_data();
    void pictureDiffersFromBlankOnlyAlongItsGlyph();
    void blankShowsTheBareStone_data();
    void blankShowsTheBareStone();
    void sameRuneHasTheSameGlyphInEverySet_data();
    void sameRuneHasTheSameGlyphInEverySet();
    void committedPicturesMatchTheGenerator_data();
    void committedPicturesMatchTheGenerator();
    // No data slot: one run checks that repeated drawing matches.
    void generatorDrawsTheSamePictureEveryTime();
};

// The frame's picture store.
class TestStonePictureStore : public QObject {
    Q_OBJECT
private slots:
    void returnsTheStoredPicture_data();
    void returnsTheStoredPicture();
    void loadsEveryPictureAtItsLogicalSize();
    void picksTheRenderingForTheScreen_data();
    void picksTheRenderingForTheScreen();
    void keepsDecodedPictures();
    void decodesOnlyWhatIsAskedFor();
};

// Category pictures, banner, blank card, icons and hand pointer.
class TestOtherPictures : public QObject {
    Q_OBJECT
private slots:
    // Rows name a category picture's stone set and rune, found again by searching every stone
    // picture.
    void stoneCategoryShowsItsStoneAndRune_data();
    void stoneCategoryShowsItsStoneAndRune();
    void spreadDiagramIsLaidOutAsTheSpread_data();
    void spreadDiagramIsLaidOutAsTheSpread();
    void bannerRunsOffEveryEdge();
    void blankCardIsPlainWhite_data();
    void blankCardIsPlainWhite();
    void iconHasEveryDesktopSize_data();
    void iconHasEveryDesktopSize();
    void readingFileIconIsASheetBearingTheIconStone_data();
    void readingFileIconIsASheetBearingTheIconStone();
    void handPointsWithItsFingertipAtTheHotSpot_data();
    void handPointsWithItsFingertipAtTheHotSpot();
    void loadPictureKeepsTheLogicalSize_data();
    void loadPictureKeepsTheLogicalSize();
    void unpackedPicturesAreTheDecodedOriginals_data();
    void unpackedPicturesAreTheDecodedOriginals();
    // Rows pair damaged or shifted unpacked byte data with the image that must come out of it, or
    // a null image where the data must be refused.
    void unpackedDataIsCheckedBeforeUse_data();
    void unpackedDataIsCheckedBeforeUse();
};

} // namespace stavemere::arttest
