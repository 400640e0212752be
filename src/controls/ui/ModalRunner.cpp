#include "controls/ui/ModalRunner.h"

namespace {

ModalRunner &current()
{
    static ModalRunner runner;
    return runner;
}

} // namespace

int Modal::run(QDialog &dialog)
{
    if (!current())
        return dialog.exec();
    // A copy: the runner may put another one in place while it runs.
    const ModalRunner runner = current();
    dialog.setResult(QDialog::Rejected); // as exec() starts
    runner(dialog);
    return dialog.result();
}

ModalRunner Modal::setRunner(ModalRunner runner)
{
    ModalRunner previous = std::move(current());
    current() = std::move(runner);
    return previous;
}
