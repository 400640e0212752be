/*
 * Loads and saves the printer settings shown in the settings window, keeping the settings file and
 * the session's TipoI, OBS and NroLin in step. showing() creates the file when it is absent, reads
 * TipoI into the session and returns the two port settings for the window. gravar() writes every
 * value and copies them into the session only after the write succeeds.
 */
#include "orders/TicketSettings.h"

#include "values/BrFormat.h"
#include "context/AppContext.h"
#include "context/MessageService.h"
#include "context/PrinterIni.h"
#include "context/Session.h"
#include "context/WorkingFiles.h"

#include <QDir>

TicketSettings::TicketSettings(AppContext &ctx)
    : m_ctx(ctx)
{}

QString TicketSettings::iniPath() const
{
    const QString found = WorkingFiles::find(QDir::currentPath(), WorkingFiles::kPrinter);
    // When no file is found, a path in the current directory is returned so a new file is made
    // there.
    return found.isEmpty() ? QDir::current().filePath(WorkingFiles::kPrinter) : found;
}

TicketSettings::Values TicketSettings::showing()
{
    Values v;
    const PrinterIni ini(iniPath());
    FileError error;
    // Each step runs only when the one before left no error, so the first error is the one shown.
    if (!ini.exists())
        error = ini.writeTipoIOnly();
    if (!error) {
        const FileRead<PrinterIni::Values> read = ini.read();
        error = read.error;
        if (!error)
            m_ctx.session.tipoI = read.contents.tipoI;
    }
    if (!error) {
        const FileRead<PrinterIni::Ports> ports = ini.readPorts();
        error = ports.error;
        // Ports are copied even when reading them failed, but the error branch below replaces them
        // with the defaults.
        v.lpt1 = ports.contents.lpt1;
        v.lpt2 = ports.contents.lpt2;
    }
    if (error) {
        m_ctx.messages.warning(*error);
        v.lpt1 = PrinterIni::kDefaultLpt1;
        v.lpt2 = PrinterIni::kDefaultLpt2;
    }
    // A type outside "1".."5" leaves tipo at 0. OBS and NroLin come from the session, not from the
    // file.
    const QString tipo = m_ctx.session.tipoI.trimmed();
    if (tipo.size() == 1 && tipo >= QStringLiteral("1") && tipo <= QStringLiteral("5"))
        v.tipo = tipo.toInt();
    v.obs = m_ctx.session.obs == QStringLiteral("S");
    v.nroLin = m_ctx.session.nroLin;
    return v;
}

bool TicketSettings::gravar(const Values &values)
{
    PrinterIni::Values file;
    // A tipo of 0 or any other value outside 1..5 is saved as 3.
    file.tipoI = QString::number(values.tipo >= 1 && values.tipo <= 5 ? values.tipo : 3);
    file.obs = values.obs ? QStringLiteral("S") : QStringLiteral("N");
    const std::optional<Decimal> lines = BrFormat::parse(values.nroLin);
    // Text parsed in Brazilian format, such as "1.000", is saved as 1000; text that does not parse
    // is saved empty, and TicketText::nroLin reads that as its default.
    file.nroLin = lines ? QString::number(lines->toInt64()) : QString();
    // Port fields that are blank after trimming fall back to the default ports.
    const PrinterIni::Ports ports{values.lpt1.trimmed().isEmpty() ? PrinterIni::kDefaultLpt1 : values.lpt1.trimmed(),
                                  values.lpt2.trimmed().isEmpty() ? PrinterIni::kDefaultLpt2 : values.lpt2.trimmed()};
    if (const FileError error = PrinterIni(iniPath()).write(file, ports)) {
        m_ctx.messages.warning(*error);
        return false;
    }
    m_ctx.session.tipoI = file.tipoI;
    m_ctx.session.obs = file.obs;
    m_ctx.session.nroLin = file.nroLin;
    m_ctx.messages.information(kSucesso);
    return true;
}
