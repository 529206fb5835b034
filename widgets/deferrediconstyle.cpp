/*
 * Defers the building of standard icons until one is first used. DeferredIcon wraps a factory in
 * an icon engine that runs the factory on the first request for a pixmap, its sizes, its name or
 * whether it is null, and answers every later request from the icon that came back.
 * DeferredIconStyle sends each standardIcon call made without a style option through DeferredIcon,
 * holding its base style and the widget by QPointer. DeferStandardIcons puts the application's
 * style behind one, unless it is one already.
 */
#include "widgets/deferrediconstyle.h"

#include "art/lazyiconengine.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace stavemere {

namespace {
class DeferredIconEngine final : public art::LazyIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    // A clone made before first use holds its own copy of the factory, so it runs that copy itself
    // when first asked.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Made().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Made().availableSizes(mode, state);
    }
    QString iconName() override { return Made().name(); }
    // Even asking whether the icon is null runs the factory, since nothing is known before then.
    bool isNull() override { return Made().isNull(); }

private:
    DeferredIconEngine(const DeferredIconEngine&) = default;

    // One icon serves every size.
    QIcon& Serving(const QSize&) override { return Made(); }

    // Emptying m_make after the call keeps the factory from running again; an empty icon it
    // returns is kept like any other.
    QIcon& Made() {
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};
} // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(std::move(make)));
}

DeferredIconStyle::DeferredIconStyle(const QString& key) : QProxyStyle(key) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (option) // it lives only as long as this call
        return QProxyStyle::standardIcon(which, option, widget);
    // Either may be gone by the first drawing: the widget's icons do not depend on it, and a
    // replaced style hands over to the application's.
    return DeferredIcon([style = QPointer<QStyle>(baseStyle()),
                         owner = QPointer<QWidget>(const_cast<QWidget*>(widget)), which] {
        // With the base style destroyed, the style the application uses then makes the icon, and a
        // destroyed widget becomes null.
        const QStyle* maker = style ? style.data() : QApplication::style();
        return maker->standardIcon(which, nullptr, owner.data());
    });
}

void DeferStandardIcons() {
    if (!qobject_cast<DeferredIconStyle*>(QApplication::style()))
        QApplication::setStyle(new DeferredIconStyle(QApplication::style()->name()));
}

} // namespace stavemere
