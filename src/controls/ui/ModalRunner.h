#pragma once

#include <QDialog>
#include <functional>

// How a window opened from another one is shown: modally (exec) in the
// program; a test sets a runner of its own that drives the dialog and
// returns, so nothing blocks. Every window opens its modal windows through
// Modal::run.
using ModalRunner = std::function<void(QDialog &)>;

namespace Modal {

// Shows `dialog` through the current runner and returns its result
// (QDialog::Accepted or Rejected), as exec() does.
int run(QDialog &dialog);

// Puts `runner` in place (an empty one: exec) and returns the one it replaces.
ModalRunner setRunner(ModalRunner runner);

} // namespace Modal
