/*
 * Checks how IniFile reads and writes INI files and how WorkingFiles finds names, using files
 * written as raw bytes so that exact line endings, encodings and saved bytes can be compared.
 * IniFile::load returns a FileRead whose contents hold the parsed file and whose error stays unset
 * on success. save returns a value that is false on success. Each test runs in a WorkDirTest, and
 * the last test relies on relative names such as "t.ini" landing in workDir().
 */
#include "context/IniFile.h"
#include "context/WorkingFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

namespace {

// An unreadable or missing file gives an empty array, so a failed save shows up as a byte mismatch
// in the caller's EXPECT_EQ.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function. A failed open returns from this helper only and records the
// failure; the calling test goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Truncate keeps the tail of a longer earlier case from staying behind in the reused t.ini.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class IniFileTest : public WorkDirTest
{
};

TEST_F(IniFileTest, ReadsWhatWindowsToolsWrite)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QString section, key, expected;
    };
    // Section and key names match in any case, a key under the wrong section reads as empty, the
    // first of two equal keys wins, and only the first '=' splits key from value ("a=b" stays
    // whole).
    const std::vector<Case> cases{
        {"CRLF", "[PASTA]\r\nPATH=192.168.0.10:C:\\Dados\r\n", "PASTA", "PATH", "192.168.0.10:C:\\Dados"},
        {"LF, names in other case", "[pasta]\npath=/srv/vd\n", "PASTA", "PATH", "/srv/vd"},
        {"byte-order mark", "\xEF\xBB\xBF[PASTA]\r\nPATH=/srv/vd\r\n", "Pasta", "Path", "/srv/vd"},
        {"blanks around the equals sign", "[Impressora]\r\n NroLin = 4 \r\n", "Impressora", "NroLin", "4"},
        {"Windows-1252 text", "[Impressora]\r\nOBS=Aten\xE7\xE3o\r\n", "Impressora", "OBS", QStringLiteral("Atenção")},
        {"key of another section", "[A]\r\nPATH=x\r\n[PASTA]\r\nOUTRO=y\r\n", "PASTA", "PATH", ""},
        {"first occurrence wins", "[PASTA]\r\nPATH=a\r\nPATH=b\r\n", "PASTA", "PATH", "a"},
        {"equals sign inside the value", "[PASTA]\r\nPATH=a=b\r\n", "PASTA", "PATH", "a=b"},
    };
    for (const Case &c : cases) {
        // All cases share one loop, so the trace names the case that failed.
        SCOPED_TRACE(c.name);
        writeBytes(QStringLiteral("t.ini"), c.bytes);
        EXPECT_EQ(IniFile::load(QStringLiteral("t.ini")).contents.value(c.section, c.key), c.expected);
    }
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndIsNotCreated)
{
    // A missing file is not an error: error stays unset and every lookup gives an empty string.
    const FileRead<IniFile> read = IniFile::load(QStringLiteral("nada.ini"));
    EXPECT_FALSE(read.error);
    const IniFile &ini = read.contents;
    EXPECT_EQ(ini.value(QStringLiteral("PASTA"), QStringLiteral("PATH")), QString());
    // Loading must not create the file as a side effect.
    EXPECT_FALSE(QFile::exists(QStringLiteral("nada.ini")));
}

