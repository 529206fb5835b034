/*
 * Checks that DeferredIcon runs its factory only when the icon is first drawn or queried, and that
 * DeferredIconStyle's standard icons match the wrapped style's pixel for pixel. The last test
 * checks that DeferStandardIcons wraps the application style exactly once.
 */
#include "widgets/deferrediconstyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

using namespace stavemere;

namespace {
// A solid 16×16 fill, so the centre pixel (8, 8) shows the colour and the only available size is
// 16×16.
QIcon Square(Qt::GlobalColor colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}
} // namespace

class DeferredIconsTest : public QObject {
    Q_OBJECT

private slots:
    void anIconIsMadeOnceOnFirstUse() {
        int made = 0;
        const QIcon icon = DeferredIcon([&made] {
            ++made;
            return Square(Qt::red);
        });
        const QIcon copy = icon;
        // Copying must not run the factory. Drawing the copy runs it once, and later queries on
        // the original reuse that result rather than running it again.
        QCOMPARE(made, 0);
        QCOMPARE(copy.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
        QCOMPARE(made, 1);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
        QCOMPARE(made, 1);
    }

    void aNullIconStaysNull() {
        QVERIFY(DeferredIcon([] { return QIcon(); }).isNull());
    }

    void standardIconsLookAsTheWrappedStyleDrawsThem_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("size");
        const QList<QPair<const char*, QStyle::StandardPixmap>> icons = {
            {"window menu", QStyle::SP_TitleBarMenuButton},
            {"close", QStyle::SP_TitleBarCloseButton},
            {"menu bar overflow", QStyle::SP_ToolBarHorizontalExtensionButton},
            {"message box warning", QStyle::SP_MessageBoxWarning}};
        // Two styles × four icons × two sizes give 16 rows, each named like "Fusion close 16".
        for (const QString& style : {QStringLiteral("Fusion"), QStringLiteral("Windows")})
            for (const auto& [name, which] : icons)
                for (int size : {16, 32})
                    QTest::addRow("%s %s %d", qPrintable(style), name, size)
                        << style << int(which) << size;
    }
    void standardIconsLookAsTheWrappedStyleDrawsThem() {
        QFETCH(QString, style);
        QFETCH(int, which);
        QFETCH(int, size);
        const auto pixmap = QStyle::StandardPixmap(which);
        // QStyleFactory returns null for a style this platform lacks, which fails the QVERIFY. The
        // unique_ptr deletes the style afterwards.
        const std::unique_ptr<QStyle> original(QStyleFactory::create(style));
        QVERIFY(original);
        const DeferredIconStyle deferring(style);
        const QImage expected = original->standardIcon(pixmap).pixmap(size).toImage();
        QVERIFY(!expected.isNull());
        QCOMPARE(deferring.standardIcon(pixmap, nullptr, nullptr).pixmap(size).toImage(), expected);
    }

    void theChosenStyleIsWrappedOnce() {
        QApplication::setStyle(QStringLiteral("Windows"));
        DeferStandardIcons();
        const auto* wrapped = qobject_cast<DeferredIconStyle*>(QApplication::style());
        QVERIFY(wrapped);
        QCOMPARE(wrapped->baseStyle()->name(), QStringLiteral("windows"));
        // A second call must keep the same wrapper, not wrap it again.
        DeferStandardIcons();
        QCOMPARE(QApplication::style(), wrapped);
    }
};

QTEST_MAIN(DeferredIconsTest)
#include "test_deferredicons.moc"
