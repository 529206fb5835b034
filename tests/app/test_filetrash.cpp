// The desktop's own trash, on a trash of the test's making: HOME and XDG_DATA_HOME point into a
// folder of its own before anything is trashed, so the person's trash is never touched.
#include "app/filetrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

using namespace stavemere;

namespace {
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("(cannot be read)");
    return file.readAll();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString Reason(const InTrashOrReason& moved) {
    const QString* reason = std::get_if<QString>(&moved);
    return reason ? *reason : QStringLiteral("(no reason: it went)");
}
} // namespace

class FileTrashTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theDesktopsTrashTakesAndGivesBack();

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

void FileTrashTest::initTestCase() {
#ifdef Q_OS_WIN
    QSKIP("Windows's recycle bin cannot be moved into a folder of the test's; only the "
          "freedesktop.org trash can");
#else
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // The trash lives in the data folder, and only for files on the same disk as the home
    // folder: both point here, so the journal below is on the home's disk wherever /tmp is.
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("home/.local/share")));
    qputenv("HOME", QFile::encodeName(m_root->filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_HOME",
            QFile::encodeName(m_root->filePath(QStringLiteral("home/.local/share"))));
    QCOMPARE(QDir::homePath(), m_root->filePath(QStringLiteral("home")));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
             m_root->filePath(QStringLiteral("home/.local/share")));
#endif
}

void FileTrashTest::theDesktopsTrashTakesAndGivesBack() {
    const QDir root(m_root->path());
    QVERIFY(root.mkpath(QStringLiteral("home/journal")));
    const QString path = root.filePath(QStringLiteral("home/journal/kept.stavemere"));
    const QByteArray bytes = "the reading's bytes\n";
    QVERIFY(WriteBytes(path, bytes));
    const FileTrash trash = FileTrash::Real();

    const InTrashOrReason moved = trash.moveToTrash(path);
    QVERIFY2(std::holds_alternative<InTrash>(moved), qPrintable(Reason(moved)));
    const QString inTrash = std::get<InTrash>(moved).path;
    const QString trashFolder = root.filePath(QStringLiteral("home/.local/share/Trash"));
    QCOMPARE(QFileInfo(inTrash).absolutePath(), trashFolder + QStringLiteral("/files"));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(FileBytes(inTrash), bytes);
    const QString record =
        trashFolder + QStringLiteral("/info/%1.trashinfo").arg(QFileInfo(inTrash).fileName());
    QVERIFY(FileBytes(record).contains("Path=" + QUrl::toPercentEncoding(path, "/")));

    // Refused while another file has the name: both stay, and so does the trash's record.
    QVERIFY(WriteBytes(path, "a newer file"));
    QCOMPARE(trash.restoreFromTrash(inTrash, path),
             std::optional<QString>(QStringLiteral("another file now has its name there")));
    QCOMPARE(FileBytes(path), QByteArray("a newer file"));
    QCOMPARE(FileBytes(inTrash), bytes);
    QVERIFY(QFileInfo::exists(record));

    QVERIFY(QFile::remove(path));
    QCOMPARE(trash.restoreFromTrash(inTrash, path), std::nullopt);
    QCOMPARE(FileBytes(path), bytes);
    QVERIFY(!QFileInfo::exists(inTrash));
    QVERIFY2(!QFileInfo::exists(record), "the trash would list a file that is no longer in it");
}

QTEST_GUILESS_MAIN(FileTrashTest)
#include "test_filetrash.moc"
