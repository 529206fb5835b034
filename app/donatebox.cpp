/*
 * A checkable push button whose tick is undone as soon as it is made, so that each click becomes
 * one request to open the donation page.
 */
#include "app/donatebox.h"

#include "app/webpages.h"

namespace stavemere {

DonateBox::DonateBox(const WebPages& web, QWidget* parent)
    : QPushButton(QStringLiteral("Donate"), parent), m_web(web) {
    setCheckable(true);
    setAutoDefault(false);
    connect(this, &QPushButton::toggled, this, &DonateBox::Check1_Click);
}

void DonateBox::Check1_Click(bool ticked) {
    if (!ticked)
        return;
    setChecked(false);
    m_web.OpenDonationPage();
}

} // namespace stavemere
