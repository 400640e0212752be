#pragma once

#include "controls/ui/ModalRunner.h"

#include <QtGlobal>

// Puts a test's runner in place of exec for as long as it lives, so a window
// that opens a modal one returns at once with what the runner did to it.
class ScopedModalRunner final
{
    Q_DISABLE_COPY_MOVE(ScopedModalRunner)

public:
    explicit ScopedModalRunner(ModalRunner runner)
        : m_previous(Modal::setRunner(std::move(runner)))
    {}
    ~ScopedModalRunner() { Modal::setRunner(std::move(m_previous)); }

private:
    ModalRunner m_previous;
};
