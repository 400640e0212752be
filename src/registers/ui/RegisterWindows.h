#pragma once

#include "registers/CustomerRequest.h"

#include <QObject>
#include <QPointer>

#include <QHash>
#include <QString>

struct AppContext;
class MenuActions;
class QWidget;
class RecordDataWindow;
class RegisterListWindow;
class TfDadosCli;
class TfDadosPro;
class TfEmpresa;

// Owns the register windows of the run: each is made the first time it is
// needed, lives with the main window and is reused afterwards. The main menu
// opens the lists; order entry opens the customer data window through
// openCustomerData(). A row of the table in RegisterWindows.cpp makes a
// register's data window and list; only a register with rules of its own
// (customers, products) names a data window class.
class RegisterWindows final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegisterWindows)
public:
    RegisterWindows(AppContext &ctx, QWidget *mainWindow);
    ~RegisterWindows() override;

    // Makes the registry of the main window and enables the register items of
    // its menu. Calling it again gives the same registry.
    static RegisterWindows &plugInto(MenuActions &menu, AppContext &ctx);
    // The registry plugged into a main window; nullptr before plugInto.
    static RegisterWindows *of(QWidget *mainWindow);

    void openCustomers();
    void openCompany();

    // Opens the customer data window modally as the request says and tells
    // how it ended. Adding from order entry hands the new customer's
    // telephone 1 or code back.
    CustomerDataOutcome openCustomerData(const CustomerRequest &request);

    TfDadosCli &customerData();
    RegisterListWindow &customerList();
    TfDadosPro &productData();
    RegisterListWindow &productList();
    RecordDataWindow &deliveryPersonData();
    RegisterListWindow &deliveryPersonList();
    RecordDataWindow &regionData();
    RegisterListWindow &regionList();
    // The windows of a described register, by its menu action.
    RecordDataWindow &describedData(const QString &menuAction);
    RegisterListWindow &describedList(const QString &menuAction);
    TfEmpresa &company();

private:
    AppContext &m_ctx;
    QWidget *m_main;
    // The menu it is plugged into, whose company header follows a save.
    MenuActions *m_menu = nullptr;
    struct Described {
        QPointer<RecordDataWindow> data;
        QPointer<RegisterListWindow> list;
    };
    QHash<QString, Described> m_described; // by menu action
    QPointer<TfEmpresa> m_empresa;
};