TEST_F(IniFileTest, SettingOneKeyKeepsTheRestOfTheFile)
{
    // The leading comment line, the blank line and the second section must survive byte for byte.
    writeBytes(QStringLiteral("vd.ini"), "; impressora do balcao\r\n[Impressora]\r\nTipoI=1\r\nOBS=S\r\nNroLin=8\r\n"
                                         "\r\n[Outra]\r\nX=1\r\n");
    IniFile ini = IniFile::load(QStringLiteral("vd.ini")).contents;
    // Upper- and lower-case names still hit the existing NroLin line, which is replaced in place
    // (8 becomes 4), not duplicated.
    ini.setValue(QStringLiteral("IMPRESSORA"), QStringLiteral("nrolin"), QStringLiteral("4"));
    // A new key goes at the end of its own section, after NroLin and before the blank line in
    // front of [Outra].
    ini.setValue(QStringLiteral("Impressora"), QStringLiteral("Nova"), QStringLiteral("z"));
    ASSERT_FALSE(ini.save(QStringLiteral("vd.ini")));
    EXPECT_EQ(readBytes(QStringLiteral("vd.ini")),
              QByteArray("; impressora do balcao\r\n[Impressora]\r\nTipoI=1\r\nOBS=S\r\nNroLin=4\r\nNova=z\r\n"
                         "\r\n[Outra]\r\nX=1\r\n"));
}

TEST_F(IniFileTest, WritesNewKeysInOrderAndReadsValuesBackExactly)
{
    // The value holds brackets, ';', '=', ':' and non-ASCII letters, any of which an INI reader
    // could misread. It must come back unchanged.
    const QString folder = QStringLiteral("servidor:/dados/Sécção [1]; x=y");
    IniFile ini;
    ini.setValue(QStringLiteral("Impressora"), QStringLiteral("TipoI"), QStringLiteral("3"));
    ini.setValue(QStringLiteral("Impressora"), QStringLiteral("OBS"), QStringLiteral("N"));
    ini.setValue(QStringLiteral("PASTA"), QStringLiteral("PATH"), folder);
    ASSERT_FALSE(ini.save(QStringLiteral("n.ini")));
    // A new file is written as UTF-8 with CRLF endings, in the order the keys were set, with no
    // blank line between sections.
    EXPECT_EQ(readBytes(QStringLiteral("n.ini")),
              QByteArray("[Impressora]\r\nTipoI=3\r\nOBS=N\r\n[PASTA]\r\nPATH=") + folder.toUtf8() + "\r\n");
    EXPECT_EQ(IniFile::load(QStringLiteral("n.ini")).contents.value(QStringLiteral("PASTA"), QStringLiteral("PATH")),
              folder);
}

TEST_F(IniFileTest, KeepsTheWindowsCodePageOfAnExistingFile)
{
    // The untouched OBS line was read as Windows-1252 and must be written back in that single-byte
    // form, not as UTF-8.
    writeBytes(QStringLiteral("vd.ini"), "[Impressora]\r\nOBS=Aten\xE7\xE3o\r\nNroLin=8\r\n");
    IniFile ini = IniFile::load(QStringLiteral("vd.ini")).contents;
    ini.setValue(QStringLiteral("Impressora"), QStringLiteral("NroLin"), QStringLiteral("4"));
    ASSERT_FALSE(ini.save(QStringLiteral("vd.ini")));
    EXPECT_EQ(readBytes(QStringLiteral("vd.ini")), QByteArray("[Impressora]\r\nOBS=Aten\xE7\xE3o\r\nNroLin=4\r\n"));
}

TEST_F(IniFileTest, WorkingFilesAreFoundAndRemovedWhateverTheCaseOfTheirNames)
{
    // Two files whose names differ only in case. exists matches either of them but not a longer
    // name such as "Config.INI.bak", and removeAll deletes both, leaving the directory empty.
    writeBytes(QStringLiteral("CONFIG.INI"), "[PASTA]\r\n");
    writeBytes(QStringLiteral("config.ini"), "[PASTA]\r\n");
    EXPECT_TRUE(WorkingFiles::exists(workDir(), QStringLiteral("Config.INI")));
    EXPECT_FALSE(WorkingFiles::exists(workDir(), QStringLiteral("Config.INI.bak")));
    EXPECT_TRUE(WorkingFiles::removeAll(workDir(), QStringLiteral("Config.ini")));
    EXPECT_TRUE(QDir(workDir()).entryList(QDir::Files).isEmpty());
}

} // namespace
