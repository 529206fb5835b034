#pragma once

#include "ui/categorypage.h"

namespace stavemere {

// The stone-type step: a click on a stone's picture or description sets the stone type.
class frmRunes : public CategoryPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmRunes)

public:
    explicit frmRunes(FormContext& context);

protected:
    void Choose(int index) override;
    FormId Self() const override { return FormId::Runes; }
};

} // namespace stavemere
