/*
 * Declares the customer list, which keeps a reference to its customer data window so that it can
 * set a request on it before each opening.
 */
#pragma once

#include "forms/ui/RegisterListWindow.h"

struct AppContext;
class TfDadosCli;

// The customer list ("Manutenção de Clientes").
class TfManut_Cli final : public RegisterListWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfManut_Cli)
public:
    TfManut_Cli(AppContext &ctx, TfDadosCli &data, QWidget *parent = nullptr);

protected:
    void openData(Modo modo, const QString &code) override;

private:
    TfDadosCli &m_data;
};
