/*
 * Runs all four picture test objects under one QGuiApplication, so QPixmap and QCursor work, and
 * exits with 1 if any of them had failures.
 */
#include "arttests.h"

#include <QGuiApplication>
#include <QTest>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    using namespace stavemere::arttest;
    TestArtFiles files;
    TestStoneSets sets;
    TestStonePictureStore store;
    TestOtherPictures others;
    int failures = 0;
    for (QObject* test : std::initializer_list<QObject*>{&files, &sets, &store, &others})
        failures += QTest::qExec(test, argc, argv);
    return failures == 0 ? 0 : 1;
}
