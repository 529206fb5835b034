#include "app/journalloader.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <chrono>

namespace stavemere {

namespace {

// The folder and every folder below it that a pass looks in: hidden ones and links left out,
// as the list of files leaves them out.
QStringList FoldersIn(const QString& folder) {
    QStringList folders{folder};
    QDirIterator found(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (found.hasNext())
        folders << found.next();
    return folders;
}

} // namespace

JournalLoader::JournalLoader(QString folder, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)) {
    using namespace std::chrono_literals;
    m_settle.setSingleShot(true);
    m_settle.setInterval(300ms);
    connect(&m_settle, &QTimer::timeout, this, &JournalLoader::Refresh);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle,
            qOverload<>(&QTimer::start));
}

JournalLoader::~JournalLoader() {
    StopPass();
}

void JournalLoader::Start() {
    Refresh();
}

void JournalLoader::Refresh() {
    if (m_pass) {
        m_readAgain = true;
        return;
    }
    StartPass();
}

// A pass runs on a thread of its own with a copy of what was known: it lists the files, reads
// those that are new or whose size or time changed, and names those gone. Listing ten thousand
// names and their sizes is quick; reading them is what takes time.
void JournalLoader::StartPass() {
    m_stop = std::make_shared<std::atomic_bool>(false);
    m_pass = QThread::create([this, folder = m_folder, known = m_known, stop = m_stop] {
        if (const QFileInfo info(folder); info.exists() && !(info.isDir() && info.isReadable())) {
            QMetaObject::invokeMethod(
                this, [this] { emit folderUnreadable(); }, Qt::QueuedConnection);
        }
        const QStringList files = ListJournalFiles(folder);
        QStringList toRead;
        QSet<QString> present;
        for (const QString& path : files) {
            present.insert(path);
            const QFileInfo info(path);
            const auto held = known.constFind(path);
            if (held == known.cend() || held->size != info.size() ||
                held->modified != info.lastModified().toUTC())
                toRead << path;
        }
        QStringList gone;
        for (auto held = known.cbegin(); held != known.cend(); ++held) {
            if (!present.contains(held.key()))
                gone << held.key();
        }
        qsizetype read = 0;
        const qsizetype total = toRead.size();
        while (read < total && !*stop) {
            std::vector<JournalEntry> entries;
            std::vector<JournalBadFile> badFiles;
            for (const qsizetype end = std::min(total, read + SliceSize); read < end; ++read) {
                JournalFile file = ReadJournalFile(toRead[read]);
                if (auto* entry = std::get_if<JournalEntry>(&file))
                    entries.push_back(std::move(*entry));
                else
                    badFiles.push_back(std::move(std::get<JournalBadFile>(file)));
            }
            // Queued to the loader's thread; dropped if the loader is gone by then.
            QMetaObject::invokeMethod(
                this,
                [this, entries = std::move(entries), badFiles = std::move(badFiles), read, total] {
                    TakeSlice(entries, badFiles);
                    emit progress(read, total);
                },
                Qt::QueuedConnection);
        }
        if (*stop)
            return;
        QMetaObject::invokeMethod(
            this, [this, gone, folders = FoldersIn(folder)] { EndPass(gone, folders); },
            Qt::QueuedConnection);
    });
    m_pass->start();
}

void JournalLoader::TakeSlice(const std::vector<JournalEntry>& entries,
                              const std::vector<JournalBadFile>& badFiles) {
    // A file read again may have turned from good to bad or back: the other list lets it go. One
    // that is what it was only takes its own place again, so that the page keeps it chosen.
    QStringList turned;
    for (const JournalEntry& entry : entries) {
        if (const auto held = m_known.constFind(entry.path);
            held != m_known.cend() && !held->reading)
            turned << entry.path;
        m_known.insert(entry.path, {entry.fingerprint.size, entry.fingerprint.modified, true});
    }
    for (const JournalBadFile& bad : badFiles) {
        const QFileInfo info(bad.path);
        if (const auto held = m_known.constFind(bad.path); held != m_known.cend() && held->reading)
            turned << bad.path;
        m_known.insert(bad.path, {info.size(), info.lastModified().toUTC(), false});
    }
    if (!turned.isEmpty())
        emit filesGone(turned);
    if (!entries.empty())
        emit readingsRead(entries);
    if (!badFiles.empty())
        emit badFilesRead(badFiles);
}

void JournalLoader::EndPass(const QStringList& gone, const QStringList& folders) {
    for (const QString& path : gone)
        m_known.remove(path);
    if (!gone.isEmpty())
        emit filesGone(gone);
    Watch(folders);
    m_pass->wait();
    delete m_pass;
    m_pass = nullptr;
    emit passFinished();
    if (std::exchange(m_readAgain, false))
        StartPass();
}

void JournalLoader::Watch(const QStringList& folders) {
    const QStringList watched = m_watcher.directories();
    const QSet<QString> wanted(folders.cbegin(), folders.cend());
    for (const QString& folder : watched) {
        if (!wanted.contains(folder))
            m_watcher.removePath(folder);
    }
    const QSet<QString> already(watched.cbegin(), watched.cend());
    QStringList added;
    for (const QString& folder : folders) {
        if (!already.contains(folder) && QFileInfo(folder).isDir())
            added << folder;
    }
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

void JournalLoader::StopPass() {
    if (!m_pass)
        return;
    *m_stop = true;
    m_pass->wait();
    delete m_pass;
    m_pass = nullptr;
}

} // namespace stavemere
