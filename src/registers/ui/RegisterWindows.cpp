#include "registers/ui/RegisterWindows.h"

#include "app/MenuDefinition.h"
#include "controls/ui/ModalRunner.h"
#include "forms/ui/RecordDataWindow.h"
#include "app/ui/TfPrincipal.h"
#include "registers/DeliveryPersonRegister.h"
#include "registers/RegionRegister.h"
#include "forms/ui/RegisterListWindow.h"
#include "registers/ui/TfDadosCli.h"
#include "registers/ui/TfDadosPro.h"
#include "registers/ui/TfEmpresa.h"
#include "registers/ui/TfManutPro.h"
#include "registers/ui/TfManut_Cli.h"

#include <vector>

namespace {

const char *const kRegistryName = "RegisterWindows";

// The window behind `slot`, made on first use with the main window as parent.
template <class W, class... Args> W &made(QPointer<W> &slot, Args &&...args)
{
    if (!slot)
        slot = new W(std::forward<Args>(args)...);
    return *slot;
}

// A register that is only its description: the menu action that opens its
// list, its data side and its list (whose module codes gate the buttons).
struct DescribedRegister {
    QString menuAction;
    const RecordDescription &(*data)();
    ListDescription (*list)();
};

const std::vector<DescribedRegister> &describedRegisters()
{
    static const std::vector<DescribedRegister> table{
        {.menuAction = MenuAction::ManutEnt,
         .data = DeliveryPersonRegister::data,
         .list = DeliveryPersonRegister::list},
        {.menuAction = MenuAction::ManutReg, .data = RegionRegister::data, .list = RegionRegister::list},
    };
    return table;
}

const DescribedRegister &describedRegister(const QString &menuAction)
{
    for (const DescribedRegister &r : describedRegisters())
        if (r.menuAction == menuAction)
            return r;
    Q_ASSERT_X(false, "describedRegister", "no register on this menu action");
    return describedRegisters().front();
}

} // namespace

RegisterWindows::RegisterWindows(AppContext &ctx, QWidget *mainWindow)
    : QObject(mainWindow)
    , m_ctx(ctx)
    , m_main(mainWindow)
{
    setObjectName(QString::fromLatin1(kRegistryName));
}

// The windows are children of the main window, which deletes them.
RegisterWindows::~RegisterWindows() = default;

RegisterWindows &RegisterWindows::plugInto(TfPrincipal &principal, AppContext &ctx)
{
    RegisterWindows *registry = of(&principal);
    if (!registry)
        registry = new RegisterWindows(ctx, &principal);
    principal.setAction(MenuAction::ManutCli, [registry] { registry->openCustomers(); });
    principal.setAction(MenuAction::ManutPro, [registry] { registry->openProducts(); });
    for (const DescribedRegister &r : describedRegisters())
        principal.setAction(r.menuAction,
                            [registry, action = r.menuAction] { Modal::run(registry->describedList(action)); });
    principal.setAction(MenuAction::Empresa, [registry] { registry->openCompany(); });
    return *registry;
}

RegisterWindows *RegisterWindows::of(QWidget *mainWindow)
{
    return mainWindow ? mainWindow->findChild<RegisterWindows *>(QString::fromLatin1(kRegistryName),
                                                                 Qt::FindDirectChildrenOnly)
                      : nullptr;
}

TfDadosCli &RegisterWindows::customerData()
{
    if (!m_dadosCli) {
        m_dadosCli = new TfDadosCli(m_ctx, m_main);
        connect(m_dadosCli, &TfDadosCli::handedBack, this, &RegisterWindows::customerHandedBack);
    }
    return *m_dadosCli;
}

TfManut_Cli &RegisterWindows::customerList() { return made(m_manutCli, m_ctx, customerData(), m_main); }

TfDadosPro &RegisterWindows::productData() { return made(m_dadosPro, m_ctx, m_main); }

TfManutPro &RegisterWindows::productList() { return made(m_manutPro, m_ctx, productData(), m_main); }

RecordDataWindow &RegisterWindows::describedData(const QString &menuAction)
{
    QPointer<RecordDataWindow> &data = m_described[menuAction].data;
    if (!data)
        data = new RecordDataWindow(std::make_unique<RecordDataLogic>(m_ctx, describedRegister(menuAction).data()),
                                    RecordDataWindow::DeleteButton::Separate, m_main);
    return *data;
}

RegisterListWindow &RegisterWindows::describedList(const QString &menuAction)
{
    RecordDataWindow &data = describedData(menuAction);
    QPointer<RegisterListWindow> &list = m_described[menuAction].list;
    if (!list)
        list = new RegisterListWindow(std::make_unique<RecordListLogic>(m_ctx, describedRegister(menuAction).list()),
                                      data, m_main);
    return *list;
}

RecordDataWindow &RegisterWindows::deliveryPersonData() { return describedData(MenuAction::ManutEnt); }

RegisterListWindow &RegisterWindows::deliveryPersonList() { return describedList(MenuAction::ManutEnt); }

RecordDataWindow &RegisterWindows::regionData() { return describedData(MenuAction::ManutReg); }

RegisterListWindow &RegisterWindows::regionList() { return describedList(MenuAction::ManutReg); }

TfEmpresa &RegisterWindows::company()
{
    if (!m_empresa) {
        m_empresa = new TfEmpresa(m_ctx, m_main);
        // The header of the main window follows a save at once.
        if (auto *principal = qobject_cast<TfPrincipal *>(m_main))
            connect(m_empresa, &TfEmpresa::companySaved, principal, &TfPrincipal::setCompanyHeader);
    }
    return *m_empresa;
}

void RegisterWindows::openCompany() { Modal::run(company()); }

void RegisterWindows::openCustomers() { Modal::run(customerList()); }

void RegisterWindows::openProducts() { Modal::run(productList()); }

CustomerDataOutcome RegisterWindows::openCustomerData(const CustomerRequest &request)
{
    TfDadosCli &data = customerData();
    CustomerDataOutcome outcome;
    const auto handBack =
        connect(&data, &TfDadosCli::handedBack, this, [&outcome](const CustomerHandBack &h) { outcome.handBack = h; });
    data.logic().setRequest(request);
    outcome.saved = Modal::run(data) == QDialog::Accepted;
    disconnect(handBack);
    return outcome;
}
