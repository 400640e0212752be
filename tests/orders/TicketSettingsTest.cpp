/*
 * Tests the ticket printer settings. This covers the TfConfigImpPed window, and TicketSettings
 * reading and writing vd.ini in the work folder while mirroring the type, notes and line count
 * into the session. It also covers PrinterIni's fallback ports and the Utilitários menu item that
 * TicketWindows enables. The fixture provides the ini path, a reader for one key through IniFile,
 * and a lookup of the window's widgets by object name.
 */
#include "context/IniFile.h"
#include "context/PrinterIni.h"
#include "orders/TicketSettings.h"
#include "app/ui/TfPrincipal.h"
#include "orders/ui/TfConfigImpPed.h"
#include "orders/ui/TicketWindows.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

class TicketSettingsTest : public DatabaseTest
{
protected:
    QString ini() const { return workDir() + QStringLiteral("/vd.ini"); }
    QString key(const QString &section, const QString &name) const
    {
        // The file is reloaded on every call, so each check sees what is on disk; value takes the
        // section first, then the key.
        return IniFile::load(ini()).contents.value(section, name);
    }
    template <class T> T *child(TfConfigImpPed &w, const char *name)
    {
        // Widgets are found by object name, so these names must match the ones the window gives
        // its children.
        return w.findChild<T *>(QString::fromLatin1(name));
    }
};

TEST_F(TicketSettingsTest, FirstShowingCreatesTheFileWithTypeOneAndShowsTheSession)
{
    session.obs = QStringLiteral("S");
    session.nroLin = QStringLiteral("6");
    TfConfigImpPed w(ctx);
    w.show();
    QFile file(ini());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // With no vd.ini, showing the window writes a file holding only the Impressora section with
    // TipoI=1 and CRLF line ends. Notes and line count come from the session, and the ports fall
    // back to /dev/lp0 and /dev/lp1.
    EXPECT_EQ(file.readAll(), QByteArray("[Impressora]\r\nTipoI=1\r\n"));
    EXPECT_EQ(session.tipoI, QStringLiteral("1"));
    EXPECT_TRUE(child<QRadioButton>(w, "rbTipo1")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(w, "cbOBS")->isChecked());
    EXPECT_EQ(child<QLineEdit>(w, "edNroLin")->text(), QStringLiteral("6"));
    EXPECT_EQ(child<QLineEdit>(w, "edLPT1")->text(), QStringLiteral("/dev/lp0"));
    EXPECT_EQ(child<QLineEdit>(w, "edLPT2")->text(), QStringLiteral("/dev/lp1"));
}

TEST_F(TicketSettingsTest, GravarWritesFileAndSessionWithAPlainWholeNumber)
{
    TfConfigImpPed w(ctx);
    w.show();
    child<QRadioButton>(w, "rbTipo5")->setChecked(true);
    child<QCheckBox>(w, "cbOBS")->setChecked(false);
    // "1.000" is stored as the whole number 1000, while TicketText::nroLin would treat the same
    // text as unreadable and use 4.
    child<QLineEdit>(w, "edNroLin")->setText(QStringLiteral("1.000"));
    child<QLineEdit>(w, "edLPT1")->setText(QStringLiteral("/dev/usb/lp0"));
    child<QLineEdit>(w, "edLPT2")->setText(QStringLiteral("cups:Balcao"));
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btGravar")), Qt::LeftButton);

    EXPECT_TRUE(messages.showedOnly(MessageService::Kind::Information,
                                    QStringLiteral("Configurações Alteradas com Sucesso !")));
    // After a successful save the window stays open.
    EXPECT_TRUE(w.isVisible());
    const std::vector<std::tuple<QString, QString, QString>> expected{{"Impressora", "TipoI", "5"},
                                                                      {"Impressora", "OBS", "N"},
                                                                      {"Impressora", "NroLin", "1000"},
                                                                      {"Portas", "LPT1", "/dev/usb/lp0"},
                                                                      {"Portas", "LPT2", "cups:Balcao"}};
    for (const auto &[section, name, value] : expected)
        EXPECT_EQ(key(section, name), value) << name.toStdString();
    EXPECT_EQ(session.tipoI, QStringLiteral("5"));
    EXPECT_EQ(session.obs, QStringLiteral("N"));
    EXPECT_EQ(session.nroLin, QStringLiteral("1000"));
}

