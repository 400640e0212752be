#pragma once

#include "forms/RecordDataLogic.h"
#include "registers/CustomerRequest.h"

// The customer data window's logic: CustomerRegister::data() plus its own
// rules (the contact from the name, telephone 1 from order entry and the
// hand-back to order entry).
class CustomerLogic final : public RecordDataLogic
{
public:
    using HandBack = CustomerHandBack;

    explicit CustomerLogic(AppContext &ctx);

    // Set by order entry before every showing from it.
    void setRequest(const CustomerRequest &request);
    // An opening on a mode and a code alone is the list's.
    void open(Modo modo, const QString &code) override { setRequest(CustomerRequest::fromList(modo, code)); }
    // What this showing handed back to order entry (a customer added from it).
    const std::optional<HandBack> &handedBack() const { return m_handBack; }

    // Leaving the name in add or change mode fills the contact from the name.
    void leaveName();

protected:
    void prepared() override;
    RecordSaveResult saved(RecordSave::Write write, const RecordSave::Outcome &outcome) override;

private:
    CustomerRequest m_request;
    std::optional<HandBack> m_handBack;
};
