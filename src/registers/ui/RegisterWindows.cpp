/*
 * Keeps one set of register windows per main window, each made the first time it is asked for and
 * reused while it lives. A static table maps each menu action to its list description and either a
 * data window class or a data description. describedData builds a register's data window from its
 * row, and describedList builds the list around that data window, so the data window always exists
 * before its list. plugInto finds or makes the registry as a named direct child of the main window
 * and binds every table row's menu action, plus the company action, to a modal run. Windows are
 * held in QPointer, so one that has been deleted reads as null and is made again.
 */
#include "registers/ui/RegisterWindows.h"

#include "controls/ui/MenuActions.h"
#include "controls/ui/ModalRunner.h"
#include "forms/ui/RecordDataWindow.h"
#include "registers/CustomerRegister.h"
#include "registers/DeliveryPersonRegister.h"
#include "registers/ProductRegister.h"
#include "registers/RegionRegister.h"
#include "forms/ui/RegisterListWindow.h"
#include "registers/ui/TfDadosCli.h"
#include "registers/ui/TfDadosPro.h"
#include "registers/ui/TfEmpresa.h"

#include <vector>

namespace {

// plugInto and of() find the registry among the main window's direct children by this object name,
// so both depend on it matching.
const char *const kRegistryName = "RegisterWindows";

// A register's windows: the menu action that opens its list, its data side,
// its list (whose module codes gate the buttons) and, for a register with
// rules of its own, the data window class that wires them.
struct DescribedRegister {
    // The key describedRegister looks for, compared as an exact string.
    QString menuAction;
    // Called each time a list window is made for the row.
    ListDescription (*list)();
    // Read only when window is null, to build a generic data window.
    const RecordDescription &(*data)() = nullptr;
    // When set, it makes the data window and data is not consulted.
    RecordDataWindow *(*window)(AppContext &, QWidget *) = nullptr;
};

// One instance per data window class lets a table row hold a plain function pointer; the given
// parent becomes the window's Qt parent.
template <class W> RecordDataWindow *window(AppContext &ctx, QWidget *parent) { return new W(ctx, parent); }

const std::vector<DescribedRegister> &describedRegisters()
{
    // Built once, on the first call; each row sets either window or data and leaves the other
    // null.
    static const std::vector<DescribedRegister> table{
        {.menuAction = MenuAction::ManutCli, .list = CustomerRegister::list, .window = window<TfDadosCli>},
        {.menuAction = MenuAction::ManutPro, .list = ProductRegister::list, .window = window<TfDadosPro>},
        {.menuAction = MenuAction::ManutEnt,
         .list = DeliveryPersonRegister::list,
         .data = DeliveryPersonRegister::data},
        {.menuAction = MenuAction::ManutReg, .list = RegionRegister::list, .data = RegionRegister::data},
    };
    return table;
}

const DescribedRegister &describedRegister(const QString &menuAction)
{
    // Linear search over the rows.
    for (const DescribedRegister &r : describedRegisters())
        if (r.menuAction == menuAction)
            return r;
    // Q_ASSERT_X stops only a debug build; otherwise the first row, the customers, is returned.
    Q_ASSERT_X(false, "describedRegister", "no register on this menu action");
    return describedRegisters().front();
}

} // namespace

// Parented to the main window, so Qt deletes the registry with it; m_main also parents every
// window made here.
RegisterWindows::RegisterWindows(AppContext &ctx, QWidget *mainWindow)
    : QObject(mainWindow)
    , m_ctx(ctx)
    , m_main(mainWindow)
{
    setObjectName(QString::fromLatin1(kRegistryName));
}

// The windows are children of the main window, which deletes them.
RegisterWindows::~RegisterWindows() = default;

// An existing registry is reused, so a second call rebinds the same actions to the same object;
// m_menu takes the latest menu.
RegisterWindows &RegisterWindows::plugInto(MenuActions &menu, AppContext &ctx)
{
    RegisterWindows *registry = of(menu.windowParent());
    if (!registry)
        registry = new RegisterWindows(ctx, menu.windowParent());
    registry->m_menu = &menu;
    for (const DescribedRegister &r : describedRegisters())
        menu.setAction(r.menuAction,
                       [registry, action = r.menuAction] { Modal::run(registry->describedList(action)); });
    menu.setAction(MenuAction::Empresa, [registry] { registry->openCompany(); });
    return *registry;
}

RegisterWindows *RegisterWindows::of(QWidget *mainWindow)
{
    // Only direct children with the registry's name count; a null main window gives nullptr.
    return mainWindow ? mainWindow->findChild<RegisterWindows *>(QString::fromLatin1(kRegistryName),
                                                                 Qt::FindDirectChildrenOnly)
                      : nullptr;
}

// The cast holds because the ManutCli row's factory makes a TfDadosCli, and describedData only
// ever fills that slot through that row.
TfDadosCli &RegisterWindows::customerData() { return static_cast<TfDadosCli &>(describedData(MenuAction::ManutCli)); }

RegisterListWindow &RegisterWindows::customerList() { return describedList(MenuAction::ManutCli); }

TfDadosPro &RegisterWindows::productData() { return static_cast<TfDadosPro &>(describedData(MenuAction::ManutPro)); }

RegisterListWindow &RegisterWindows::productList() { return describedList(MenuAction::ManutPro); }

RecordDataWindow &RegisterWindows::describedData(const QString &menuAction)
{
    // operator[] inserts an empty entry on first use; a deleted window leaves its QPointer null,
    // so it is made again here.
    QPointer<RecordDataWindow> &data = m_described[menuAction].data;
    if (data)
        return *data;
    const DescribedRegister &r = describedRegister(menuAction);
    if (r.window)
        data = r.window(m_ctx, m_main);
    else
        data = new RecordDataWindow(std::make_unique<RecordDataLogic>(m_ctx, r.data()),
                                    RecordDataWindow::DeleteButton::Separate, m_main);
    return *data;
}

RegisterListWindow &RegisterWindows::describedList(const QString &menuAction)
{
    // describedData may insert into m_described and make it rehash, so the reference to the list
    // slot is taken only after it returns.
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
    // The companySaved connection is made only together with the window, using whatever menu is
    // plugged in at that moment; its context object is this registry.
    if (!m_empresa) {
        m_empresa = new TfEmpresa(m_ctx, m_main);
        // The header of the main window follows a save at once.
        if (m_menu)
            connect(m_empresa, &TfEmpresa::companySaved, this,
                    [menu = m_menu](const CompanyHeader &header) { menu->setCompanyHeader(header); });
    }
    return *m_empresa;
}

void RegisterWindows::openCompany() { Modal::run(company()); }

void RegisterWindows::openCustomers() { Modal::run(customerList()); }

CustomerDataOutcome RegisterWindows::openCustomerData(const CustomerRequest &request)
{
    TfDadosCli &data = customerData();
    // The request goes in before the run so that the window opens as it says; handedBack is read
    // after the window closes, whether or not it was saved.
    data.logic().setRequest(request);
    const bool saved = Modal::run(data) == QDialog::Accepted;
    return {saved, data.logic().handedBack()};
}
