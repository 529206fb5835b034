#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <functional>

namespace stavemere {

// An icon made only when it is first drawn, measured or asked for its sizes: `make` runs then,
// once, and the icon it returns answers from then on.
QIcon DeferredIcon(std::function<QIcon()> make);

// The desktop's own style, with its standard icons made when first drawn. The menu bar's
// overflow button and every page window's window menu hold standard icons that are almost never
// shown, and the toolkit reads each icon's pictures as it is made, which slows start-up.
class DeferredIconStyle final : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeferredIconStyle)

public:
    // Wraps the style named `key`, as QStyleFactory knows it.
    explicit DeferredIconStyle(const QString& key);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};

// Puts the application's current style, whichever the desktop or the user chose, behind a
// DeferredIconStyle.
void DeferStandardIcons();

} // namespace stavemere
