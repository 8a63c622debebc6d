// libFuzzer target for the data file reader: reading any bytes must not crash, and what it read,
// written and read again, gives the same notes, To Do text and window geometry.
#include "notes/datafile.h"
#include "notes/notetable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

void fail(const char *what, int month = 0, int day = 0, int year = 0)
{
    std::fprintf(stderr, "round trip changed %s (cell %d/%d/%d)\n", what, month, day, year);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Two tables for the whole run: allocating 18,972 cells per input would be most of the work.
    static notes::NoteTable first;
    static notes::NoteTable second;
    first.clear();
    second.clear();
    const notes::DataFileHeader header = notes::readDataFile(bytes, first);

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

    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= notes::kDaySlots; ++d)
            for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
                if (*first.cell(m, d, y) != *second.cell(m, d, y))
                    fail("a note", m, d, y);
    if (again.toDo.value_or(QString()) != toDo)
        fail("the To Do text");
    if (geometry) {
        const float values[4] = {geometry->left, geometry->top, geometry->width, geometry->height};
        for (int i = 0; i < 4; ++i) {
            // A value too large for a float, or too small to show, is written as 0: not read.
            const bool shown = std::isfinite(values[i]) && values[i] > 0
                && notes::formatGeometryNumber(values[i]) != QStringLiteral("0");
            if (shown != again.geometry[i].has_value())
                fail("whether a geometry value is set");
            if (shown && !sameGeometryValue(values[i], *again.geometry[i]))
                fail("a geometry value");
        }
    } else if (std::any_of(again.geometry.begin(), again.geometry.end(),
                   [](const auto &v) { return v.has_value(); })) {
        fail("the empty geometry");
    }
    return 0;
}
