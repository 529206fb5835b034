#include "document/readingfileio.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace stavemere {

namespace {

QString DataSize(qint64 bytes, int decimals = 1) {
    return QLocale::c().formattedDataSize(bytes, decimals);
}

QString Limit() {
    return DataSize(LargestReadingFile, 0);
}

QString Bytes(qint64 bytes) {
    QLocale locale = QLocale::c();
    locale.setNumberOptions({});
    return QStringLiteral("%1 bytes").arg(locale.toString(bytes));
}

// Rounded to a tenth of a MiB a file just over the limit would read as the limit itself: close
// to it, the sizes are given to the byte.
QString TooLarge(qint64 size) {
    if (size < 2 * LargestReadingFile)
        return QStringLiteral("it is %1, larger than a reading can be (at most %2)")
            .arg(Bytes(size), Bytes(LargestReadingFile));
    return QStringLiteral("it is %1, far larger than a reading can be (at most %2)")
        .arg(DataSize(size), Limit());
}

// Why a file could not be made in `path`'s folder, where that is plainer than the system's words.
std::optional<QString> FolderProblem(const QString& path) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return QStringLiteral("the folder %1 does not exist").arg(folder.filePath());
    if (!folder.isDir())
        return QStringLiteral("%1 is a file, not a folder").arg(folder.filePath());
    return std::nullopt;
}

} // namespace

std::variant<QByteArray, QString> LoadReadingFileBytes(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("there is no such file");
    if (info.isDir())
        return QStringLiteral("it is a folder, not a file");
    // Opening a pipe would wait for a writer that may never come.
    if (!info.isFile())
        return QStringLiteral("it is a device or a pipe, not a file");
    if (info.size() > LargestReadingFile)
        return TooLarge(info.size());

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read (%1)").arg(file.errorString());
    // Some files say they are empty and are not (a pipe, a file the system makes up as it is
    // read): read one byte past the limit to know.
    const QByteArray bytes = file.read(LargestReadingFile + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("it cannot be read (%1)").arg(file.errorString());
    if (bytes.size() > LargestReadingFile)
        return QStringLiteral("it is larger than a reading (at most %1)").arg(Limit());
    return bytes;
}

KeptReadingOrReason LoadReadingFile(const QString& path) {
    std::variant<QByteArray, QString> bytes = LoadReadingFileBytes(path);
    if (QString* reason = std::get_if<QString>(&bytes))
        return std::move(*reason);
    return ReadReadingFile(std::get<QByteArray>(bytes));
}

std::variant<QByteArray, QString> ReadingFileWithinLimit(const KeptReading& kept) {
    QByteArray bytes = WriteReadingFile(kept);
    if (bytes.size() > LargestReadingFile)
        return QStringLiteral("with its notes it would be %1, larger than a reading may be (at "
                              "most %2)")
            .arg(DataSize(bytes.size()), Limit());
    return bytes;
}

std::optional<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes,
                                           const LastCheck& lastCheck) {
    if (QFileInfo(path).isDir())
        return QStringLiteral("there is a folder of that name");
    if (const std::optional<QString> problem = FolderProblem(path))
        return problem;
    // Unbuffered, a write that stops part way (a full disk) says so here; through the buffer it
    // went unnoticed and the short file was committed over the earlier one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("the file cannot be made there (%1)").arg(file.errorString());
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return QStringLiteral("writing it failed (%1), so nothing was saved").arg(reason);
        }
        written += count;
    }
    if (lastCheck) {
        if (std::optional<QString> reason = lastCheck()) {
            file.cancelWriting();
            return reason;
        }
    }
    if (!file.commit())
        return QStringLiteral("writing it failed (%1), so nothing was saved")
            .arg(file.errorString());
    return std::nullopt;
}

std::optional<QString> SaveReadingFile(const QString& path, const KeptReading& kept) {
    const std::variant<QByteArray, QString> bytes = ReadingFileWithinLimit(kept);
    if (const QString* reason = std::get_if<QString>(&bytes))
        return *reason;
    return WriteFileAtomically(path, std::get<QByteArray>(bytes));
}

} // namespace stavemere
