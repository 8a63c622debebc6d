// The data file: window geometry, the To Do text and one record per day with a note.
// Reader and writer are pure functions over bytes; loading touches the disk (the save is the
// atomic writer's, in calendar/).
#pragma once

#include "notes/notetable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <functional>
#include <optional>

namespace notes {

// The marker line that starts every day record.
inline constexpr char kRecordMarker[] = "<b>>";

// The window's outer position and size in twips, as saved from its normal state.
struct WindowGeometry
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// What the reader gives besides the notes it puts into the table.
struct DataFileHeader
{
    // Left, Top, Width, Height: set only for a geometry line whose number is above 0.
    std::array<std::optional<double>, 4> geometry;
    // The To Do text, set when the file had at least one To Do line.
    std::optional<QString> toDo;
    // The records whose date line reads as a date, in the range or outside it.
    qsizetype records = 0;
    // Whether each of the first four lines before any record is empty or starts with a number,
    // as the writer writes them: false for text of another kind, such as a web page.
    bool geometryLinesInForm = true;
};

// Reads the file's bytes (each line UTF-8 when valid, Windows-1252 otherwise; CR LF, LF or
// mixed line ends) into `notes`, which the caller passes empty. A record that names no cell of
// the table goes into its kept records, its date line and note lines as they were read.
DataFileHeader readDataFile(const QByteArray &bytes, NoteTable &notes);

// The whole file as the writer produces it, in UTF-8 with CR LF line ends. No geometry (the
// window is minimized or maximized) writes four empty lines. The table's kept records come
// last, in their order.
QByteArray writeDataFile(
    const NoteTable &notes, const QString &toDo, const std::optional<WindowGeometry> &geometry);

// Takes the writer's output piece by piece, in order; false stops the writing.
using DataFileSink = std::function<bool(QByteArrayView piece)>;

// The same bytes as above, handed to sink in pieces of some hundred kilobytes, so that a save
// needs no copy of the whole file in memory. False when the sink stopped the writing.
bool writeDataFile(const NoteTable &notes, const QString &toDo,
    const std::optional<WindowGeometry> &geometry, const DataFileSink &sink);

// A single-precision number in the general form: "1335", "-60", "1234.5".
QString formatGeometryNumber(float value);

// The decimal number at the start of a line, after any blanks; 0 when there is none.
double leadingNumber(QStringView line);

// The text of the file: each line UTF-8 when it is valid UTF-8, Windows-1252 otherwise.
QString decodeDataFileText(const QByteArray &bytes);

// A file name as the system gives it, in bytes, and back: valid UTF-8 is decoded, and every other
// byte kept as a character of its own (a lone surrogate, U+DC80 to U+DCFF), so that a name
// that is not UTF-8 still names the same file when it is encoded again.
QString decodeFileName(QByteArrayView native);
QByteArray encodeFileName(QStringView name);

enum class LoadStatus {
    Loaded, // the bytes are the file's
    Missing, // no file at the path: an empty calendar, silently
    Unreadable, // the file exists but cannot be read as a data file; `error` says why
};

struct LoadResult
{
    LoadStatus status = LoadStatus::Missing;
    QByteArray bytes;
    QString error; // a phrase without a closing full stop, for the message to punctuate
};

// Reads the file at path. A folder, a file without read permission and a file holding NUL
// bytes (no text file) are Unreadable.
LoadResult loadDataFile(const QString &path);

// How much of the file readDataFileAt reads at a time.
inline constexpr qsizetype kReadPiece = 1 << 20;

struct StreamedLoad
{
    LoadResult result; // without the bytes
    DataFileHeader header; // when Loaded
    qint64 size = 0; // the bytes read
};

// Reads the file at path into `notes` (passed empty) as loadDataFile and readDataFile would,
// but piece by piece (of kReadPiece bytes), so that its bytes are never whole in memory; each
// piece also goes to `eachPiece`, when given, in order. Unless Loaded, `notes` means nothing.
StreamedLoad readDataFileAt(const QString &path, NoteTable &notes,
    const std::function<void(QByteArrayView)> &eachPiece = {});

// The data file path: the argument text when not empty, else the default place.
// The argument text is the arguments after the program's name joined by single blanks,
// with surrounding double quotes removed.
QString dataFilePathFromArguments(const QStringList &argumentsAfterProgram);

// "C:\DendraCal2.cal" on Windows; elsewhere DendraCal2.cal in the user's data folder.
QString defaultDataFilePath();

} // namespace notes
