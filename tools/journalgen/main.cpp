// Writes a journal of many readings, as a person who casts once a day would have kept it, to try
// the journal page with or to take its pictures:
//   stavemere-journalgen FOLDER COUNT [SEED]
// The same seed (1 unless given) always writes the same files. No file already there is
// written over: the tool stops at the first name that is taken.
#include "journalgenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>

namespace {

constexpr int MostReadings = 1000000;

int Usage(const QString& problem) {
    std::fprintf(stderr,
                 "stavemere-journalgen: %s\nusage: stavemere-journalgen FOLDER COUNT [SEED]\n",
                 qPrintable(problem));
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2 || arguments.size() > 3)
        return Usage(QStringLiteral("a folder and a number of readings are needed"));
    bool isNumber = false;
    const int count = arguments[1].toInt(&isNumber);
    if (!isNumber || count < 0 || count > MostReadings)
        return Usage(QStringLiteral("the number of readings must be a whole number from 0 to %1, "
                                    "not \u201C%2\u201D")
                         .arg(MostReadings)
                         .arg(arguments[1]));
    unsigned seed = 1;
    if (arguments.size() == 3) {
        seed = arguments[2].toUInt(&isNumber);
        if (!isNumber)
            return Usage(QStringLiteral("the seed must be a whole number from 0 to 4294967295, "
                                        "not \u201C%1\u201D")
                             .arg(arguments[2]));
    }
    const QString folder = QDir::cleanPath(arguments[0]);
    if (const std::optional<QString> problem = stavemere::test::WriteJournal(folder, count, seed)) {
        std::fprintf(stderr, "stavemere-journalgen: %s\n", qPrintable(*problem));
        return 1;
    }
    std::printf("%d journal files written into %s\n", count,
                qPrintable(QDir::toNativeSeparators(folder)));
    return 0;
}
