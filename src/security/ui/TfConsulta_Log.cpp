/*
 * Runs the audit-log query window: a user chosen by code or login, a period set by two dates, and
 * "Filtrar" to fill the grid. Leaving either user field asks ConsultaLogLogic for a Pick, and
 * showPick fills or clears the three user fields from it. Filtering passes the code and dates to
 * the logic. Only when that succeeds are its rows copied into m_shownRows, which the model reads,
 * and the model reset. Each fresh showing blanks the user and sets both dates to today.
 */
#include "security/ui/TfConsulta_Log.h"

#include "controls/ui/DatePicker.h"
#include "controls/ui/TBitBtnV.h"
#include "controls/ui/TEditV.h"
#include "controls/ui/WindowConventions.h"
#include "context/AppContext.h"
#include "context/Clock.h"
#include "forms/RowSourceModel.h"
#include "controls/ui/FocusWatch.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

void focusLater(QWidget *w)
{
    // The focus change is deferred to the event loop so the focus move already in progress, when a
    // field is left, finishes first. Passing w as the context drops the call if w is destroyed
    // before it runs.
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
}

} // namespace

TfConsulta_Log::TfConsulta_Log(AppContext &ctx, QWidget *parent)
    : QDialog(parent)
    , m_ctx(ctx)
    , m_logic(ctx)
    , m_model(new RowSourceModel(m_shownRows, ConsultaLogLogic::columns(), this))
{
    const QString caption = QStringLiteral("Consulta de Log de Usuários");
    setObjectName(QStringLiteral("TfConsulta_Log"));
    setWindowTitle(caption);
    WindowConventions::noTitleBarButtons(this);

    auto *title = new QLabel(caption, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    m_codigo = new TEditV(this);
    m_codigo->setObjectName(QStringLiteral("LOG_CODUSER"));
    m_login = new TEditV(this);
    m_login->setObjectName(QStringLiteral("USU_LOGIN"));
    m_nome = new TEditV(this);
    m_nome->setObjectName(QStringLiteral("USU_NOME"));
    // The name is only ever filled from a pick and is never typed.
    m_nome->setReadOnly(true);
    m_nome->setFocusPolicy(Qt::NoFocus);
    m_inicial = DatePicker::make(this, QStringLiteral("DataInicial"));
    m_final = DatePicker::make(this, QStringLiteral("DataFinal"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Cód.Usuário:"), m_codigo);
    form->addRow(QStringLiteral("Login:"), m_login);
    form->addRow(QStringLiteral("Nome:"), m_nome);
    form->addRow(QStringLiteral("Data Inicial:"), m_inicial);
    form->addRow(QStringLiteral("Data Final"), m_final);

    m_filtrar = new TBitBtnV(QStringLiteral("Filtrar"), this);
    auto *fechar = new TBitBtnV(QStringLiteral("Fechar"), this);
    connect(m_filtrar, &QPushButton::clicked, this, &TfConsulta_Log::filtrar);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);

    m_grid = new QTableView(this);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    WindowConventions::stripedRows(m_grid);
    WindowConventions::listGrid(m_grid);

    auto *filtrarRow = new QHBoxLayout;
    filtrarRow->addStretch();
    filtrarRow->addWidget(m_filtrar);
    auto *fecharRow = new QHBoxLayout;
    fecharRow->addStretch();
    fecharRow->addWidget(fechar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addLayout(filtrarRow);
    layout->addWidget(m_grid, 1);
    layout->addLayout(fecharRow);

    FocusWatch::onLeave(m_codigo, [this] {
        const UserRules::Pick pick = m_logic.leaveCode(m_codigo->text());
        // A blank code also clears the login and name, so those from an earlier pick don't stay
        // beside an empty code.
        if (pick.outcome == UserRules::Pick::Outcome::Blank) {
            m_login->clear();
            m_nome->clear();
            return;
        }
        showPick(pick, m_codigo);
    });
    FocusWatch::onLeave(m_login, [this] {
        const UserRules::Pick pick = m_logic.leaveLogin(m_login->text());
        // A blank login changes nothing, so clearing only the login leaves the picked user's code
        // and name in place.
        if (pick.outcome != UserRules::Pick::Outcome::Blank)
            showPick(pick, m_login);
    });
    // Wide enough for its title and the log's columns at 1366x768.
    resize(900, 560);
    WindowConventions::focusHighlight(this);
    WindowConventions::escPresses(this, fechar);
}

void TfConsulta_Log::showPick(const UserRules::Pick &pick, QLineEdit *stayIn)
{
    if (pick.outcome == UserRules::Pick::Outcome::Failed)
        return; // the error was shown; the fields stay as typed
    if (pick.outcome == UserRules::Pick::Outcome::NotFound) {
        // All three fields are cleared whichever field was left, and the focus goes back to the
        // field that was left.
        m_codigo->clear();
        m_login->clear();
        m_nome->clear();
        focusLater(stayIn);
        return;
    }
    m_codigo->setText(pick.user.codigo);
    m_login->setText(pick.user.login);
    m_nome->setText(pick.user.nome);
    focusLater(m_inicial);
}

void TfConsulta_Log::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // restored from minimised: keeps what it shows
    m_codigo->clear();
    m_login->clear();
    m_nome->clear();
    // Both dates come from the context's clock, so the default period is today alone.
    m_inicial->setDate(m_ctx.clock.today());
    m_final->setDate(m_ctx.clock.today());
    m_codigo->setFocus();
}

void TfConsulta_Log::filtrar()
{
    // When filtrar returns false, the grid keeps the rows of the last filter that succeeded.
    if (!m_logic.filtrar(m_codigo->text(), m_inicial->date(), m_final->date()))
        return;
    m_shownRows.setRows(m_logic.rows());
    m_model->reset();
    m_grid->resizeColumnsToContents();
}
