/*
 * Satisfies callers of the progress interface with stubs that keep no state, so nothing passed to
 * a setter can be read back.
 */
#include "widgets/confirm/TaskbarProgressView.h"

namespace common {

TaskbarProgressView::TaskbarProgressView() = default;
TaskbarProgressView::~TaskbarProgressView() = default;

void TaskbarProgressView::initialize(QWindow*) {}

// After setRange(0, 100) and setValue(50) these still answer 0, so a caller must not divide by
// maximum() - minimum().
int TaskbarProgressView::value() const { return 0; }
int TaskbarProgressView::minimum() const { return 0; }
int TaskbarProgressView::maximum() const { return 0; }
bool TaskbarProgressView::isVisible() const { return false; }
bool TaskbarProgressView::isPaused() const { return false; }
bool TaskbarProgressView::isStopped() const { return false; }

void TaskbarProgressView::setRange(int, int) {}
void TaskbarProgressView::setValue(int) {}
void TaskbarProgressView::reset() {}
void TaskbarProgressView::show() {}
void TaskbarProgressView::hide() {}
void TaskbarProgressView::setVisible(bool) {}
void TaskbarProgressView::pause() {}
void TaskbarProgressView::resume() {}
void TaskbarProgressView::setPaused(bool) {}
void TaskbarProgressView::stop() {}

} // namespace common
