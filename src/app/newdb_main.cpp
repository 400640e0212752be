/*
 * Creates a new database file from the command line. Help and version are answered first. Then
 * --demo chooses the content, and the one remaining argument names the file passed to
 * NewDatabase::create. A DbError from creation is written to stderr and gives status 1.
 */
#include "app/CommandLineHelp.h"
#include "db/DbError.h"
#include "db/NewDatabase.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

const QString kUsage = QStringLiteral("uso: velmora-newdb [--demo] ARQUIVO.fdb");

const QString kHelp = kUsage + QStringLiteral(R"(

Cria em ARQUIVO.fdb um banco de dados novo e vazio do Velmora Delivery, com
todas as tabelas, índices e registros iniciais. Nunca sobrescreve: um arquivo
que já existe fica como está e o comando termina com erro.

  --demo      inclui os dados de demonstração (clientes, produtos e pedidos
              de exemplo, claramente marcados)
  --help      mostra esta ajuda e termina
  --version   mostra a versão e termina

Status de saída: 0 criado, 1 não foi possível criar, 2 argumento errado.
)");

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (CommandLineHelp::answered(args, QStringLiteral("velmora-newdb"), kHelp))
        return 0;
    auto content = NewDatabase::Content::Empty;
    if (args.contains(QStringLiteral("--demo"))) {
        content = NewDatabase::Content::WithDemoData;
        // removeAll drops every repetition, so "--demo --demo x.fdb" still leaves the single
        // argument that the check below expects.
        args.removeAll(QStringLiteral("--demo"));
    }
    // An unknown option is refused rather than taken for a file name.
    if (args.size() != 1 || args.first().startsWith(u'-'))
        return CommandLineHelp::wrongArgument(kUsage);
    try {
        NewDatabase::create(args.first(), content);
    } catch (const DbError &e) {
        QTextStream err(stderr);
        // The message goes to stderr as UTF-8, followed by a newline. Status 1 matches "não foi
        // possível criar" in the help text.
        err.setEncoding(QStringConverter::Utf8);
        err << "velmora-newdb: " << e.message() << '\n';
        return 1;
    }
    return 0;
}
