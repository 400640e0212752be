/*
 * Reads, edits and writes INI text as a list of lines, keeping each line's raw text and tagging it
 * as a section header, a key line or anything else. load decodes the bytes and classifies each
 * line. value, contains and setValue find the section's header, then scan up to the next header
 * for the key. toText and save join the raw texts again with CRLF. The encoding that load found is
 * kept in m_win1252, so save writes the file back the same way.
 */
#include "context/IniFile.h"

#include "values/Win1252.h"

#include <QFile>
#include <QStringDecoder>

namespace {

QString fileError(const QString &path, const QFile &file) { return path + QStringLiteral(": ") + file.errorString(); }

// A UTF-8 byte-order mark is dropped and the rest is read as UTF-8. Otherwise a stateless UTF-8
// decode is tried, and on any invalid sequence the whole buffer is decoded again as Windows-1252
// and the flag is set for save.
QString decodeText(const QByteArray &bytes, bool &win1252)
{
    win1252 = false;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    win1252 = true;
    return Win1252::decode(bytes);
}

} // namespace

FileRead<IniFile> IniFile::load(const QString &path)
{
    FileRead<IniFile> read;
    IniFile &ini = read.contents;
    QFile file(path);
    // A missing file is not an error: the result holds an empty document and no error.
    if (!file.exists())
        return read;
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = fileError(path, file);
        return read;
    }
    QString text = decodeText(file.readAll(), ini.m_win1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    // Text that ends in a line end splits into a trailing empty element. Dropping it stops save
    // from adding a blank line on every load-and-save round trip.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line end
    for (const QString &raw : lines) {
        Line line;
        line.text = raw;
        const QString trimmed = raw.trimmed();
        // The section name is the trimmed text between '[' and the first ']', and anything after
        // the ']' is ignored. A line like "[A" with no ']' goes on to the key test.
        if (trimmed.startsWith(u'[') && trimmed.contains(u']')) {
            line.kind = Line::Kind::Section;
            line.section = trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed();
        } else if (!trimmed.startsWith(u';') && trimmed.indexOf(u'=') > 0) {
            const int eq = int(trimmed.indexOf(u'='));
            line.kind = Line::Kind::Key;
            line.key = trimmed.left(eq).trimmed();
            line.value = trimmed.mid(eq + 1).trimmed();
        }
        ini.m_lines.push_back(line);
    }
    return read;
}

// When a section name appears twice, the first header wins, so keys under later duplicates are
// never read or updated.
int IniFile::sectionHeader(const QString &section) const
{
    for (int i = 0; i < int(m_lines.size()); ++i) {
        const Line &l = m_lines[size_t(i)];
        if (l.kind == Line::Kind::Section && l.section.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int IniFile::sectionEnd(int header) const
{
    int i = header + 1;
    while (i < int(m_lines.size()) && m_lines[size_t(i)].kind != Line::Kind::Section)
        ++i;
    return i;
}

int IniFile::keyLine(int header, const QString &key) const
{
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const Line &l = m_lines[size_t(i)];
        if (l.kind == Line::Kind::Key && l.key.compare(key, Qt::CaseInsensitive) == 0)
            return i; // the first occurrence wins, as with the Windows reader
    }
    return -1;
}

QString IniFile::value(const QString &section, const QString &key) const
{
    const int header = sectionHeader(section);
    const int line = header < 0 ? -1 : keyLine(header, key);
    return line < 0 ? QString() : m_lines[size_t(line)].value;
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    const int header = sectionHeader(section);
    return header >= 0 && keyLine(header, key) >= 0;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    Line line;
    line.kind = Line::Kind::Key;
    line.key = key;
    line.value = value;
    // A new line is written as key=value with no blanks. A replaced line keeps its original key
    // spelling and loses any blanks around the '='.
    line.text = key + u'=' + value;

    int header = sectionHeader(section);
    // A missing section is added at the very end together with its key.
    if (header < 0) {
        Line head;
        head.kind = Line::Kind::Section;
        head.section = section;
        head.text = u'[' + section + u']';
        m_lines.push_back(head);
        m_lines.push_back(line);
        return;
    }
    const int existing = keyLine(header, key);
    if (existing >= 0) {
        Line &old = m_lines[size_t(existing)];
        old.value = value;
        old.text = old.key + u'=' + value;
        return;
    }
    // After the section's last key, before any trailing blank lines.
    int at = sectionEnd(header);
    // Example: header at 2, keys at 3 and 4, a blank at 5 and the next header at 6. sectionEnd
    // gives 6, the loop steps back to 5, and the new key goes in at 5, ahead of the blank line.
    while (at > header + 1 && m_lines[size_t(at - 1)].text.trimmed().isEmpty())
        --at;
    m_lines.insert(m_lines.begin() + at, line);
}

QString IniFile::toText() const
{
    QString text;
    for (const Line &l : m_lines)
        text += l.text + QStringLiteral("\r\n");
    return text;
}

FileError IniFile::save(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fileError(path, file);
    const QString text = toText();
    // Text read as Windows-1252 is encoded back the same way. If some character does not fit, ok()
    // is false and the file is written as UTF-8 instead.
    const Win1252::Encoded win1252 = m_win1252 ? Win1252::encode(text) : Win1252::Encoded{};
    const QByteArray bytes = m_win1252 && win1252.ok() ? win1252.bytes : text.toUtf8();
    // A short write and a failed flush both return the file's error text.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fileError(path, file);
    return std::nullopt;
}
