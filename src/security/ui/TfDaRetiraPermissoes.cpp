/*
 * Runs the permissions window. The user is picked by code, "Mostrar" loads that user's module rows
 * into PermissionsLogic, and "Altera" toggles the grid's current row through the same logic. After
 * each step, refresh copies the logic's rows into m_shownRows, resets the model and reselects a
 * row when asked. The grid reads the rows through RevokedInRed, which paints revoked rows red
 * without changing the model underneath.
 */
#include "security/ui/TfDaRetiraPermissoes.h"

#include "controls/ui/TBitBtnV.h"
#include "controls/ui/TEditV.h"
#include "controls/ui/TLabelV.h"
#include "controls/ui/WindowConventions.h"
#include "forms/RowSourceModel.h"
#include "controls/ui/FocusWatch.h"

#include <QBrush>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Revoked rows in red text; the selected row keeps the selection colours.
class RevokedInRed final : public QIdentityProxyModel
{
public:
    RevokedInRed(RowSourceModel *model, const ResultSetRows *rows, QObject *parent)
        : QIdentityProxyModel(parent)
        , m_source(rows)
    {
        setSourceModel(model);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The row is checked against the shown rows before they are read. An index past their end
        // falls back to the source model's data.
        if (role == Qt::ForegroundRole && index.isValid() && index.row() < m_source->rows().size() &&
            PermissionsLogic::revoked(m_source->rows().row(index.row())))
            return QBrush(Qt::red);
        return QIdentityProxyModel::data(index, role);
    }

private:
    // Points at the dialog's m_shownRows, the same rows the source model shows, so a proxy row
    // number indexes them directly.
    const ResultSetRows *m_source;
};

void focusLater(QWidget *w)
{
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
}

} // namespace

TfDaRetiraPermissoes::TfDaRetiraPermissoes(AppContext &ctx, QWidget *parent)
    : QDialog(parent)
    , m_logic(ctx)
    , m_model(new RowSourceModel(m_shownRows, PermissionsLogic::columns(), this))
{
    setObjectName(QStringLiteral("TfDaRetiraPermissoes"));
    setWindowTitle(QStringLiteral("Dá/Retira Permissão de Usuários"));
    WindowConventions::noTitleBarButtons(this);

    auto *group = new QGroupBox(QStringLiteral("Escolha um Usuário"), this);
    m_codigo = new TEditV(group);
    m_codigo->setObjectName(QStringLiteral("USU_CODIGO"));
    m_login = new TEditV(group);
    m_login->setObjectName(QStringLiteral("USU_LOGIN"));
    m_nome = new TEditV(group);
    m_nome->setObjectName(QStringLiteral("USU_NOME"));
    // Login and name are only filled from a lookup and can't take focus, so the focus passes over
    // them.
    for (QLineEdit *shown : {m_login, m_nome}) {
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
    }
    m_mostrar = new TBitBtnV(QStringLiteral("Mostrar"), group);
    auto *groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(new TLabelV(QStringLiteral("Usuário:"), group));
    groupLayout->addWidget(m_codigo);
    groupLayout->addWidget(m_login);
    groupLayout->addWidget(m_nome, 1);
    groupLayout->addWidget(m_mostrar);

    m_grid = new QTableView(this);
    m_grid->setModel(new RevokedInRed(m_model, &m_shownRows, this));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    WindowConventions::stripedRows(m_grid);
    WindowConventions::listGrid(m_grid);

    m_altera = new TBitBtnV(QStringLiteral("Altera"), this);
    auto *fechar = new TBitBtnV(QStringLiteral("Fechar"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_altera);
    buttons->addWidget(fechar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    connect(m_mostrar, &QPushButton::clicked, this, &TfDaRetiraPermissoes::mostrar);
    connect(m_altera, &QPushButton::clicked, this, &TfDaRetiraPermissoes::altera);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    // Entering the code clears login and name, so they never show a user for a code that is being
    // edited.
    FocusWatch::onEnter(m_codigo, [this] {
        m_login->clear();
        m_nome->clear();
    });
    FocusWatch::onLeave(m_codigo, [this] { leaveCode(); });
    WindowConventions::focusHighlight(this);
    WindowConventions::escPresses(this, fechar);
}

void TfDaRetiraPermissoes::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // restored from minimised: keeps what it shows
    m_codigo->clear();
    m_login->clear();
    m_nome->clear();
    m_logic.clear();
    // After the rows are reloaded from the just-cleared logic, -1 selects no row.
    refresh(-1);
    m_codigo->setFocus();
}

void TfDaRetiraPermissoes::leaveCode()
{
    const UserRules::Pick pick = m_logic.leaveCode(m_codigo->text());
    switch (pick.outcome) {
    // Blank and Failed leave the fields as they are. For Failed, the pick has already shown the
    // error.
    case UserRules::Pick::Outcome::Blank:
    case UserRules::Pick::Outcome::Failed:
        return;
    case UserRules::Pick::Outcome::NotFound:
        m_codigo->clear();
        m_login->clear();
        m_nome->clear();
        focusLater(m_codigo);
        return;
    case UserRules::Pick::Outcome::Found:
        m_codigo->setText(pick.user.codigo);
        m_login->setText(pick.user.login);
        m_nome->setText(pick.user.nome);
        // After a hit, the focus goes to "Mostrar", which is the next step.
        focusLater(m_mostrar);
        return;
    }
}

void TfDaRetiraPermissoes::mostrar()
{
    switch (m_logic.mostrar(m_codigo->text())) {
    case PermissionsLogic::Shown::Rows:
        refresh(0);
        return;
    // NoUser puts the focus back in the code field. Failed leaves everything as it is.
    case PermissionsLogic::Shown::NoUser:
        m_codigo->setFocus();
        return;
    case PermissionsLogic::Shown::Failed:
        return;
    }
}

void TfDaRetiraPermissoes::altera()
{
    const QModelIndex current = m_grid->currentIndex();
    // With no current row, -1 is passed to the logic, and no row is reselected afterwards.
    const int row = current.isValid() ? current.row() : -1;
    m_logic.altera(row);
    // Passing the same row number reselects the row that was just toggled once the rows are
    // reloaded.
    refresh(row);
}

void TfDaRetiraPermissoes::refresh(int keepRow)
{
    m_shownRows.setRows(m_logic.rows());
    m_model->reset();
    // For example, with 3 rows, keepRow 2 selects the last row, while keepRow 3 or -1 selects
    // none.
    if (keepRow >= 0 && keepRow < m_logic.rows().size())
        m_grid->selectRow(keepRow);
    m_grid->resizeColumnsToContents();
}
