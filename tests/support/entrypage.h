#pragma once

#include "testprogram.h"
#include "ui/entryfields.h"
#include "ui/frmentry.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace stavemere::test {

// The entry page's controls, found by their names.
struct EntryPage {
    explicit EntryPage(TestProgram& program) : form(program.Loaded<frmEntry>(FormId::Entry)) {}
    template <typename T> T* get(const QString& name) const { return form->findChild<T*>(name); }
    NameBox* name() const { return get<NameBox>(QStringLiteral("txtName")); }
    QuestionBox* question() const { return get<QuestionBox>(QStringLiteral("txtQuestion")); }
    QComboBox* list(const char* which) const { return get<QComboBox>(QLatin1String(which)); }
    QRadioButton* rune(int i) const {
        return get<QRadioButton>(QStringLiteral("optRune%1").arg(i));
    }
    QRadioButton* spread(int i) const {
        return get<QRadioButton>(QStringLiteral("optSpread%1").arg(i));
    }
    QPushButton* button(const char* which) const { return get<QPushButton>(QLatin1String(which)); }
    frmEntry* form;
};

} // namespace stavemere::test
