/*
 * Reads and writes the textbook record as one sequence of fields: a magic number, a version, then
 * a marker telling a finished textbook from a project, then every list in a fixed order. encode
 * sets that order for writing, measuring and encoding alike, and read must take the fields in the
 * same order. Most text lists are passed the scramble key; lesson titles and lesson items are not.
 */
#include "mbook.h"

#include "mreader.h"
#include "mwriter.h"

#include <new>

namespace {
const qint32 magic = 0x20011013;
const qint32 version = 0x20131001;
const char *finishedmarker = "ok baocun zhihou,jiang wufa jixu bianji.";
const char *projectmarker = "notok haiweiwancheng, keyi jixvbianji";

QString marker(bool finished)
{
    return QString::fromLatin1(finished ? finishedmarker : projectmarker);
}
}

QString MBook::scramblekey()
{
    return QStringLiteral("quorvantemplisaduberkonvexo");
}

// XORs each UTF-16 unit with the key's unit at the same index modulo the key length, so scrambling
// twice with one key gives the text back. For example, with a 3-unit key, unit 4 uses key unit 1.
QString MBook::scramble(const QString &text, const QString &key)
{
    if (text.isEmpty())
        return QString();
    if (key.isEmpty())
        return text;
    QString result(text.size(), Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i)
        result[i] = QChar(text.at(i).unicode() ^ key.at(i % key.size()).unicode());
    return result;
}

bool MBook::readbook(const QString &path)
{
    return read(path, marker(true));
}

bool MBook::readproject(const QString &path)
{
    return read(path, marker(false));
}

// The record is cleared as soon as the file opens; it takes the file's content
// only when every field was read whole. Memory running out while reading
// refuses the file like damage does.
bool MBook::read(const QString &path, const QString &expected)
{
    MReader in;
    try {
        if (!in.open(path))
            return false;
        clear();
        const QString key = scramblekey();
        // The marker tells the kinds apart: a project read with readbook, or a textbook with
        // readproject, fails here and leaves the record cleared.
        if (in.readint() != magic || in.readint() != version
            || in.readstring(key) != expected || !in.ok())
            return false;
        MBook book;
        book.info = in.readstrings(key);
        book.infopic = in.readbytes();
        book.date = in.readdate();
        for (int k = 0; k < displayinfos; ++k) {
            book.showtexts[k] = in.readstrings(key);
            book.showpics[k] = in.readbytes();
        }
        book.words = in.readstrings(key);
        book.phonetics = in.readstrings(key);
        book.meanings = in.readstrings(key);
        book.wordsounds = in.readstrings(key);
        book.order = in.readints();
        book.ordermode = in.readint();
        book.sentences = in.readstrings(key);
        book.translations = in.readstrings(key);
        book.sentsounds = in.readstrings(key);
        book.wordsent = in.readints();
        book.lessons = in.readstrings();
        book.lessonitems = in.readstrings();
        if (!in.ok())
            return false;
        *this = std::move(book);
        return true;
    } catch (const std::bad_alloc &) {
        // This also covers a throw from open, which comes before the clear above, so every failure
        // from running out of memory leaves the record empty.
        clear();
        return false;
    }
}

bool MBook::write(const QString &path, bool finished) const
{
    MWriter out;
    encode(out, finished);
    return out.save(path);
}

bool MBook::write(SaveFile &file, bool finished) const
{
    MWriter out;
    encode(out, finished);
    return out.save(file);
}

QByteArray MBook::encoded(bool finished) const
{
    MWriter out;
    encode(out, finished);
    return out.contents();
}

bool MBook::writable(bool finished) const
{
    // Measure mode gets the same encode as write, so the check covers exactly the fields that
    // write emits.
    MWriter out(MWriter::Measure);
    encode(out, finished);
    return out.readable();
}

// The field order must match read exactly, including each display info's text list followed by its
// picture. Moving or adding a field changes the file layout on both sides.
void MBook::encode(MWriter &out, bool finished) const
{
    const QString key = scramblekey();
    out.writeint(magic);
    out.writeint(version);
    out.writestring(marker(finished), key);
    out.writestrings(info, key);
    out.writebytes(infopic);
    out.writedate(date);
    for (int k = 0; k < displayinfos; ++k) {
        out.writestrings(showtexts[k], key);
        out.writebytes(showpics[k]);
    }
    out.writestrings(words, key);
    out.writestrings(phonetics, key);
    out.writestrings(meanings, key);
    out.writestrings(wordsounds, key);
    out.writeints(order);
    out.writeint(ordermode);
    out.writestrings(sentences, key);
    out.writestrings(translations, key);
    out.writestrings(sentsounds, key);
    out.writeints(wordsent);
    out.writestrings(lessons);
    out.writestrings(lessonitems);
}
