// Makes a reading in an unmodified installed program and saves a picture of it. Qt loads it
// into the program as an input plugin: QT_PLUGIN_PATH=<folder holding generic/> and
// QT_QPA_GENERIC_PLUGINS=stavemere-reading:<picture file>. Once the entry page is painted it
// chooses Jade stones and the Cross and presses Next, as a person would; once the cast is
// over it saves the window as the picture and quits the program. What it saw goes to
// <picture file>.log: a Windows program started from Wine has nowhere else to write.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {

QWidget* Shown(const QString& name) {
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

class ReadingMaker final : public QObject {
public:
    explicit ReadingMaker(QString pictureFile)
        : m_pictureFile(std::move(pictureFile)), m_log(m_pictureFile + QStringLiteral(".log")) {
        m_log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
        QCoreApplication::instance()->installEventFilter(this);
        m_poll.setInterval(100);
        connect(&m_poll, &QTimer::timeout, this, &ReadingMaker::CheckCastOver);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("frmEntry")) {
            QCoreApplication::instance()->removeEventFilter(this);
            Say(QStringLiteral("entry page painted"));
            QTimer::singleShot(0, this, &ReadingMaker::AskForReading);
        }
        return false;
    }

private:
    void Say(const QString& line) {
        m_log.write(line.toUtf8() + '\n');
        m_log.flush();
    }

    void AskForReading() {
        for (const char* name : {"optRune2", "optSpread0", "cmdNext"}) {
            auto* button = qobject_cast<QAbstractButton*>(Shown(QLatin1String(name)));
            if (!button) {
                Say(QStringLiteral("no %1 on the entry page").arg(QLatin1String(name)));
                QCoreApplication::exit(3);
                return;
            }
            button->click();
        }
        m_poll.start();
    }

    // The cast names each stone as it lands and writes the reading's end with no pause after
    // the last: two ticks in a row with every laid stone named fall after that end.
    void CheckCastOver() {
        QWidget* result = Shown(QStringLiteral("frmResult"));
        const bool over = result && LaidStonesNamed();
        m_ticksOver = over ? m_ticksOver + 1 : 0;
        if (m_ticksOver < 2)
            return;
        m_poll.stop();
        const bool saved = result->window()->grab().save(m_pictureFile);
        Say(saved ? QStringLiteral("reading saved: %1").arg(m_pictureFile)
                  : QStringLiteral("could not save %1").arg(m_pictureFile));
        QCoreApplication::exit(saved ? 0 : 4);
    }

    static bool LaidStonesNamed() {
        int laid = 0;
        for (int slot = 0;; ++slot) {
            const QString suffix = QString::number(slot);
            QWidget* picture = nullptr;
            for (QWidget* widget : QApplication::allWidgets())
                if (widget->objectName() == QLatin1String("picResult") + suffix)
                    picture = widget;
            if (!picture)
                return laid > 0;
            if (!picture->isVisible())
                continue;
            if (!Shown(QLatin1String("lblStoneName") + suffix))
                return false;
            ++laid;
        }
    }

    QString m_pictureFile;
    QFile m_log;
    QTimer m_poll;
    int m_ticksOver = 0;
};

} // namespace

class ReadingProbe final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "readingprobe.json")

public:
    // Qt owns what this returns and deletes it with the application.
    QObject* create(const QString& key, const QString& pictureFile) override {
        if (key.compare(QLatin1String("stavemere-reading"), Qt::CaseInsensitive) != 0 ||
            pictureFile.isEmpty())
            return nullptr;
        return new ReadingMaker(pictureFile);
    }
};

#include "readingprobe.moc"
