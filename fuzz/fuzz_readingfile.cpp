// Hands the reader any bytes at all. Beside the sanitizers' findings, it stops on a reader
// that gives a reading the writer cannot give back unchanged, or a reason that is empty or
// more than one line.
#include "document/readingfile.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

using namespace stavemere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const KeptReadingOrReason read = ReadReadingFile(bytes);
    if (const QString* reason = std::get_if<QString>(&read)) {
        if (reason->isEmpty() || reason->contains(u'\n') || reason->contains(u'\r'))
            std::abort();
        return 0;
    }
    const KeptReading& kept = std::get<KeptReading>(read);
    const KeptReadingOrReason again = ReadReadingFile(WriteReadingFile(kept));
    const KeptReading* reread = std::get_if<KeptReading>(&again);
    if (reread == nullptr || !(*reread == kept))
        std::abort();
    return 0;
}
