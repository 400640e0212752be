/*
 * Builds a fresh ListDescription for the user list on each call: its orders, search labels,
 * columns, button texts and empty-list messages. The order entries follow the enum Order's
 * sequence, so int(Order::Nome) indexes the Nome entry.
 */
#include "security/UserListLogic.h"

#include "forms/ColumnFormats.h"
#include "security/UserRules.h"

namespace UserListLogic {

ListDescription description()
{
    using namespace ColumnFormats;
    ListDescription d;
    d.caption = QStringLiteral("Manutencao de Usuários");
    d.codeColumn = QStringLiteral("USU_CODIGO");
    d.nameColumn = QStringLiteral("USU_NOME");
    d.orders = {
        {.label = QStringLiteral("Código"), .column = d.codeColumn, .searchLabel = QStringLiteral("Código:")},
        {.label = QStringLiteral("Nome"), .column = d.nameColumn, .searchLabel = QStringLiteral("Nome:")},
        {.label = QStringLiteral("Login"),
         .column = QStringLiteral("USU_LOGIN"),
         .searchLabel = QStringLiteral("Login:")},
    };
    // int(Order::Nome) is 1, the second entry. searchLabelOnShow repeats that entry's "Nome:" so
    // the label matches the order shown first.
    d.orderOnShow = int(Order::Nome);
    d.orderKeepsRow = true;
    d.searchGroupTitle = QStringLiteral("Busca Rápida");
    d.searchLabelOnShow = QStringLiteral("Nome:");
    d.clearSearch = ListDescription::ClearSearch::Never;
    // Typed codes go through UserRules::normaliseCode, the same normalisation PermissionsLogic
    // applies before reading.
    d.normaliseCode = UserRules::normaliseCode;
    // Explicit columns: no password in a list.
    d.select = QStringLiteral("Select USU_Codigo, USU_Nome, USU_Login, USU_Ativo, USU_DCad From Usuarios");
    d.columns = {
        text(QStringLiteral("USU_CODIGO"), QStringLiteral("Código")),
        text(QStringLiteral("USU_NOME"), QStringLiteral("Nome")),
        text(QStringLiteral("USU_LOGIN"), QStringLiteral("Login")),
        text(QStringLiteral("USU_ATIVO"), QStringLiteral("Ativo")),
        date(QStringLiteral("USU_DCAD"), QStringLiteral("D.Cadastramento")),
    };
    d.addButtonCaption = QStringLiteral("Incluir");
    d.changeButtonCaption = QStringLiteral("Alterar");
    d.deleteButtonCaption = QStringLiteral("Excluir");
    d.emptyListMessages = {QStringLiteral("Nenhum Usuário para Alterar !"),
                           QStringLiteral("Nenhum Usuário para Excluir !"),
                           QStringLiteral("Nenhum Usuário para Consulta !")};
    return d;
}

} // namespace UserListLogic
