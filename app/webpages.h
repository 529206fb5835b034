#pragma once

#include <QUrl>
#include <functional>

namespace stavemere {

// Hands an address to the user's browser. The program uses QDesktopServices; tests count calls.
using UrlOpener = std::function<void(const QUrl&)>;
UrlOpener DesktopUrlOpener();

// The maker's five fixed pages, each opened once per call; the result is never looked at.
class WebPages {
public:
    explicit WebPages(UrlOpener opener);

    void OpenHomePage() const;
    void OpenHelpPage() const;
    void OpenDownloadPage() const;
    void OpenDonationPage() const;
    void OpenCoBrandPage() const;

    static QUrl HomePageUrl();
    static QUrl HelpPageUrl();
    static QUrl DownloadPageUrl();
    static QUrl DonationPageUrl();
    static QUrl CoBrandPageUrl();

private:
    UrlOpener m_opener;
};

} // namespace stavemere
