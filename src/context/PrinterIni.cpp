/*
 * Maps the ticket printer settings onto vd.ini. writeDefaults and writeTipoIOnly replace the whole
 * file with fixed text. write instead loads the file through IniFile, sets the Impressora and
 * Portas keys and saves it, so the file's other lines are kept. read and readPorts load the file
 * on every call and return its load error along with the values.
 */
#include "context/PrinterIni.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("Impressora");
const QString kPortas = QStringLiteral("Portas");

FileError writeWhole(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush())
        return path + QStringLiteral(": ") + file.errorString();
    return std::nullopt;
}

} // namespace

bool PrinterIni::exists() const { return QFileInfo::exists(m_path); }

FileError PrinterIni::writeDefaults() const
{
    return writeWhole(m_path, "[Impressora]\r\nTipoI=3\r\nOBS=N\r\nNroLin=4\r\n");
}

FileRead<PrinterIni::Values> PrinterIni::read() const
{
    const FileRead<IniFile> file = IniFile::load(m_path);
    const IniFile &ini = file.contents;
    // A missing file gives no error and three empty values.
    return {{ini.value(kSection, QStringLiteral("TipoI")), ini.value(kSection, QStringLiteral("OBS")),
             ini.value(kSection, QStringLiteral("NroLin"))},
            file.error};
}

FileError PrinterIni::writeTipoIOnly() const { return writeWhole(m_path, "[Impressora]\r\nTipoI=1\r\n"); }

FileRead<PrinterIni::Ports> PrinterIni::readPorts() const
{
    const FileRead<IniFile> file = IniFile::load(m_path);
    const QString lpt1 = file.contents.value(kPortas, QStringLiteral("LPT1"));
    const QString lpt2 = file.contents.value(kPortas, QStringLiteral("LPT2"));
    // An empty value, as from a missing key, falls back to the default port; for example "LPT1="
    // reads as /dev/lp0.
    return {{lpt1.isEmpty() ? kDefaultLpt1 : lpt1, lpt2.isEmpty() ? kDefaultLpt2 : lpt2}, file.error};
}

FileError PrinterIni::write(const Values &values, const Ports &ports) const
{
    FileRead<IniFile> file = IniFile::load(m_path);
    // A missing file loads as an empty document without an error, so write then creates it with
    // both sections, Impressora first.
    if (file.error)
        return file.error; // what else the file holds would be lost
    IniFile &ini = file.contents;
    ini.setValue(kSection, QStringLiteral("TipoI"), values.tipoI);
    ini.setValue(kSection, QStringLiteral("OBS"), values.obs);
    ini.setValue(kSection, QStringLiteral("NroLin"), values.nroLin);
    ini.setValue(kPortas, QStringLiteral("LPT1"), ports.lpt1);
    ini.setValue(kPortas, QStringLiteral("LPT2"), ports.lpt2);
    return ini.save(m_path);
}
