#pragma once

#include <QString>

// The ids the main window's menu items are known by. A subsystem's window
// table registers the action of its item with MenuActions::setAction(id, ...)
// (controls/ui/MenuActions.h). Window items use the name of the window they
// open; report items use their report kind.
namespace MenuAction {
inline const QString ManutCli = QStringLiteral("TfManut_Cli");
inline const QString ManutEnt = QStringLiteral("TfManutEnt");
inline const QString ManutPro = QStringLiteral("TfManutPro");
inline const QString ManutReg = QStringLiteral("TfManutReg");
inline const QString EntradaEstq = QStringLiteral("TfEntrada_Estq");
inline const QString SaidaEstq = QStringLiteral("TfSaida_Estq");
inline const QString ManutPed = QStringLiteral("TfManutPed");
inline const QString ManutCCE = QStringLiteral("TfManutCCE");
inline const QString ManutCaixa = QStringLiteral("TfManutCaixa");
inline const QString Backup = QStringLiteral("TfBackup");
inline const QString RestauraBackup = QStringLiteral("TfRestaura_Backup");
inline const QString ManutUsuarios = QStringLiteral("TfManut_Usuarios");
inline const QString ConfigLogin = QStringLiteral("TfConfig_Login");
inline const QString ConfigLog = QStringLiteral("TfConfig_Log");
inline const QString ConsultaLog = QStringLiteral("TfConsulta_Log");
inline const QString PermissaoUsuarios = QStringLiteral("TfPermissao_Usuarios");
inline const QString DaRetiraPermissoes = QStringLiteral("TfDaRetiraPermissoes");
inline const QString ManutMovEstq = QStringLiteral("TfManutMovEstq");
inline const QString Empresa = QStringLiteral("TfEmpresa");
inline const QString ConfigImpPed = QStringLiteral("TfConfigImpPed");
inline const QString Sobre = QStringLiteral("TfSobre");
inline const QString Saida = QStringLiteral("Saida");
} // namespace MenuAction
