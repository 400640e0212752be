#pragma once

#include "context/CompanyHeader.h"
#include "forms/RecordDataLogic.h"

// The company data window's logic: the one Empresa row ("001"), changed in
// place. A save refreshes the company values of the session.
class CompanyLogic final : public RecordDataLogic
{
public:
    explicit CompanyLogic(AppContext &ctx);

    // What a save says when the company row (code "001") is not in the database.
    static QString missingText();
    // What the main window's header shows.
    CompanyHeader header() const;

protected:
    void applyDefaults() override;
    RecordSaveResult saved(RecordSave::Write write, const RecordSave::Outcome &outcome) override;
};
