// The data file read piece by piece, as it comes from the disk, gives what reading it whole
// gives, wherever the pieces end: inside a line end, a character, the byte order mark, a note.
#include "notes/datafile.h"
#include "notes/datafilereader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Read
{
    notes::NoteTable notes;
    notes::DataFileHeader header;
};

Read whole(const QByteArray &bytes)
{
    Read r;
    r.header = notes::readDataFile(bytes, r.notes);
    return r;
}

// What the reader made, as the writer writes it, with what the header says besides.
std::string shown(const Read &r)
{
    std::string text
        = notes::writeDataFile(r.notes, r.header.toDo.value_or(QString()), {}).toStdString();
    text += "\nTo Do given: " + std::to_string(r.header.toDo.has_value());
    text += "\nrecords: " + std::to_string(r.header.records);
    text += "\nin form: " + std::to_string(r.header.geometryLinesInForm);
    for (const auto &g : r.header.geometry)
        text += "\ngeometry: " + (g ? std::to_string(*g) : std::string("none"));
    return text;
}

// Every file the reader must read alike: line ends of every kind, a byte order mark, text in
// both encodings, two records for one day, a record outside the table, no records at all.
const QByteArray kFiles[] = {
    "7500\r\n3000\r\n9000\r\n4500\r\nmilk\r\nbread\r\n<b>>\r\nSep 22, 2002\r\nLunch!!!\r\n"
    "second line\r\n<b>>\r\nSep 23, 2002\r\nDentist\r\n",
    "\xEF\xBB\xBF"
    "7500\n\n9000\n4500\nmilk\n<b>>\nSep 22, 2002\nCaf\xC3\xA9 \xE2\x82\xAC\r\nbare\nend",
    "1\r\n2\r\n3\r\n4\r\n<b>>\r\nSep 22, 2002\r\nStra\xDF"
    "e\r\n<b>>\r\nSep 22, 2002\r\nagain\r\n<b>>\r\nJan 1, 1900\r\nkept\r\nas is\r\n"
    "<b>>\r\nno date\r\n<b>>\r\nOct 1, 2002\r\n",
    "<html>\r\n\r\n\r\n\r\nTo Do only\r\r\n\r\nlast line without end\r",
    "\xEF\xBB",
    "",
};

} // namespace

TEST(DataFileReader, PiecesCutAnywhereReadAsTheWholeFile)
{
    for (const QByteArray &file : kFiles) {
        const std::string expected = shown(whole(file));
        // Two pieces cut at every place, and pieces of every size.
        for (qsizetype cut = 0; cut <= file.size(); ++cut) {
            Read r;
            notes::DataFileReader reader(r.notes);
            reader.add(QByteArrayView(file).first(cut));
            reader.add(QByteArrayView(file).sliced(cut));
            r.header = reader.finish();
            ASSERT_EQ(shown(r), expected) << "cut at " << cut << " of " << file.toStdString();
        }
        for (qsizetype size = 1; size <= file.size(); ++size) {
            Read r;
            notes::DataFileReader reader(r.notes);
            for (qsizetype at = 0; at < file.size(); at += size)
                reader.add(QByteArrayView(file).sliced(at, std::min(size, file.size() - at)));
            r.header = reader.finish();
            ASSERT_EQ(shown(r), expected) << "pieces of " << size << " of " << file.toStdString();
        }
    }
    // The fixtures show what they are meant to: both notes of the day kept, the record outside
    // the table kept as read, the Windows-1252 line read as such.
    const Read merged = whole(kFiles[2]);
    EXPECT_EQ(merged.notes.text(9, 22, 2002), u"Stra\u00DFe\r\nagain");
    ASSERT_EQ(merged.notes.keptRecords().size(), 2);
    EXPECT_EQ(merged.notes.keptRecords()[0].lines,
        QStringList({QStringLiteral("kept"), QStringLiteral("as is")}));
    EXPECT_EQ(whole(kFiles[1]).notes.text(9, 22, 2002), u"Caf\u00E9 \u20AC\r\nbare\r\nend");
}

TEST(DataFileReader, FromDiskInPiecesAsReadWholeAndNoFileWithANulByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.cal"));
    // Three pieces and some: records cut by the pieces' ends.
    QByteArray file = "7500\r\n3000\r\n9000\r\n4500\r\nmilk\r\n";
    for (int day = 1; file.size() < 3 * notes::kReadPiece + 1000; day = day % 28 + 1)
        file += "<b>>\r\nFeb " + QByteArray::number(day) + ", 2001\r\n"
            + QByteArray(97, char('a' + day % 26)) + "\r\n";
    const auto write = [&](const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(file));

    Read read;
    QByteArray pieces;
    const notes::StreamedLoad load
        = notes::readDataFileAt(path, read.notes, [&](QByteArrayView piece) { pieces += piece; });
    read.header = load.header;
    ASSERT_EQ(load.result.status, notes::LoadStatus::Loaded) << load.result.error.toStdString();
    EXPECT_TRUE(load.result.bytes.isEmpty());
    EXPECT_EQ(load.size, file.size());
    EXPECT_EQ(pieces, file);
    EXPECT_EQ(shown(read), shown(whole(file)));

    file[2 * notes::kReadPiece + 5] = '\0';
    ASSERT_TRUE(write(file));
    notes::NoteTable ignored;
    const notes::StreamedLoad nul = notes::readDataFileAt(path, ignored);
    EXPECT_EQ(nul.result.status, notes::LoadStatus::Unreadable);
    EXPECT_EQ(nul.result.error, notes::loadDataFile(path).error);

    EXPECT_EQ(
        notes::readDataFileAt(dir.filePath(QStringLiteral("none.cal")), ignored).result.status,
        notes::LoadStatus::Missing);
    EXPECT_EQ(
        notes::readDataFileAt(dir.path(), ignored).result.status, notes::LoadStatus::Unreadable);
}
