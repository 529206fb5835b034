/*
 * Builds the journal's search and filter bar from a fixed table of twip places and turns the
 * controls' current state into a JournalFilter. Each choice list begins with an "Any …" item that
 * carries no data, so Chosen reads it as no limit; each date box works the same way through its
 * minimum date, shown as "Any day". Every control's change signal is forwarded as the single
 * filterChanged signal, and the listener calls Filter() to read the whole state again, since
 * nothing is cached.
 */
#include "ui/journalfilterbar.h"

#include "document/readingnames.h"
#include "widgets/colours.h"
#include "widgets/controltable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace stavemere {

namespace {
using enum ControlKind;

// 8.25 points, used by every control in the bar.
constexpr FontSpec ControlFont{8.25};

// Places within the bar, which lies across the top of the journal page.
struct FilterControls {
    ControlDesign txtSearch;
    ControlDesign cboRune;
    ControlDesign cboSpread;
    ControlDesign cboStoneType;
    ControlDesign lblFrom;
    ControlDesign dtFrom;
    ControlDesign lblTo;
    ControlDesign dtTo;
    ControlDesign chkNotes;
    ControlDesign cboCastBy;
};

// Two rows in twips: the search box and three lists along the top at y 0, and the dates, notes
// check and cast-by list below them at y 405 to 450.
constexpr FilterControls Controls{
    .txtSearch = {"txtSearch", TextBox, {0, 0, 4290, 315}, ControlFont},
    .cboRune = {"cboRune", List, {4410, 0, 1590, 315}, ControlFont},
    .cboSpread = {"cboSpread", List, {6120, 0, 1590, 315}, ControlFont},
    .cboStoneType = {"cboStoneType", List, {7830, 0, 1590, 315}, ControlFont},
    .lblFrom = {"lblFrom", Label, {0, 450, 900, 255}, ControlFont, "Cast from"},
    .dtFrom = {"dtFrom", Box, {900, 405, 1500, 315}, ControlFont},
    .lblTo = {"lblTo", Label, {2520, 450, 300, 255}, ControlFont, "to"},
    .dtTo = {"dtTo", Box, {2820, 405, 1500, 315}, ControlFont},
    .chkNotes = {"chkNotes", Button, {4410, 420, 1350, 285}, ControlFont, "Has notes"},
    .cboCastBy = {"cboCastBy", List, {5880, 405, 1710, 315}, ControlFont},
};

// The earliest day a date box offers stands for no limit, and says so.
const QDate NoLimit(1900, 1, 1);

// The "any" item is added without data, so its currentData() is invalid and Chosen returns nothing
// for it; the callers add every real item afterwards with an int as its data.
QComboBox* MakeChoice(QWidget* bar, const ControlDesign& design, const QString& any,
                      const QString& accessibleName) {
    auto* choice = Place(new QComboBox(bar), design);
    choice->addItem(any);
    choice->setAccessibleName(accessibleName);
    return choice;
}

// Qt keeps Tab and Shift+Tab inside a date box while it shows its special value ("Any day"):
// here they leave it, as they leave a box with a date, so that the keyboard gets past the dates.
class DateBox final : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    // The box shows its special value exactly when its date equals the minimum. Calling QWidget's
    // version there skips QDateEdit's section-stepping and moves focus on to the next widget.
    bool focusNextPrevChild(bool next) override {
        if (date() == minimumDate())
            return QWidget::focusNextPrevChild(next);
        return QDateEdit::focusNextPrevChild(next);
    }
};

// A QDateEdit shows its special value text whenever the date equals the minimum, so setting both
// to NoLimit starts the box at "Any day", and choosing that day again later lifts the limit. The
// display format follows the person's locale.
QDateEdit* MakeDateBox(QWidget* bar, const ControlDesign& design, const QString& accessibleName) {
    auto* box = Place(new DateBox(bar), design);
    box->setMinimumDate(NoLimit);
    box->setSpecialValueText(QStringLiteral("Any day"));
    box->setDate(NoLimit);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    box->setAccessibleName(accessibleName);
    return box;
}

// The check's accessible name is taken from its own caption, so the name and the visible text
// cannot differ.
QCheckBox* MakeCheck(QWidget* bar, const ControlDesign& design) {
    auto* check = Place(new QCheckBox(bar), design);
    check->setAccessibleName(check->text());
    return check;
}

