/*
 * Hands the parent to QDialog and adds nothing of its own.
 */
#include "About.h"

namespace kuvaro {

TFormA::TFormA(QWidget* parent) : QDialog(parent) {}

}  // namespace kuvaro
