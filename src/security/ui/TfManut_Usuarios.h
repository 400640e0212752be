#pragma once

#include "forms/ui/RegisterListWindow.h"
#include "security/UserRegister.h"

struct AppContext;
class TfDados_Usuarios;

// "Manutencao de Usuários": the user list in three orders with its quick
// search; its buttons open the data window in their mode on the selected user.
class TfManut_Usuarios final : public RegisterListWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfManut_Usuarios)
public:
    TfManut_Usuarios(AppContext &ctx, TfDados_Usuarios &data, QWidget *parent = nullptr);

    QRadioButton *orderButton(UserRegister::Order order) const { return RecordListWindow::orderButton(int(order)); }
    QPushButton *buscaButton() const { return searchButton(); }
    QPushButton *button(Modo modo) const { return RegisterListWindow::button(RecordListLogic::Button(int(modo))); }
};