TEST_F(TicketSettingsTest, UnknownTypeLeavesTheRadioButtonsAsTheyWere)
{
    // Type 9 matches no radio button; the session takes it as written and rbTipo3 stays the
    // checked button.
    ASSERT_FALSE(PrinterIni(ini()).write({QStringLiteral("9"), QStringLiteral("N"), QStringLiteral("4")},
                                         {QStringLiteral("/dev/lp0"), QStringLiteral("/dev/lp1")}));
    TfConfigImpPed w(ctx);
    w.show();
    EXPECT_EQ(session.tipoI, QStringLiteral("9"));
    EXPECT_TRUE(child<QRadioButton>(w, "rbTipo3")->isChecked());
}

// vd.ini that cannot be read or written (a folder of that name): the window
// still shows, with the first two parallel ports, and says why; Gravar says
// why too and keeps the session's settings.
TEST_F(TicketSettingsTest, AnUnusableFileIsToldAndTheSettingsStayAsTheyWere)
{
    // A folder named vd.ini cannot be opened as a file; the expected warning is the path, ": " and
    // QFile's own error text.
    ASSERT_TRUE(QDir().mkdir(ini()));
    QFile folder(ini());
    ASSERT_FALSE(folder.open(QIODevice::ReadOnly));
    const QString why = ini() + QStringLiteral(": ") + folder.errorString();
    session.tipoI = QStringLiteral("2");
    session.nroLin = QStringLiteral("6");
    TicketSettings settings(ctx);

    // When the file is unusable, the shown type comes from the session (2 here) and the ports from
    // the parallel-port defaults.
    const TicketSettings::Values shown = settings.showing();
    EXPECT_TRUE(messages.showedOnly(MessageService::Kind::Warning, why));
    EXPECT_EQ(shown.tipo, 2);
    EXPECT_EQ(shown.lpt1, QStringLiteral("/dev/lp0"));
    EXPECT_EQ(shown.lpt2, QStringLiteral("/dev/lp1"));

    messages.clear();
    TicketSettings::Values changed = shown;
    changed.tipo = 5;
    changed.nroLin = QStringLiteral("8");
    // gravar fails with the same warning, leaves the session at type 2 with 6 lines, and leaves
    // the folder in place.
    EXPECT_FALSE(settings.gravar(changed));
    EXPECT_TRUE(messages.showedOnly(MessageService::Kind::Warning, why));
    EXPECT_EQ(session.tipoI, QStringLiteral("2"));
    EXPECT_EQ(session.nroLin, QStringLiteral("6"));
    EXPECT_TRUE(QFileInfo(ini()).isDir());
}

TEST(PrinterIniPorts, MissingPortsReadAsTheFirstTwoParallelPorts)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/vd.ini");
    PrinterIni ini(path);
    // writeDefaults reports no error; the ports it leaves unset read back as /dev/lp0 and
    // /dev/lp1.
    ASSERT_FALSE(ini.writeDefaults());
    EXPECT_EQ(ini.readPorts().contents.lpt1, QStringLiteral("/dev/lp0"));
    EXPECT_EQ(ini.readPorts().contents.lpt2, QStringLiteral("/dev/lp1"));
    ASSERT_FALSE(ini.write(ini.read().contents, {QStringLiteral("/dev/usb/lp0"), QStringLiteral("cups:X")}));
    // Writing only new ports keeps the defaults' type 3, unlike the window's first showing, which
    // writes type 1.
    EXPECT_EQ(ini.read().contents.tipoI, QStringLiteral("3"));
    EXPECT_EQ(ini.readPorts().contents.lpt2, QStringLiteral("cups:X"));
}

} // namespace

namespace {

TEST_F(TicketSettingsTest, UtilitariosMenuItemIsEnabledByTheTicketWindows)
{
    TfPrincipal principal(ctx);
    const QStringList path{QStringLiteral("Utilitários"),
                           QStringLiteral("Configuração do Tipo de Impressora para a Impressão dos Pedidos")};
    ASSERT_NE(principal.menuAction(path), nullptr);
    // Before TicketWindows plugs in, the menu item exists but is disabled.
    EXPECT_FALSE(principal.menuAction(path)->isEnabled());
    TicketWindows::plugInto(principal, ctx);
    EXPECT_TRUE(principal.menuAction(path)->isEnabled());
}

} // namespace
