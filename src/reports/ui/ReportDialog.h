#pragma once

#include "reports/ReportDialogLogic.h"

#include <QDialog>

class LookupWindow;
class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;
class TEditV;
class TfTela_Impressora;

// What one parameter dialog is: everything the four differ in.
struct ReportDialogDescription {
    QString name{}; // the window's name ("TfDatasCli")
    QString caption{};
    QString heading{};
    Report::DialogKind kind = Report::DialogKind::Period;
    // The code field, for the dialogs that name a customer, delivery person or product.
    QString codeField{}; // "edCodigo", "edCodPro"
    int codeWidth = 0;
    bool codeRightAligned = false;
    QString nameLabel{}; // "Nome:", "Descrição:"
    QString origem{};    // the caller tag the lookup hands the code back under
    bool enterMovesOn = false;
};

// A parameter dialog of the Relatórios menu: the period and, by dialog, a
// code with its lookup and the name it stands for; "Imprimir" reads the
// report named by the key and hands it to the output chooser, "Fechar"
// produces nothing. No title-bar buttons.
class ReportDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportDialog)
public:
    // `lookup` is the code's lookup (none for the period dialog).
    ReportDialog(AppContext &ctx, const ReportDialogDescription &description, LookupWindow *lookup,
                 TfTela_Impressora &chooser, QWidget *parent = nullptr);

    ReportDialogLogic &logic() { return m_logic; }
    // Set by every opener before showing the dialog.
    void setKey(const QString &key) { m_logic.setKey(key); }

    TEditV *codeField() const { return m_code; }
    TEditV *nameField() const { return m_name; }
    QToolButton *searchButton() const { return m_search; }
    QDateEdit *initialDate() const { return m_dataInicial; }
    QDateEdit *finalDate() const { return m_dataFinal; }
    QPushButton *imprimirButton() const { return m_imprimir; }
    QPushButton *fecharButton() const { return m_fechar; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pull();
    void push();
    void focusOn(ReportDialogLogic::Focus focus);
    void imprimir();

    ReportDialogLogic m_logic;
    TfTela_Impressora &m_chooser;
    TEditV *m_code = nullptr;
    TEditV *m_name = nullptr;
    QToolButton *m_search = nullptr;
    QDateEdit *m_dataInicial;
    QDateEdit *m_dataFinal;
    QPushButton *m_imprimir;
    QPushButton *m_fechar;
    bool m_running = false;
};
