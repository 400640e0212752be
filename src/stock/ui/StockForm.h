#pragma once

#include "stock/StockFormLogic.h"

#include <QDialog>
#include <memory>
#include <vector>

class LookupWindow;
class QFormLayout;
class QPushButton;
class QToolButton;
class TEditV;

// The shape of the stock entry and exit windows: a bold title line, a form of
// labelled fields built from the logic's field descriptions (the product
// code, with its lookup button, first), and the buttons "Gravar", "Limpa",
// "Fechar". Enter moves to the next field, the focused field is highlighted,
// and the window has no title-bar buttons. The window owns its logic.
class StockForm : public QDialog
{
    Q_OBJECT
public:
    TEditV *codeField() const { return m_code; }
    QToolButton *lookupButton() const { return m_lookup; }
    QPushButton *gravarButton() const { return m_gravar; }
    QPushButton *limpaButton() const { return m_limpa; }
    QPushButton *fecharButton() const { return m_fechar; }
    // The control of a field, by its column (also its object name).
    QWidget *field(const QString &column) const;

protected:
    struct Shape {
        QString caption;
        QString title;
        QString origem; // the product lookup hands its code back under this tag
        // Figures typed as plain text instead of formatted number fields.
        bool plainFigures = false;
    };
    StockForm(const Shape &shape, std::unique_ptr<StockFormLogic> logic, LookupWindow &lookup, QWidget *parent);

    StockFormLogic &formLogic() const { return *m_logic; }
    // Fields to the logic and back.
    void pull();
    void push();

    void showEvent(QShowEvent *event) override;

private:
    QWidget *addField(const FieldDescription &field, bool plainFigures);
    void chainTabOrder();
    void connectSteps(LookupWindow &lookup, const QString &origem);
    void focusOn(StockFocus focus);

    std::unique_ptr<StockFormLogic> m_logic;
    QFormLayout *m_form;
    TEditV *m_code = nullptr;
    QToolButton *m_lookup = nullptr;
    QPushButton *m_gravar;
    QPushButton *m_limpa;
    QPushButton *m_fechar;
    std::vector<QWidget *> m_editors; // one for each of the logic's fields, code first
};
