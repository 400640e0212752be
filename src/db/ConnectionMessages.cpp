/*
 * Builds the texts of the database error boxes, plus the notice for a second running copy. Most
 * texts are a causes list passed through compose, which adds the support contact and the library's
 * error text. errorText picks the text for any DbError: a connection-category error is wrapped in
 * the lost-connection text, and anything else is shown with its own message. The old-structure
 * text also gives the backup and restore steps for moving a database made by an older engine.
 */
#include "db/ConnectionMessages.h"

#include "db/DbError.h"

namespace ConnectionMessages {

namespace {

// The causes must end in "\r" so that the support contact starts on its own line.
QString compose(const QString &causes, const QString &errorText)
{
    return causes + kSupportContact + QStringLiteral("\r E diga o Código de Erro:") + errorText;
}

} // namespace

QString localFailure(const QString &errorText)
{
    return compose(
        QStringLiteral("Não Consegui encontrar o Banco de Dados as Possíveis causas podem ser:\r"
                       " 1 - Verifique se o arquivo GDS32.DLL está na pasta onde está instalado o arquivo\r"
                       " 2 - Verique se o arquivo VD.FDB está na mesma pasta onde está instalado o sistema\r"),
        errorText);
}

QString locationFailure(const QString &errorText)
{
    return compose(QStringLiteral("Não Consegui encontrar o Banco de Dados as Possíveis causas podem ser:\r"
                                  " 1 - verifique se o FireBird está Ativo\r"
                                  " 2 - Verique no arquivo Config.ini se o Path dos Dados está correto\r"),
                   errorText);
}

// Start-up failures reuse the location text word for word.
QString startupFailure(const QString &errorText) { return locationFailure(errorText); }

QString lostConnection(const QString &errorText)
{
    return compose(QStringLiteral("A Conexão com o Banco de Dados foi Perdida. Feche o Programa e Abra Novamente.\r"
                                  " Caso o Banco de Dados esteja em um Servidor verifique se o FireBird está Ativo"
                                  " e se a Rede está Funcionando\r"),
                   errorText);
}

// Not passed through compose: the question carries no support contact, only the error text after
// "Erro:".
QString reconnectQuestion(const QString &errorText)
{
    return QStringLiteral("A Conexão com o Banco de Dados foi Perdida.\r"
                          "Deseja Conectar Novamente ?\rErro:  ") +
           errorText;
}

QString reconnectFailure(const QString &errorText)
{
    return compose(QStringLiteral("Não Consegui Conectar Novamente ao Banco de Dados as Possíveis causas podem ser:\r"
                                  " 1 - verifique se o FireBird está Ativo\r"
                                  " 2 - verifique se a Rede está Funcionando\r"),
                   errorText);
}

QString oldStructure(const QString &errorText)
{
    // Uses compose like the other failures, so the support contact and the error text follow the
    // three steps.
    return compose(
        QStringLiteral("O Banco de Dados foi feito por uma versão antiga do FireBird (2.x) e esta versão do"
                       " FireBird não o abre diretamente. Para trazê-lo:\r"
                       " 1 - No computador da instalação antiga, com o programa fechado, faça um backup com o"
                       " gbak de lá: gbak -b -user SYSDBA -password masterkey vd.fdb vd.fbk\r"
                       " 2 - Aqui, restaure esse backup com o gbak do FireBird 3: gbak -c -user SYSDBA vd.fbk"
                       " vd.fdb (ou, numa instalação nova, pelo menu Utilitários > Restaura Backup)\r"
                       " 3 - Abra o programa: o banco de dados é atualizado na primeira vez, como sempre.\r"
                       " Os comandos estão no README, em \"Moving from the old installation\".\r"),
        errorText);
}

// The folder is inserted at %1. No support contact is added, since there is nothing to fix.
QString alreadyOpen(const QString &folder)
{
    return QStringLiteral("O Programa Velmora Delivery já está aberto nesta pasta (%1).\r"
                          "Use a janela que já está aberta; numa instalação local só uma cópia do programa"
                          " pode usar o Banco de Dados de cada vez.")
        .arg(folder);
}

QString errorText(const DbError &error)
{
    // Only the Connection category gets the lost-connection wrapping, so an ordinary SQL error
    // keeps its own text without support advice.
    return error.category() == DbError::Category::Connection ? lostConnection(error.message()) : error.message();
}

} // namespace ConnectionMessages
