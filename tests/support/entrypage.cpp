/*
 * Finds the entry page's controls by object name under the loaded entry form and works them with
 * real mouse clicks through QTest. Each accessor returns whatever findChild finds, so a control
 * under another name comes back null. LeaveEntry builds a page, ticks the stone type and spread,
 * clicks Next, then settles the program.
 */
#include "entrypage.h"

#include "ui/frmentry.h"
#include "widgets/entryfields.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace stavemere::test {

EntryPage::EntryPage(TestProgram& program) : form(program.Loaded<frmEntry>(FormId::Entry)) {}

NameBox* EntryPage::Name() const {
    return Get<NameBox>(QStringLiteral("txtName"));
}
QuestionBox* EntryPage::Question() const {
    return Get<QuestionBox>(QStringLiteral("txtQuestion"));
}
QComboBox* EntryPage::List(const char* which) const {
    return Get<QComboBox>(QLatin1String(which));
}
// Options are looked up by number, so Rune(3) asks for "optRune3"; a number with no such option
// yields null.
QRadioButton* EntryPage::Rune(int i) const {
    return Get<QRadioButton>(QStringLiteral("optRune%1").arg(i));
}
QRadioButton* EntryPage::Spread(int i) const {
    return Get<QRadioButton>(QStringLiteral("optSpread%1").arg(i));
}
QPushButton* EntryPage::Button(const char* which) const {
    return Get<QPushButton>(QLatin1String(which));
}

void EntryPage::Choose(int stone, int spread) const {
    QTest::mouseClick(Rune(stone), Qt::LeftButton);
    QTest::mouseClick(this->Spread(spread), Qt::LeftButton);
}

void LeaveEntry(TestProgram& program, int stone, int spread) {
    const EntryPage page(program);
    page.Choose(stone, spread);
    // Settling after the click lets the page Next leads to, and any reading it makes, be in place
    // before the caller looks.
    QTest::mouseClick(page.Button("cmdNext"), Qt::LeftButton);
    TestProgram::Settle();
}

} // namespace stavemere::test