// Kind is the type whose int value the item stored as data. For example, a spread item added with
// int(spread) comes back here as that SpreadType; the "any" item, with no data, gives nothing.
template <typename Kind> std::optional<Kind> Chosen(const QComboBox* choice) {
    const QVariant value = choice->currentData();
    if (!value.isValid())
        return std::nullopt;
    return static_cast<Kind>(value.toInt());
}

// NoLimit stands for an open end, so a box left at "Any day" adds no date condition.
std::optional<QDate> Limit(const QDateEdit* box) {
    if (box->date() == NoLimit)
        return std::nullopt;
    return box->date();
}
} // namespace

JournalFilterBar::JournalFilterBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("JournalFilterBar"));
    m_search = Place(new QLineEdit(this), Controls.txtSearch);
    m_search->setPlaceholderText(QStringLiteral("Search names, questions, notes and runes"));
    m_search->setAccessibleName(QStringLiteral("Search"));
    m_search->setClearButtonEnabled(true);

    m_rune = MakeChoice(this, Controls.cboRune, QStringLiteral("Any rune"), QStringLiteral("Rune"));
    // Runes are numbered from 1 to RuneCount inclusive, and each item carries its number as data.
    for (RuneIndex rune = 1; rune <= RuneCount; ++rune)
        m_rune->addItem(RuneName(rune), rune);
    m_spread = MakeChoice(this, Controls.cboSpread, QStringLiteral("Any spread"),
                          QStringLiteral("Spread"));
    for (const SpreadType spread : AllSpreadTypes)
        m_spread->addItem(SpreadName(spread), int(spread));
    m_stoneType = MakeChoice(this, Controls.cboStoneType, QStringLiteral("Any stones"),
                             QStringLiteral("Stone type"));
    for (const StoneType stoneType : AllStoneTypes)
        m_stoneType->addItem(StoneTypeName(stoneType), int(stoneType));

    auto* from = Place(new QLabel(this), Controls.lblFrom);
    m_from = MakeDateBox(this, Controls.dtFrom, QStringLiteral("Cast from"));
    // The buddy ties each caption to its date box.
    from->setBuddy(m_from);
    auto* to = Place(new QLabel(this), Controls.lblTo);
    m_to = MakeDateBox(this, Controls.dtTo, QStringLiteral("Cast up to"));
    to->setBuddy(m_to);
    m_withNotes = MakeCheck(this, Controls.chkNotes);
    // Whose casts: the person may want to know whether their own bag favours a rune.
    m_castBy =
        MakeChoice(this, Controls.cboCastBy, QStringLiteral("Any cast"), QStringLiteral("Cast by"));
    m_castBy->addItem(QStringLiteral("Program's casts"), int(CastBy::Program));
    m_castBy->addItem(QStringLiteral("Hand casts"), int(CastBy::Hand));

    // All eight controls feed the one signal. A date box emits dateChanged on each edit, so the
    // list narrows as the person types a date.
    connect(m_search, &QLineEdit::textChanged, this, &JournalFilterBar::filterChanged);
    for (QComboBox* choice : {m_rune, m_spread, m_stoneType, m_castBy})
        connect(choice, &QComboBox::currentIndexChanged, this, &JournalFilterBar::filterChanged);
    for (QDateEdit* box : {m_from, m_to})
        connect(box, &QDateEdit::dateChanged, this, &JournalFilterBar::filterChanged);
    connect(m_withNotes, &QCheckBox::toggled, this, &JournalFilterBar::filterChanged);
}

// Built fresh from the controls on every call.
JournalFilter JournalFilterBar::Filter() const {
    JournalFilter filter;
    filter.words = m_search->text();
    filter.rune = Chosen<RuneIndex>(m_rune);
    filter.spread = Chosen<SpreadType>(m_spread);
    filter.stoneType = Chosen<StoneType>(m_stoneType);
    filter.castFrom = Limit(m_from);
    filter.castTo = Limit(m_to);
    // An unchecked box means no condition on notes, not readings without notes.
    filter.withNotesOnly = m_withNotes->isChecked();
    filter.castBy = Chosen<CastBy>(m_castBy);
    return filter;
}

} // namespace stavemere
