#pragma once

#include "ui/categorypage.h"

namespace stavemere {

// The spread step: a click on a spread's diagram or description sets the spread.
class frmSpread : public CategoryPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmSpread)

public:
    explicit frmSpread(FormContext& context);

protected:
    void Choose(int index) override;
    FormId Self() const override { return FormId::Spread; }
};

} // namespace stavemere
