/*
 * Builds the five fixed https addresses on the host named by STAVEMERE_WEB_HOST, and each Open
 * call hands its address once to the injected opener, which tests can replace.
 */
#include "app/webpages.h"

#include <QDesktopServices>

namespace stavemere {

namespace {
QUrl PageOnHost(const char* path) {
    return QUrl(QStringLiteral("https://" STAVEMERE_WEB_HOST) + QLatin1String(path));
}
} // namespace

UrlOpener DesktopUrlOpener() {
    // The result of openUrl is dropped, so a failure to open goes unreported.
    return [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

WebPages::WebPages(UrlOpener opener) : m_opener(std::move(opener)) {}

QUrl WebPages::HomePageUrl() {
    return PageOnHost("/");
}
QUrl WebPages::HelpPageUrl() {
    return PageOnHost("/stavemere/stavemere-help.html");
}
QUrl WebPages::DownloadPageUrl() {
    return PageOnHost("/stavemere/download-stavemere.html");
}
QUrl WebPages::DonationPageUrl() {
    return PageOnHost("/donate.html");
}
QUrl WebPages::CoBrandPageUrl() {
    return PageOnHost("/co-brand.html");
}

void WebPages::OpenHomePage() const {
    m_opener(HomePageUrl());
}
void WebPages::OpenHelpPage() const {
    m_opener(HelpPageUrl());
}
void WebPages::OpenDownloadPage() const {
    m_opener(DownloadPageUrl());
}
void WebPages::OpenDonationPage() const {
    m_opener(DonationPageUrl());
}
void WebPages::OpenCoBrandPage() const {
    m_opener(CoBrandPageUrl());
}

} // namespace stavemere
