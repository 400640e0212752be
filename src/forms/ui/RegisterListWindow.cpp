/*
 * Builds the register list window on the shared list shape, adding four action buttons and
 * "Fechar". Each action button is checked against the logic's gate and mayOpen before the borrowed
 * data window opens in that button's mode. The window owns its list logic, and the data window
 * must outlive it. A listChanged signal from the data window re-reads the rows, but only while
 * this list is visible.
 */
#include "forms/ui/RegisterListWindow.h"

#include "controls/ui/WindowConventions.h"
#include "controls/ui/ModalRunner.h"
#include "forms/ui/RecordDataWindow.h"

#include <QPushButton>

// The base class gets a reference to the logic before m_owned takes the pointer over; moving a
// unique_ptr keeps the object at the same address, so that reference stays valid.
RegisterListWindow::RegisterListWindow(std::unique_ptr<RecordListLogic> logic, RecordDataWindow &data, QWidget *parent)
    : RecordListWindow(*logic, parent)
    , m_owned(std::move(logic))
    , m_data(data)
{
    using B = RecordListLogic::Button;
    const struct {
        B button;
        QString caption;
        Modo modo;
    } actions[] = {
        {B::Novo, m_owned->description().addButtonCaption, Modo::Inclui},
        {B::Altera, m_owned->description().changeButtonCaption, Modo::Altera},
        {B::Exclui, m_owned->description().deleteButtonCaption, Modo::Exclui},
        {B::Consulta, QStringLiteral("Consulta"), Modo::Consulta},
    };
    for (const auto &a : actions) {
        QPushButton *b = addButton(a.caption);
        // The pointer is stored at the enum's index so button() can find it; m_actions has four
        // slots, one for each entry of actions.
        m_actions[int(a.button)] = b;
        connect(b, &QPushButton::clicked, this, [this, button = a.button, modo = a.modo] {
            if (!m_owned->gate(button) || !m_owned->mayOpen(button))
                return;
            // "Novo" passes an empty code so the data window starts a new record; every other
            // action passes the code of the selected row.
            openData(modo, button == B::Novo ? QString() : m_owned->currentCode());
        });
    }
    connect(addButton(QStringLiteral("Fechar")), &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_data, &RecordDataWindow::listChanged, this, [this] {
        if (isVisible())
            reloadList();
    });
    WindowConventions::enterMovesOn(this);
}

RegisterListWindow::~RegisterListWindow() = default;

void RegisterListWindow::openData(Modo modo, const QString &code)
{
    m_data.dataLogic().open(modo, code);
    Modal::run(m_data);
}

void RegisterListWindow::reloadList()
{
    m_owned->reload();
    refresh();
}
