/*
 * Holds the fixed Portuguese texts that the stock entry, exit and movement maintenance windows
 * show. They cover a refused product, quantity or sale price, a failure to write, the
 * confirmations asked before deleting a movement, and the errors for figures that cannot be read.
 * Each is a constant built once; naoENumero alone is a function, and it quotes the typed text into
 * its message.
 */
#pragma once

#include <QString>

// The texts the stock windows show.
namespace StockMessages {
inline const QString kProdutoNaoEncontrado = QStringLiteral("Produto não Encontrado !");
inline const QString kFeitoNaHora =
    QStringLiteral("Como o Produto é Feito na hora não é permitido dar entrada em Estoque");
// Ends with a carriage return and an error label, so any text appended to it follows the label.
inline const QString kNaoConseguiGravar = QStringLiteral("Não Consegui Gravar, Tente Novamente !\rErro:  ");
inline const QString kQuantidadeMaiorQueEstoque =
    QStringLiteral("Quantidade tem que ser igual ou menor que a Quantidade Atual em Estoque");
inline const QString kQuantidadeNegativa = QStringLiteral("A Quantidade não pode ser menor que zero");
inline const QString kPrecoNegativo = QStringLiteral("O Preço de Venda não pode ser menor que zero");
// A typed figure that cannot be read, and a value past what a figure holds.
inline QString naoENumero(const QString &typed) { return QStringLiteral("'%1' não é um número válido").arg(typed); }
inline const QString kValorForaDoLimite = QStringLiteral("Valor numérico fora do limite permitido");
inline const QString kProdutoNaoCadastrado = QStringLiteral("Produto não Cadastrado");
inline const QString kConfirmaExcluir = QStringLiteral("Tem certeza que deseja Excluir essa Movimentação ?");
inline const QString kConfirmaExcluirReverter =
    QStringLiteral("Tem certeza que deseja Excluir e Reverter essa Movimentação ?");
inline const QString kNaoConseguiOperacao = QStringLiteral("Não Consegui Realizar a Operação, Tente Novamente");
inline const QString kMovimentacaoJaExcluida = QStringLiteral("Essa Movimentação já foi Excluída em outra Estação");
// Followed by the order code.
inline const QString kMovimentacaoDePedido = QStringLiteral(
    "Essa Movimentação é de um Item de Pedido e só pode ser desfeita excluindo o Item ou cancelando o Pedido:");
} // namespace StockMessages
