#pragma once

#include <QList>
#include <QString>
#include <optional>

// The order statuses of `PED_SITU` and the five moves between them: which
// statuses each move starts from and the refusal for each status it does not.
namespace OrderStatus {

enum class Status { Aberto, EmAndamento, SaiuEntrega, Fechado, Cancelado };

// The one place where the letters `PED_SITU` stores meet the enum: the
// letter written for a status, and the status a stored letter names (none
// for a letter that names no status).
QString letter(Status status);
std::optional<Status> fromLetter(const QString &letter);
// The caption "Situação" shows for a status.
QString caption(Status status);

// The buttons of "Alterar Situação".
enum class Move { Aberto, Cancelar, EmAndamento, SaiuEntrega, Fechado };

struct MoveRule {
    QString moduleCode;
    Status target; // the status written
    QList<Status> allowedFrom;
    QString successText;
    QString auditPrefix;
    QString failureText;
    QString deliveryMode; // "Saiu" / "Fechado" when the move opens the delivery window
};

const MoveRule &rule(Move move);
inline bool allows(Move move, std::optional<Status> status)
{
    return status && rule(move).allowedFrom.contains(*status);
}
// The error shown when `move` is pressed on an order in `status`; empty when
// the move is allowed or stops without a message (an unknown status).
QString refusal(Move move, std::optional<Status> status);

} // namespace OrderStatus
