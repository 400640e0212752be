/*
 * Runs the main window's first-showing sequence against the database and the printer file, each
 * step filling the session before the next: the schema version (upgrading it when it differs from
 * the build), the Configuracoes switches, the login, the Empresa header and the printer values.
 * run() is the only entry, and it calls the private readers in that fixed order. The first error,
 * whether a file result or a thrown exception, is shown once and leaves the outcome Failed, with
 * whatever the result had gathered so far.
 */
#include "app/FirstShowing.h"

#include "context/AppContext.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "context/MessageService.h"
#include "context/PrinterIni.h"
#include "db/SchemaUpgrade.h"
#include "context/Session.h"
#include "context/WorkingFiles.h"

#include <QDir>

#include <exception>

namespace {

// The first row's column, or an empty text when the table has no row.
QString firstText(const ResultSet &rows, const QString &column)
{
    // Only the first row counts. An empty table gives an empty text rather than an error, so a
    // missing Versao row reads as an empty version.
    return rows.isEmpty() ? QString() : rows.first().text(column);
}

} // namespace

FirstShowing::FirstShowing(AppContext &ctx, LoginStep login, UpgradeStep upgrade)
    : m_ctx(ctx)
    , m_login(std::move(login))
    , m_upgrade(std::move(upgrade))
{
    // The default step captures this and reaches m_ctx only when it runs, building a SchemaUpgrade
    // on this object's context at that moment.
    if (!m_upgrade)
        m_upgrade = [this](QString &versao) { return SchemaUpgrade(m_ctx).runIfNeeded(versao); };
}

FirstShowing::Result FirstShowing::run()
{
    Result result;
    try {
        if (const FileError error = readVersion()) {
            m_ctx.messages.error(*error);
            return result;
        }
        readSwitches();
        // The login runs only after readSwitches has put the switches in the session. A missing
        // login step skips the login rather than ending the program.
        if (m_ctx.session.loginOn() && m_login && !m_login()) {
            result.outcome = Outcome::ProgramEnded;
            return result;
        }
        result.header = readCompany();
        result.versionPanel = QStringLiteral("Versão:") + m_ctx.session.versaoSistema;
        // A failure here still returns the header and version panel already filled in, with the
        // outcome left Failed.
        if (const FileError error = readPrinterSettings()) {
            m_ctx.messages.error(*error);
            return result;
        }
        result.outcome = Outcome::Completed;
    } catch (const DbError &e) {
        m_ctx.messages.error(e.message());
    } catch (const std::exception &e) { // arithmetic limits, a resource missing from the build
        m_ctx.messages.error(QString::fromLocal8Bit(e.what()));
    }
    return result;
}

FileError FirstShowing::readVersion()
{
    Session &s = m_ctx.session;
    s.versaoSistema = firstText(m_ctx.db.select(QStringLiteral("Select * From Versao")), QStringLiteral("Numero"));
    // Any difference from the build version, including the empty text from an empty Versao table,
    // hands the version to the upgrade step. That step updates it in place, so the version panel
    // later shows the updated value.
    if (s.versaoSistema != QString::fromLatin1(Session::kBuildVersion))
        return m_upgrade(s.versaoSistema);
    return std::nullopt;
}

void FirstShowing::readSwitches()
{
    const ResultSet rows = m_ctx.db.select(QStringLiteral("Select * From Configuracoes"));
    Session &s = m_ctx.session;
    s.confLogin = firstText(rows, QStringLiteral("LOGIN"));
    s.confPermissao = firstText(rows, QStringLiteral("Permissao"));
    s.confLog = firstText(rows, QStringLiteral("Log"));
}

CompanyHeader FirstShowing::readCompany()
{
    const ResultSet rows = m_ctx.db.select(QStringLiteral("Select * From Empresa"));
    CompanyHeader h;
    h.nome = firstText(rows, QStringLiteral("EMP_Nome"));
    h.ender = firstText(rows, QStringLiteral("EMP_Ender"));
    h.fone = firstText(rows, QStringLiteral("EMP_Fone"));
    h.email = firstText(rows, QStringLiteral("EMP_Email"));
    h.homeP = firstText(rows, QStringLiteral("EMP_HomeP"));
    // Only the name and phone are kept in the session; the other three fields travel in the result
    // alone.
    m_ctx.session.empNome = h.nome;
    m_ctx.session.empFone = h.fone;
    return h;
}

FileError FirstShowing::readPrinterSettings()
{
    // The same file the upgrade fixed, whatever the case of its name.
    const QString found = WorkingFiles::find(QDir::currentPath(), WorkingFiles::kPrinter);
    // An empty path from WorkingFiles::find means no file matched, and the plain name kIniFile is
    // used instead, relative to the working directory.
    PrinterIni ini(found.isEmpty() ? kIniFile : found);
    if (!ini.exists()) {
        // A missing file is first written with defaults and then read back like any other, so the
        // session takes its values from the file in both cases.
        if (FileError error = ini.writeDefaults())
            return error;
    }
    const FileRead<PrinterIni::Values> read = ini.read();
    if (read.error)
        return read.error;
    const PrinterIni::Values &v = read.contents;
    m_ctx.session.tipoI = v.tipoI;
    m_ctx.session.obs = v.obs;
    m_ctx.session.nroLin = v.nroLin;
    return std::nullopt;
}
