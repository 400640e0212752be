/*
 * Builds a register's SQL statements from its table name, its code column and its fields, and
 * builds the standard four-mode window set-up from a set of captions. The helper written decides
 * which fields appear in the insert and update statements. byCode supplies the shared Where clause
 * that selects one row by its code.
 */
#include "forms/RecordDescription.h"

#include <QStringList>

namespace {

bool written(const FieldDescription &f, const RecordDescription &d)
{
    // The code column is excluded because the insert places it first explicitly. The comparison
    // ignores case, so "codigo" and "CODIGO" match.
    return !f.parameter.isEmpty() && f.column.compare(d.codeColumn, Qt::CaseInsensitive) != 0;
}

// With codeColumn "CODIGO" and the default parameter, this gives "Where CODIGO=:cCodigo".
QString byCode(const RecordDescription &d) { return QStringLiteral("Where %1=:%2").arg(d.codeColumn, d.codeParameter); }

} // namespace

QString RecordDescription::selectStatement() const
{
    if (!customSelect.isEmpty())
        return customSelect;
    return QStringLiteral("Select * From %1 ").arg(table) + byCode(*this);
}

QString RecordDescription::insertStatement() const
{
    // The code goes first in both lists, so the column and parameter lists stay aligned with each
    // other.
    QStringList columns{codeColumn};
    QStringList parameters{QLatin1Char(':') + codeParameter};
    for (const FieldDescription &f : fields) {
        if (!written(f, *this))
            continue;
        columns << f.column;
        parameters << QLatin1Char(':') + f.parameter;
    }
    return QStringLiteral("Insert into %1 (%2)\nValues (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", ")));
}

QString RecordDescription::updateStatement() const
{
    QStringList sets;
    for (const FieldDescription &f : fields)
        if (written(f, *this) && !f.insertOnly)
            sets << f.column + QStringLiteral("=:") + f.parameter;
    return QStringLiteral("Update %1 set %2\n").arg(table, sets.join(QStringLiteral(", "))) + byCode(*this);
}

QString RecordDescription::deleteStatement() const
{
    return QStringLiteral("Delete From %1\n").arg(table) + byCode(*this);
}

QString RecordDescription::maxStatement() const
{
    // RightAligned codes are never proposed, so there is no maximum statement for them.
    if (code.form != CodePolicy::Form::Digits)
        return {};
    return QStringLiteral("Select MAX(%1) as Cod From %2").arg(codeColumn, table);
}

QString RecordDescription::existsStatement() const
{
    // %1 appears twice in the template, and both places take the code column.
    return QStringLiteral("Select %1 From %2 Where %1=:cCodigo").arg(codeColumn, table);
}

std::array<ModeSetup, 4> RecordDescription::standardModes(const ModeCaptions &c)
{
    using F = ModeSetup::Focus;
    // With codeProposed set, every mode starts on the code field, whose entering proposes the
    // code.
    const auto focus = [&c](F f) { return c.codeProposed ? F::Code : f; };
    const bool bySave = !c.deleteBySave.isEmpty();
    const auto title = [&c](const char *what, const QString &noun) {
        return QString::fromUtf8(what) + QStringLiteral(" de ") + noun;
    };
    // The entries go in the order add, change, delete, view, and mode() indexes them by Modo. In
    // delete mode exactly one of the save button and the delete button is visible.
    return {{
        {.title = title("Inclusão", c.addNoun.isEmpty() ? c.noun : c.addNoun),
         .saveVisible = true,
         .saveCaption = c.addCaption,
         .clearVisible = true,
         .codeReadOnly = c.codeProposed,
         .focus = focus(F::Code)},
        {.title = title("Alteração", c.noun),
         .saveVisible = true,
         .saveCaption = c.changeCaption,
         .codeReadOnly = true,
         .focus = focus(F::Name)},
        {.title = title("Exclusão", c.noun),
         .saveVisible = bySave,
         .saveCaption = bySave ? c.deleteBySave : c.idleCaption,
         .deleteVisible = !bySave,
         .codeReadOnly = true,
         .fieldsReadOnly = true,
         .focus = focus(bySave ? F::SaveButton : F::DeleteButton)},
        {.title = title("Consulta", c.noun),
         .saveCaption = c.idleCaption,
         .codeReadOnly = true,
         .fieldsReadOnly = true,
         .focus = focus(F::CloseButton)},
    }};
}
