/*
 * Builds the texts of the error boxes shown when the database cannot be reached or the connection
 * is lost. Each text is a fixed list of causes followed by the support contact and the library's
 * error text, which compose joins. The only exception is the reconnect question, which ends with
 * the bare error text.
 */
#include "core/ConnectionMessages.h"

namespace ConnectionMessages {

namespace {

// Joins the causes, then the shared support contact, then a fixed lead-in and the error text. The
// causes must end in "\r" so that the contact starts on its own line.
QString compose(const QString &causes, const QString &errorText)
{
    return causes + kSupportContact + QStringLiteral("\r E diga o Código de Erro:") + errorText;
}

} // namespace

QString localFailure(const QString &errorText)
{
    return compose(QStringLiteral("Não Consegui encontrar o Banco de Dados as Possíveis causas podem ser:\r"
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

// Start-up failures deliberately reuse the location text, so the two boxes always read the same.
QString startupFailure(const QString &errorText) { return locationFailure(errorText); }

QString lostConnection(const QString &errorText)
{
    return compose(QStringLiteral("A Conexão com o Banco de Dados foi Perdida. Feche o Programa e Abra Novamente.\r"
                                  " Caso o Banco de Dados esteja em um Servidor verifique se o FireBird está Ativo"
                                  " e se a Rede está Funcionando\r"),
                   errorText);
}

// Unlike the other texts this is not passed through compose, so it has no support contact. It is a
// question, and the error text follows "Erro:" directly.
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

} // namespace ConnectionMessages
