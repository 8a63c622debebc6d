// Writes the benchmarks' full store to a data file: bench_makestore <path> [note size].
#include "fullstore.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <data file> [note size, 120 by default]\n", argv[0]);
        return 2;
    }
    const qsizetype noteSize = argc > 2 ? std::atoi(argv[2]) : 120;
    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes = benchdata::fullStoreFile(noteSize);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
