/*
 * Checks the about box against a started TestProgram: its fixed texts and icon, that every caption
 * fits its label, that each link opens its page once per click through the recorded web seam, the
 * four ways it closes, its modal fixed shape centred on the frame, and that the frame ignores
 * clicks while it is up. Every test builds and starts its own program, so the frame is the active
 * window. Tests that need the box open as the frame opens it hand a callback to
 * WhileAboutBoxIsOpen, which is given the box. The others construct a frmAbout directly over the
 * frame's web pages.
 */
#include "app/donatebox.h"
#include "app/webpages.h"
#include "art/artpictures.h"
#include "pagewalk.h"
#include "testprogram.h"
#include "ui/frmabout.h"
#include "ui/frmentry.h"
#include "ui/pagetexts.h"
#include "widgets/entryfields.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace stavemere;
using stavemere::test::TestProgram;

namespace {
// Goes through a std::u16string because fromStdU16String takes a string, not a view; it turns the
// pagetexts constants into QStrings for comparison.
QString Text(std::u16string_view text) {
    return QString::fromStdU16String(std::u16string(text));
}

// Null when no child of type T carries that object name.
template <typename T> T* Control(const QWidget& dialog, const char* name) {
    return dialog.findChild<T*>(QLatin1String(name));
}

// Everything the wizard keeps, to see that the about box leaves it alone.
struct WizardSnapshot {
    // Copies each field of the wizard state, plus the registry's count of loaded pages, so the
    // defaulted == below also catches a page loaded or unloaded while the box was open.
    explicit WizardSnapshot(TestProgram& program)
        : name(program.State().UserName), question(program.State().UserQuestion),
          birthDate(program.State().UserBirthDate), stone(program.State().StoneType),
          spread(program.State().SpreadType), reading(program.State().CurrentReading),
          readingShown(program.State().ReadingShown), loaded(program.Windows().LoadedCount()) {}
    bool operator==(const WizardSnapshot&) const = default;

