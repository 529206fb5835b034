// Tells from outside when an unmodified program has shown a given widget. Qt loads it into any
// of its programs as an input plugin: QT_PLUGIN_PATH=<folder holding generic/> and
// QT_QPA_GENERIC_PLUGINS=stavemere-firstpaint:<object name>. When the widget of that name, or
// one inside it, is painted for the first time it prints "first paint: <name>" and quits the
// program, which has no way to quit by itself. (A page covered by its controls gets no paint of
// its own.)
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <cstdio>

namespace {

class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(const QString& objectName) : m_objectName(objectName) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        QObject* named = watched;
        while (named && named->objectName() != m_objectName)
            named = named->parent();
        if (named) {
            QCoreApplication::instance()->removeEventFilter(this);
            std::printf("first paint: %s (%s)\n", qPrintable(m_objectName),
                        named->metaObject()->className());
            std::fflush(stdout);
            // Once this paint is done: quitting closes the windows, which must not happen
            // under a paint in progress.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString m_objectName;
};

} // namespace

class FirstPaintProbe final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "firstpaintprobe.json")

public:
    // Qt owns what this returns and deletes it with the application.
    QObject* create(const QString& key, const QString& objectName) override {
        if (key.compare(QLatin1String("stavemere-firstpaint"), Qt::CaseInsensitive) != 0 ||
            objectName.isEmpty())
            return nullptr;
        return new FirstPaintWatch(objectName);
    }
};

#include "firstpaintprobe.moc"
