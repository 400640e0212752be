/*
 * Builds the lookup dialog on its logic. It adds "Seleciona" and "Fechar" and, from a modal run,
 * returns the code chosen with "Seleciona".
 */
#include "orders/ui/LookupWindow.h"

#include "controls/ui/WindowConventions.h"
#include "controls/ui/ModalRunner.h"

#include <QPushButton>

LookupWindow::LookupWindow(AppContext &ctx, ListDescription description, QWidget *parent)
    : LookupWindow(std::make_unique<LookupLogic>(ctx, std::move(description)), parent)
{}

// The base is handed a reference to the logic before m_lookup takes the pointer. The logic stays
// alive for the window's life, owned by m_lookup.
LookupWindow::LookupWindow(std::unique_ptr<LookupLogic> logic, QWidget *parent)
    : RecordListWindow(*logic, parent)
    , m_lookup(std::move(logic))
{
    m_seleciona = addButton(QStringLiteral("Seleciona"));
    QPushButton *fechar = addButton(QStringLiteral("Fechar"));
    connect(m_seleciona, &QPushButton::clicked, this, [this] {
        m_chosen = m_lookup->currentCode();
        m_lookup->seleciona();
        emit selected(*m_chosen);
        accept();
    });
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    // The grid's callback clicks "Seleciona", so whatever listGrid binds it to takes the same path
    // as the button.
    WindowConventions::listGrid(grid(), [this] { m_seleciona->click(); });
}

std::optional<QString> LookupWindow::choose()
{
    // Cleared first, so a run closed by "Fechar" returns nullopt rather than the code chosen on an
    // earlier run.
    m_chosen.reset();
    Modal::run(*this);
    return m_chosen;
}