    std::u16string name, question, birthDate;
    std::optional<StoneType> stone;
    std::optional<SpreadType> spread;
    Reading reading;
    bool readingShown;
    int loaded;
};

// Data rows carry these as int, and closes() casts them back.
enum Closing { Enter, Esc, OkButton, CloseButton };

// CloseButton has no widget to click, so it calls close() on the box directly.
void Close(frmAbout& about, Closing how) {
    switch (how) {
    case Enter:
        QTest::keyClick(&about, Qt::Key_Return);
        break;
    case Esc:
        QTest::keyClick(&about, Qt::Key_Escape);
        break;
    case OkButton:
        QTest::mouseClick(Control<QPushButton>(about, "cmdOK"), Qt::LeftButton);
        break;
    case CloseButton:
        about.close();
        break;
    }
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    // The box is built but never shown, since only its texts and pictures are read; Label3 is
    // pinned character for character, double spaces included.
    void showsTheProgramAndItsOffers() {
        TestProgram program;
        program.Start();
        frmAbout about(program.Frame().Context().web, &program.Frame());
        QCOMPARE(about.windowTitle(), QStringLiteral("Stavemere v1.0"));
        QCOMPARE(Control<QLabel>(about, "lblTitle")->text(), about.windowTitle());
        QCOMPARE(Control<QLabel>(about, "Label1")->text(), Text(pagetexts::AboutDescription));
        // The compare above uses the same constant on both sides, so pinning the length is what
        // notices an edit to the shared text.
        QCOMPARE(Control<QLabel>(about, "Label1")->text().size(), 354);
        QCOMPARE(Control<QLabel>(about, "lblHomePage")->text(),
                 Text(pagetexts::HomePageLinkPrefix) + WebPages::HomePageUrl().toString());
        QCOMPARE(Control<QLabel>(about, "Label3")->text(),
                 QStringLiteral("Co-brand this software for your site.  Increase loyalty and "
                                "traffic to your site. Put your site's name &  link here."));
        QCOMPARE(Control<QLabel>(about, "lblCoBrand")->text(),
                 QStringLiteral("Click Here for more info on Co-branding."));
        QCOMPARE(Control<QPushButton>(about, "cmdOK")->text(), QStringLiteral("OK"));
        QVERIFY(Control<QFrame>(about, "Line2_0"));
        QVERIFY(Control<QFrame>(about, "Line2_1"));

        QVERIFY(!about.windowIcon().isNull());
        const QPixmap icon = Control<QLabel>(about, "picIcon")->pixmap();
        QVERIFY(!icon.isNull());
        // Compared at device-independent size, so a pixmap with a higher device pixel ratio still
        // reads as 32 by 32.
        QCOMPARE(icon.deviceIndependentSize().toSize(), QSize(32, 32));
    }

    // A word-wrapped label must hold its height for wrapping at its own width; any other label
    // must hold its size hint; empty labels are skipped, and a failure names the label.
    void captionsFitTheirBoxes() {
        TestProgram program;
        program.Start();
        frmAbout about(program.Frame().Context().web, &program.Frame());
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            const QSize needed = label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(label->width()))
                                     : label->sizeHint();
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(label->objectName()));
        }
    }

    void linksOpenTheirPageOncePerClick_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QUrl>("page");
        QTest::newRow("home page") << "lblHomePage" << WebPages::HomePageUrl();
        QTest::newRow("co-branding") << "lblCoBrand" << WebPages::CoBrandPageUrl();
    }
    // The box is shown so that clicks land; the cursor is matched by both shape and pixmap image,
    // and two clicks must record two openings while the box stays open.
    void linksOpenTheirPageOncePerClick() {
        QFETCH(QString, link);
        QFETCH(QUrl, page);
        TestProgram program;
        program.Start();
        frmAbout about(program.Frame().Context().web, &program.Frame());
        about.show();
        auto* label = Control<QLabel>(about, qPrintable(link));
        const QCursor hand = art::HandCursor();
        QCOMPARE(label->cursor().shape(), hand.shape());
        QCOMPARE(label->cursor().pixmap().toImage(), hand.pixmap().toImage());
        QVERIFY(label->font().underline());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(program.opened, QList<QUrl>{page});
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(program.opened, QList<QUrl>({page, page}));
        QVERIFY(about.isVisible());
    }

    void closes_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Enter") << int(Enter);
        QTest::newRow("Esc") << int(Esc);
        QTest::newRow("OK") << int(OkButton);
        QTest::newRow("title bar's close button") << int(CloseButton);
    }
    // The entry box's typed text and the state's name are set to differ, so a close that copied
    // one into the other would break either the snapshot or the text check.
    void closes() {
        QFETCH(int, how);
        TestProgram program;
        program.Start();
        auto* name =
            program.Loaded<frmEntry>(FormId::Entry)->findChild<NameBox*>(QStringLiteral("txtName"));
        name->setText(QStringLiteral("Sigrun"));
        program.State().UserName = u"Ása";
        const WizardSnapshot before(program);
        bool closed = false;
        WhileAboutBoxIsOpen(program, [&](frmAbout& about) {
            // Focus must already be on OK before any key is pressed.
            QCOMPARE(about.focusWidget(), Control<QPushButton>(about, "cmdOK"));
            Close(about, Closing(how));
            // Read inside the callback, while the box can still be reached.
            closed = !about.isVisible();
        });
        QVERIFY(closed);
        QVERIFY(!QApplication::activeModalWidget());
        // No frmAbout may remain among the frame's children once it has closed.
        QVERIFY(program.Frame().findChildren<frmAbout*>().isEmpty());
        QVERIFY(WizardSnapshot(program) == before);
        QCOMPARE(name->text(), QStringLiteral("Sigrun"));
        QVERIFY(program.opened.isEmpty());
    }

    // Equal minimum and maximum sizes mean it cannot be resized; the centres may differ by up to 2
    // pixels in Manhattan length, and a failure prints the offset.
    void isAFixedModalBoxCentredOverTheFrame() {
        TestProgram program;
        program.Start();
        WhileAboutBoxIsOpen(program, [&](frmAbout& about) {
            QCOMPARE(about.parentWidget(), &program.Frame());
            QVERIFY(about.isModal());
            QCOMPARE(about.windowModality(), Qt::ApplicationModal);
            const Qt::WindowFlags flags = about.windowFlags();
            QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QCOMPARE(about.size(), QSize(382, 237));
            QCOMPARE(about.minimumSize(), about.maximumSize());
            const QPoint offset =
                about.frameGeometry().center() - program.Frame().frameGeometry().center();
            QVERIFY2(offset.manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        });
    }

    // The click goes to the frame's window at the donate box's centre, mapped into frame
    // coordinates; Settle lets any queued reaction run, so a late opening would still be seen.
    void frameTakesNoInputWhileItIsOpen() {
        TestProgram program;
        program.Start();
        QWindow* frame = program.Frame().windowHandle();
        QWidget* donate = program.Frame().donateBox();
        const QPoint onDonate = donate->mapTo(&program.Frame(), donate->rect().center());
        WhileAboutBoxIsOpen(program, [&](frmAbout&) {
            QTest::mouseClick(frame, Qt::LeftButton, {}, onDonate);
            TestProgram::Settle();
        });
        QVERIFY(program.opened.isEmpty());
        // The same click reaches the frame once the box is gone.
        QTest::mouseClick(frame, Qt::LeftButton, {}, onDonate);
        QCOMPARE(program.opened, QList<QUrl>{WebPages::DonationPageUrl()});
    }
};

// Gives the test a main that creates the QApplication; the moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(AboutTest)
#include "test_about.moc"
