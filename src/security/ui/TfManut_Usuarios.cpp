/*
 * Builds the user list window from a record-list logic over the user register's list and the given
 * data window.
 */
#include "security/ui/TfManut_Usuarios.h"

#include "security/ui/TfDados_Usuarios.h"

TfManut_Usuarios::TfManut_Usuarios(AppContext &ctx, TfDados_Usuarios &data, QWidget *parent)
    : RegisterListWindow(std::make_unique<RecordListLogic>(ctx, UserRegister::list()), data, parent)
{
    setObjectName(QStringLiteral("TfManut_Usuarios"));
}
