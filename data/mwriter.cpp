/*
 * Encodes a record field by field into a big-endian byte buffer laid out for MReader to decode.
 * The writer also tracks the running length and whether every field, and the file as a whole,
 * stays within MReader's ceilings. Every write passes through room, which adds the field's size to
 * the total even when nothing is kept, so a Measure writer and a Keep writer reach the same
 * verdict. Once fits turns false it stays false: later fields are still counted but no longer
 * appended, and contents and save give nothing.
 */
#include "mwriter.h"

#include "mreader.h"
#include "writefile.h"

#include <QDataStream>

namespace {
const quint32 nulllength = 0xFFFFFFFF;
}

MWriter::MWriter(Mode mode)
    : keeping(mode == Keep)
{
}

// Counts the next field's bytes; true when they are to be kept. Once the file
// passes its ceiling nothing more is kept, so a record too large to be read
// back never takes more than a file's worth of memory.
bool MWriter::room(qint64 more)
{
    // length grows for every field, kept or not, so that a Measure writer keeps no bytes yet still
    // judges the size.
    length += more;
    // Sticky: once a field or the total has passed a ceiling, no later field can make the file fit
    // again.
    fits = fits && length <= MReader::filelimit;
    return fits && keeping;
}

void MWriter::put32(quint32 value)
{
    // Most significant byte first, the order take32 in the reader puts back together.
    const char big[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    bytes.append(big, 4);
}

// The few dates and times go through QDataStream, which knows their encoding.
template<typename T>
void MWriter::writestreamed(const T &value)
{
    QByteArray part;
    QDataStream out(&part, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_8);
    out << value;
    // The encoded size is known only after streaming, so the value is encoded first and then
    // counted.
    if (room(part.size()))
        bytes += part;
}

void MWriter::writeint(qint32 value)
{
    if (room(4))
        put32(quint32(value));
}

void MWriter::writestring(const QString &text, const QString &key)
{
    // Under a key, the reader turns a zero-length string into a null one, so such a string is
    // stored as null; without a key, empty and null stay distinct.
    if (text.isNull() || (text.isEmpty() && !key.isEmpty())) {
        writeint(qint32(nulllength));
        return;
    }
    const int units = text.size();
    // The ceiling is on bytes at two per UTF-16 unit: a 10-unit string counts as 20.
    fits = fits && units * qint64(2) <= MReader::stringlimit;
    if (!room(4 + units * qint64(2)))
        return;
    put32(quint32(units) * 2);
    const int start = bytes.size();
    bytes.resize(start + units * 2);
    uchar *out = reinterpret_cast<uchar *>(bytes.data()) + start;
    const ushort *in = text.utf16();
    const ushort *k = key.utf16();
    const int keysize = key.size();
    // j restarts every keysize units, the same chunks readstring uses: a two-unit key covers units
    // 0 to 4 with key units 0, 1, 0, 1, 0.
    for (int i = 0, j = 0; i < units; ++i, out += 2) {
        ushort unit = in[i];
        if (keysize > 0) {
            unit ^= k[j];
            if (++j == keysize)
                j = 0;
        }
        out[0] = uchar(unit >> 8);
        out[1] = uchar(unit);
    }
}

void MWriter::writebytes(const QByteArray &value)
{
    if (value.isNull()) {
        writeint(qint32(nulllength));
        return;
    }
    fits = fits && value.size() <= MReader::byteslimit;
    if (!room(4 + qint64(value.size())))
        return;
    put32(quint32(value.size()));
    bytes += value;
}

void MWriter::writedate(const QDate &value)
{
    writestreamed(value);
}

void MWriter::writecount(int count)
{
    fits = fits && count <= MReader::countlimit;
    writeint(count);
}

void MWriter::writestrings(const QStringList &list, const QString &key)
{
    writecount(list.size());
    for (const QString &text : list)
        writestring(text, key);
}

void MWriter::writeints(const QList<int> &list)
{
    writecount(list.size());
    for (int value : list)
        writeint(value);
}

void MWriter::writedatetimes(const QList<QDateTime> &list)
{
    writecount(list.size());
    for (const QDateTime &value : list)
        writestreamed(value);
}

bool MWriter::readable() const
{
    return fits;
}

QByteArray MWriter::contents() const
{
    return fits && keeping ? bytes : QByteArray();
}

bool MWriter::save(const QString &path) const
{
    SaveFile file(path);
    // commit is reached only when save(file) has returned true.
    return save(file) && file.commit();
}

bool MWriter::save(SaveFile &file) const
{
    // A file the reader would refuse is never written.
    if (!fits || !keeping)
        return false;
    return file.write([this](QDataStream &out) { out.writeRawData(bytes.constData(), bytes.size()); });
}
