/*
 * Builds the customer list on CustomerRegister's list description and keeps its customer data
 * window for opening records.
 */
#include "registers/ui/TfManut_Cli.h"

#include "controls/ui/ModalRunner.h"
#include "registers/CustomerRegister.h"
#include "registers/ui/TfDadosCli.h"

TfManut_Cli::TfManut_Cli(AppContext &ctx, TfDadosCli &data, QWidget *parent)
    : RegisterListWindow(std::make_unique<RecordListLogic>(ctx, CustomerRegister::list()), data, parent)
    , m_data(data)
{}

void TfManut_Cli::openData(Modo modo, const QString &code)
{
    // The request has to be set before each run, because the window opens on the mode and code
    // that the request carries.
    m_data.logic().setRequest(CustomerRequest::fromList(modo, code));
    Modal::run(m_data);
}
