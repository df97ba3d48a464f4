/*
 * Defines the shared action registry, whose object is built on first access.
 */
#include "viewer/app/ActionAgregator.h"

namespace app {

ActionAgregator::ActionAgregator(QObject* parent)
    : QObject(parent)
{
}

tools::SingletonContainer<ActionAgregator> actions;

} // namespace app
