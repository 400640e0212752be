/*
 * Adapts the generic record data window to users. Both password fields are masked, the status
 * choice gets readable item texts, and the code field is filled rather than typed. A refused save
 * puts the focus on the field that UserLogic reports.
 */
#include "security/ui/TfDados_Usuarios.h"

#include "controls/ui/FocusWatch.h"
#include "security/UserRegister.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace {

// Typed masked with "*", whatever the style's own mask character.
void masked(QLineEdit *field)
{
    field->setEchoMode(QLineEdit::Password);
    field->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}

void focusLater(QWidget *w)
{
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
}

} // namespace

TfDados_Usuarios::TfDados_Usuarios(AppContext &ctx, QWidget *parent)
    : RecordDataWindow(std::make_unique<UserLogic>(ctx), DeleteButton::Separate, parent)
{
    setObjectName(QStringLiteral("TfDados_Usuarios"));
    masked(edit(QStringLiteral("USU_SENHA")));
    masked(edit(UserRegister::kSenha2));
    // The cast yields null when the field isn't a combo box, and the item texts are then left
    // alone.
    if (auto *choice = qobject_cast<QComboBox *>(fieldWidget(QStringLiteral("USU_ATIVO")))) {
        choice->setItemText(0, QStringLiteral("Ativo"));
        choice->setItemText(1, QStringLiteral("Inativo"));
    }
    QLineEdit *code = codeField();
    FocusWatch::onEnter(code, [this, code] {
        // With no proposed code, the field keeps its text. The focus leaves it either way.
        if (const auto next = logic().proposeCode())
            code->setText(*next);
        focusLater(fieldWidget(QStringLiteral("USU_NOME")));
    });
}

RecordSaveResult TfDados_Usuarios::saveRecord()
{
    const RecordSaveResult result = logic().save();
    if (!result.saved) {
        const UserLogic::Field at = logic().refusedAt();
        // Any other refused field, or none, maps to no column, and the focus stays where it is.
        const char *column = at == UserLogic::Field::Nome    ? "USU_NOME"
                             : at == UserLogic::Field::Login ? "USU_LOGIN"
                             : at == UserLogic::Field::Senha ? "USU_SENHA"
                                                             : nullptr;
        if (column)
            focusLater(fieldWidget(QString::fromLatin1(column)));
    }
    return result;
}
