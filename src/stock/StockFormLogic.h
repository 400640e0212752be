#pragma once

#include "stock/StockFields.h"
#include "stock/StockFocus.h"

#include <vector>

// What the stock entry and exit windows ask of their logic.
class StockFormLogic
{
public:
    virtual ~StockFormLogic() = default;

    // The window's fields in tab order, the product code first.
    virtual const std::vector<StockField> &fields() const = 0;
    // Defaults ("Limpa", and every showing).
    virtual void clear() = 0;
    // Leaving the code field. False when the code was refused (the focus goes back).
    virtual bool leaveCode() = 0;
    // "Gravar". True when committed (the fields are then cleared).
    virtual bool save() = 0;
    // Where the window puts the focus after a save that wrote nothing.
    virtual StockFocus focusAfterSave() const = 0;
};
