// libFuzzer target for the data file reader and writer. Reading any bytes must not crash; each
// line must be read in the encoding that an independent UTF-8 check gives it; what was read,
// written and read again gives the same notes, records kept apart (they name no cell), To Do
// text and window geometry, and written again the same bytes; and a store too large for one piece
// of the save's output (256 KB) comes through the writer's pieces whole.
#include "notes/datafile.h"
#include "notes/datafiletext.h"
#include "notes/notetable.h"

#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

void fail(const char *what, int month = 0, int day = 0, int year = 0)
{
    std::fprintf(stderr, "%s (cell %d/%d/%d)\n", what, month, day, year);
    std::abort();
}

// The writer keeps a single-precision number to seven significant digits, as the program has
// always saved the window's twips; the value read back must be that number.
bool sameGeometryValue(float written, double readBack)
{
    const float back = float(readBack);
    return std::fabs(back - written) <= 1e-6f * std::fabs(written)
        || std::fabs(back - written) <= std::numeric_limits<float>::denorm_min() * 64;
}

template<typename Visit> void forEachCell(Visit visit)
{
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= notes::kDaySlots; ++d)
            for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
                visit(m, d, y);
}

void expectSameNotes(const notes::NoteTable &a, const notes::NoteTable &b, const char *what)
{
    forEachCell([&](int m, int d, int y) {
        if (*a.cell(m, d, y) != *b.cell(m, d, y))
            fail(what, m, d, y);
    });
    if (a.keptRecords() != b.keptRecords())
        fail(what); // a record that names no cell
}

// The file with every line in UTF-8, each decoded first as Qt's strict UTF-8 decoder accepts it,
// else as Windows-1252: what the reader must make of each line of the original. The byte order
// mark that may start the file stays in front.
QByteArray eachLineInUtf8(const QByteArray &bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray text = bytes.startsWith(bom) ? bytes.sliced(3) : bytes;
    QByteArray recoded = bom;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype lf = text.indexOf('\n', pos);
        const QByteArray line = text.sliced(pos, (lf < 0 ? text.size() : lf) - pos);
        QStringDecoder utf8(QStringConverter::Utf8,
            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        const QString decoded = utf8.decode(line);
        recoded += (utf8.hasError() ? notes::decodeCp1252(line) : decoded).toUtf8();
        if (lf < 0)
            return recoded;
        recoded += '\n';
        pos = lf + 1;
    }
}

// A store larger than one piece of the writer's output: each note read (or the To Do text),
// its lines repeated to a kilobyte or more, given to one day after the other in the writer's
// order until the file passes 256 KB. The lines stay whole, so each note still reads back as
// it is written; few long records keep the pass fast.
void fillLargeStore(const notes::NoteTable &from, const QString &toDo, notes::NoteTable &large)
{
    QStringList texts;
    const auto add = [&texts](const QString &text) {
        texts << QStringList(int(1024 / (text.size() + 2) + 1), text).join(QStringLiteral("\r\n"));
    };
    forEachCell([&](int m, int d, int y) {
        if (!from.cell(m, d, y)->isEmpty())
            add(*from.cell(m, d, y));
    });
    if (texts.isEmpty())
        add(toDo.isEmpty() ? QStringLiteral("x") : toDo);
    qsizetype size = 0;
    qsizetype next = 0;
    forEachCell([&](int m, int d, int y) {
        if (size > 300 * 1024)
            return;
        const QString &text = texts[next++ % texts.size()];
        large.setCell(m, d, y, text);
        size += 20 + text.size();
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Tables for the whole run: allocating 18,972 cells per input would be most of the work.
    static notes::NoteTable first;
    static notes::NoteTable second;
    first.clear();
    second.clear();
    const notes::DataFileHeader header = notes::readDataFile(bytes, first);

    // The encoding is decided line by line: the same file with each line in UTF-8 reads alike.
    // (A file that is valid UTF-8 as a whole is that file already.)
    if (!notes::isValidUtf8(bytes)) {
        const notes::DataFileHeader recoded = notes::readDataFile(eachLineInUtf8(bytes), second);
        expectSameNotes(first, second, "a line was decoded in the other encoding");
        if (recoded.toDo != header.toDo)
            fail("a To Do line was decoded in the other encoding");
        if (recoded.geometry != header.geometry)
            fail("a geometry line was decoded in the other encoding");
        second.clear();
    }

    // The window takes the geometry read, as single-precision twips; a value the reader did not
    // give leaves the program's own, here 1000.
    std::optional<notes::WindowGeometry> geometry;
    if (std::any_of(header.geometry.begin(), header.geometry.end(),
            [](const auto &v) { return v.has_value(); })) {
        const auto value = [&](int i) { return float(header.geometry[i].value_or(1000)); };
        geometry = notes::WindowGeometry{value(0), value(1), value(2), value(3)};
    }
    const QString toDo = header.toDo.value_or(QString());

    const QByteArray written = notes::writeDataFile(first, toDo, geometry);
    const notes::DataFileHeader again = notes::readDataFile(written, second);

    expectSameNotes(first, second, "round trip changed a note");
    if (again.toDo.value_or(QString()) != toDo)
        fail("round trip changed the To Do text");
    if (geometry) {
        const float values[4] = {geometry->left, geometry->top, geometry->width, geometry->height};
        for (int i = 0; i < 4; ++i) {
            // A value too large for a float, or too small to show, is written as 0: not read.
            const bool shown = std::isfinite(values[i]) && values[i] > 0
                && notes::formatGeometryNumber(values[i]) != QStringLiteral("0");
            if (shown != again.geometry[i].has_value())
                fail("round trip changed whether a geometry value is set");
            if (shown && !sameGeometryValue(values[i], *again.geometry[i]))
                fail("round trip changed a geometry value");
        }
    } else if (std::any_of(again.geometry.begin(), again.geometry.end(),
                   [](const auto &v) { return v.has_value(); })) {
        fail("round trip changed the empty geometry");
    }
    // The second save of what the first one wrote gives the same bytes.
    if (notes::writeDataFile(second, again.toDo.value_or(QString()), geometry) != written)
        fail("the second write differs from the first");

    // One input in 32 also goes through a store of more than 256 KB, which the save writes
    // in several pieces.
    if (size % 32 == 0) {
        static notes::NoteTable large;
        static notes::NoteTable largeBack;
        large.clear();
        largeBack.clear();
        fillLargeStore(first, toDo, large);
        QByteArray joined;
        int pieces = 0;
        notes::writeDataFile(large, toDo, geometry, [&](QByteArrayView piece) {
            joined += piece;
            ++pieces;
            return true;
        });
        if (pieces < 2)
            fail("a store of more than 256 KB was written in one piece");
        const notes::DataFileHeader largeHeader = notes::readDataFile(joined, largeBack);
        expectSameNotes(large, largeBack, "a note of the large store changed in its pieces");
        if (largeHeader.toDo.value_or(QString()) != toDo)
            fail("the To Do text of the large store changed");
        if (notes::writeDataFile(largeBack, toDo, geometry) != joined)
            fail("the second write of the large store differs from the first");
    }
    return 0;
}
