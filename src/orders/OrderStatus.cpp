/*
 * Translates order statuses to and from the single letters stored in PED_SITU, and to the captions
 * shown. It also holds the fixed table of the five status moves: the permission code, texts, audit
 * prefix and delivery mode each move uses, and the statuses it may start from. refusal gives the
 * error for a move pressed on a status that its rule does not start from.
 */
#include "orders/OrderStatus.h"

#include "access/Funcoes.h"
#include "security/ModuleCodes.h"

#include <map>

namespace OrderStatus {

namespace {
const QString kFalhaAlterar = QStringLiteral("Não Consegui Alterar o Estado do Pedido, Tente Novamente !\rErro:  ");
} // namespace

// These letters are what the order list binds in its In list and what fromLetter reads back, so
// changing one changes which stored orders match.
QString letter(Status status)
{
    switch (status) {
    case Status::Aberto:
        return QStringLiteral("A");
    case Status::EmAndamento:
        return QStringLiteral("E");
    case Status::SaiuEntrega:
        return QStringLiteral("S");
    case Status::Fechado:
        return QStringLiteral("F");
    case Status::Cancelado:
        return QStringLiteral("C");
    }
    // Reached only for a value outside the enum.
    return {};
}

std::optional<Status> fromLetter(const QString &text)
{
    // Compares exactly, so a lowercase letter, a padded letter or an empty text names no status.
    for (Status s : {Status::Aberto, Status::EmAndamento, Status::SaiuEntrega, Status::Fechado, Status::Cancelado})
        if (text == letter(s))
            return s;
    return std::nullopt;
}

QString caption(Status status)
{
    switch (status) {
    case Status::Aberto:
        return QStringLiteral("Aberto");
    case Status::EmAndamento:
        return QStringLiteral("Em Andamento");
    case Status::SaiuEntrega:
        return QStringLiteral("Saiu para Entrega");
    case Status::Fechado:
        return QStringLiteral("Fechado");
    case Status::Cancelado:
        return QStringLiteral("Cancelado");
    }
    return {};
}

const MoveRule &rule(Move move)
{
    // Built once on first use. Each of the five moves has an entry, so at() finds every Move of
    // the enum. deliveryMode is non-empty only for SaiuEntrega and Fechado, and Cancelar is the
    // only move with its own failure text.
    static const std::map<Move, MoveRule> rules{
        {Move::Aberto,
         {.moduleCode = Modulo::PedidosAberto,
          .target = Status::Aberto,
          .allowedFrom = {Status::EmAndamento, Status::SaiuEntrega},
          .successText = QStringLiteral("Pedido Colocado em Aberto com Sucesso !"),
          .auditPrefix = AuditEvent::PedidoAberto,
          .failureText = kFalhaAlterar,
          .deliveryMode = QString()}},
        {Move::Cancelar,
         {.moduleCode = Modulo::PedidosCancelar,
          .target = Status::Cancelado,
          .allowedFrom = {Status::Aberto, Status::EmAndamento, Status::Fechado},
          .successText = QStringLiteral("Pedido Cancelado com Sucesso !"),
          .auditPrefix = AuditEvent::PedidoCancelado,
          .failureText = QStringLiteral("Não Consegui Excluir, Tente Novamente !\rErro:  "),
          .deliveryMode = QString()}},
        {Move::EmAndamento,
         {.moduleCode = Modulo::PedidosEmAndamento,
          .target = Status::EmAndamento,
          .allowedFrom = {Status::Aberto},
          .successText = QStringLiteral("Pedido Colocado em Andamento com Sucesso !"),
          .auditPrefix = AuditEvent::PedidoEmAndamento,
          .failureText = kFalhaAlterar,
          .deliveryMode = QString()}},
        {Move::SaiuEntrega,
         {.moduleCode = Modulo::PedidosSaiuEntrega,
          .target = Status::SaiuEntrega,
          .allowedFrom = {Status::Aberto, Status::EmAndamento},
          .successText = QStringLiteral("Pedido Colocado no Estado: Saiu para Entrega com Sucesso !"),
          .auditPrefix = AuditEvent::PedidoSaiuEntrega,
          .failureText = kFalhaAlterar,
          .deliveryMode = QStringLiteral("Saiu")}},
        {Move::Fechado,
         {.moduleCode = Modulo::PedidosFechado,
          .target = Status::Fechado,
          .allowedFrom = {Status::Aberto, Status::EmAndamento, Status::SaiuEntrega},
          .successText = QStringLiteral("Pedido Colocado no Estado: Fechado com Sucesso !"),
          .auditPrefix = AuditEvent::PedidoFechado,
          .failureText = kFalhaAlterar,
          .deliveryMode = QStringLiteral("Fechado")}},
    };
    return rules.at(move);
}

QString refusal(Move move, std::optional<Status> status)
{
    // An unknown status is refused without a message, and allows rejects it too.
    if (!status)
        return {};
    // Every pair that a rule does not allow has a text here, and no allowed pair has one. So for a
    // known status, an empty answer means the move is allowed. Example: Cancelar on an order in
    // SaiuEntrega gives the text asking that it first be delivered or put back in Aberto.
    static const std::map<std::pair<Move, Status>, QString> refusals{
        {{Move::Aberto, Status::Cancelado}, QStringLiteral("Pedido Cancelado, não pode ser colocado em Aberto")},
        {{Move::Aberto, Status::Fechado}, QStringLiteral("Pedido Fechado, não pode ser colocado em Aberto")},
        {{Move::Aberto, Status::Aberto}, QStringLiteral("Pedido já está em Aberto")},
        {{Move::Cancelar, Status::Cancelado}, QStringLiteral("Pedido não Pode ser Cancelado, pois já foi cancelado !")},
        {{Move::Cancelar, Status::SaiuEntrega},
         QStringLiteral("Pedido precisa primeiro ser Entregue ou Ficar em Aberto para poder ser Cancelado !")},
        {{Move::EmAndamento, Status::Cancelado},
         QStringLiteral("Pedido Cancelado, não pode ser colocado em Andamento")},
        {{Move::EmAndamento, Status::Fechado},
         QStringLiteral("Pedido já foi Fechado, não pode ser colocado em Andamento")},
        {{Move::EmAndamento, Status::SaiuEntrega},
         QStringLiteral("Pedido já saiu para Entrega, não pode ser Colocado em Andamento")},
        {{Move::EmAndamento, Status::EmAndamento}, QStringLiteral("Pedido já colocado em Andamento")},
        {{Move::SaiuEntrega, Status::Cancelado}, QStringLiteral("Pedido Cancelado, não pode ser Entregue")},
        {{Move::SaiuEntrega, Status::Fechado}, QStringLiteral("Pedido já foi Fechado")},
        {{Move::SaiuEntrega, Status::SaiuEntrega}, QStringLiteral("Pedido já saiu para Entrega")},
        {{Move::Fechado, Status::Cancelado}, QStringLiteral("Pedido Cancelado, não pode ser Fechado")},
        {{Move::Fechado, Status::Fechado}, QStringLiteral("Pedido já foi Fechado")},
    };
    const auto found = refusals.find({move, *status});
    return found == refusals.end() ? QString() : found->second;
}

} // namespace OrderStatus
